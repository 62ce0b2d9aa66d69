// Which park of the outside park list each park of the catalogue is: the list names
// its parks by a five-character id ("CHI11"), the catalogue by its own words. The
// answer is a table of one id per park number, kept for the Program's life; a park
// a run does not match keeps what an earlier run gave it. No park record changes.
//
// The list is "SeamHeads-Parks.csv" of the park files' folder: a header of 13 items,
// then records of 13 items (id, name, city, state, opening date, closing date, seven
// more). The first four characters of a date are its season; a season before 1876
// (an empty date too) counts as 1876.
//
// The renames, pairings, overrides and shared-park variants are data: the program
// folder's "Park-Id-Rules.txt", rows of '|'-separated fields:
//   rename|Name in the list|Name it is given
//   pair|Earlier catalogue name|Later name (the list's)
//   prefix|Word                                  (both names begin with the word)
//   prefix-city|Word|Park city prefix|List city   (and the cities as given)
//   override|Catalogue name|ID
//   override-city|Catalogue name|ID|Park city prefix
//   variant|Catalogue name ending in " - A"
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct BallparkRecord;

inline constexpr const char* kSeamheadsParksFile = "SeamHeads-Parks.csv";
inline constexpr const char* kParkIdRulesFile = "Park-Id-Rules.txt";
inline constexpr int kParkIdSlots = 1000;

struct SeamheadsPark {
  std::string Id, Name, City, State;  // Windows-1252
  int FirstSeason = 1876, LastSeason = 1876;
};

struct ParkIdRules {
  struct Rename {
    std::string from, to;
  };
  struct Pair {
    std::string earlier, later;
  };
  struct Prefix {
    std::string word;
    std::string parkCityPrefix;  // empty: any
    std::string listCity;        // empty: any
  };
  struct Override {
    std::string name, id;
    std::string cityPrefix;  // empty: any city
  };
  std::vector<Rename> renames;
  std::vector<Pair> pairs;
  std::vector<Prefix> prefixes;
  std::vector<Override> overrides;
  std::vector<std::string> variants;
};

// The rules of a data file; rows it cannot use are told in `problems`. A missing
// file is no rules at all.
ParkIdRules LoadParkIdRules(const std::filesystem::path& file, std::vector<std::string>* problems = nullptr);

// The park list, renames applied; false (with `problem`) when the file is missing or
// ends inside a record.
bool ReadSeamheadsParks(const std::filesystem::path& file, const ParkIdRules& rules,
                        std::vector<SeamheadsPark>& parks, std::string* problem);

// The three passes, the overrides and the variants over `parks` 1..1000 of the
// catalogue (entry 0 unused); `ids` holds 1001 entries and keeps what nothing matched.
void MatchSeamheadsParkIds(const std::vector<BallparkRecord>& catalogue, const std::vector<SeamheadsPark>& list,
                           const ParkIdRules& rules, std::vector<std::string>& ids);

// The Program's table, 1001 entries, empty until a run writes them.
std::vector<std::string>& SeamheadsParkIds(Program& p);

// Reads the list of `folder` and the rules of the program folder and matches the
// loaded catalogue. False (with `problem`, the table unchanged) when the list cannot
// be read.
bool LoadSeamHeadParkId(Program& p, const std::filesystem::path& folder, std::string* problem);

}  // namespace bb
