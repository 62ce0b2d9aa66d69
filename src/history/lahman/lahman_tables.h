// The tables of the public Lahman database that the season import reads (teams,
// people, batting, pitching, fielding and, where the folder holds it, appearances),
// checked and indexed.
//
// Each file is a stream of comma-separated items with a fixed number of items per
// record and a header record first. The reader insists that every line holds exactly
// that many items: a file of another layout (a people table that still carries a
// leading row number, say) is refused with a message instead of being read out of
// step. Rows are kept in file order and indexed by season and team, and by player,
// so that no step scans a whole table for every player.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bb {

class CsvItemReader;

// Items per record of each file.
inline constexpr std::size_t kLahmanTeamItems = 48;
inline constexpr std::size_t kLahmanPeopleItems = 24;
inline constexpr std::size_t kLahmanBattingItems = 22;
inline constexpr std::size_t kLahmanPitchingItems = 30;
inline constexpr std::size_t kLahmanFieldingItems = 18;
inline constexpr std::size_t kLahmanAppearancesItems = 21;

inline constexpr std::size_t kLahmanHallOfFameItems = 9;
inline constexpr std::size_t kLahmanAwardsItems = 6;

inline constexpr const char* kLahmanTeamsFile = "teams.csv";
inline constexpr const char* kLahmanHallOfFameFile = "HallOfFame.csv";
inline constexpr const char* kLahmanAwardsFile = "AwardsPlayers.csv";
inline constexpr const char* kLahmanPeopleFile = "people.csv";
inline constexpr const char* kLahmanBattingFile = "batting.csv";
inline constexpr const char* kLahmanPitchingFile = "pitching.csv";
inline constexpr const char* kLahmanFieldingFile = "fielding.csv";
inline constexpr const char* kLahmanAppearancesFile = "appearances.csv";

// A team season: the columns the import uses, text as the file holds it (UTF-8).
struct LahmanTeamRow {
  int year = 0;
  std::string league;     // column 2
  std::string teamId;     // column 3
  int wins = 0;           // column 9
  int losses = 0;         // column 10
  std::string name;       // column 41
  std::string park;       // column 42
  std::string retroCode;  // column 48
};

struct LahmanPersonRow {
  std::string playerId;  // column 1
  int birthYear = 0;     // column 2
  int birthMonth = 0;    // column 3
  int birthDay = 0;      // column 4
  std::string birthCountry;  // column 5
  std::string birthState;    // column 6
  std::string birthCity;     // column 7
  std::string firstName;  // column 14
  std::string lastName;   // column 15
  std::string givenName;  // column 16
  std::string weight;     // column 17: pounds
  std::string height;     // column 18: inches
  std::string bats;       // column 19
  std::string throws;     // column 20
  std::string debut;      // column 21: "2004-04-06", or "4/6/2004" in a file saved by a spreadsheet
  std::string finalGame;  // column 22: the date of his last game, in either form of the debut's
  std::string retroId;    // column 23: the id the Retrosheet game logs know him by
};

// The year of a date item in either form the tables come in ("2004-04-06" or
// "4/6/2004"); 0 for a blank item or one that holds no four-digit year.
int LahmanDateYear(std::string_view date);

// The month * 100 + day of a date item in either form when it falls in `year`; 0 for
// a date of another year, a blank one or one without a valid month and day.
int LahmanDateInYear(std::string_view date, int year);

// A hall-of-fame vote and a player award.
struct LahmanHallOfFameRow {
  std::string playerId;  // column 1
  int year = 0;          // column 2: the year of the vote
  std::string inducted;  // column 7: "Y" when elected
  std::string category;  // column 8
};
struct LahmanAwardRow {
  std::string playerId;  // column 1
  std::string award;     // column 2: the award's name
  int year = 0;          // column 3
};

// A batting, pitching or fielding row: the player, season and team, the position
// code (fielding only) and every item as a whole number, numbered from 1 as the
// columns are (a text item counts 0).
struct LahmanStatRow {
  std::string playerId;
  int year = 0;
  std::string teamId;
  std::string league;  // column 5: the league code as written ("NL", "AL", ...)
  std::string position;
  std::array<std::int32_t, 31> n{};
  std::int32_t operator[](std::size_t column) const { return column < n.size() ? n[column] : 0; }
};

// A player's games for one team season by position: the fielding table of the early
// seasons has the outfield only as a whole, the appearances table has each field.
struct LahmanAppearanceRow {
  int year = 0;          // column 1
  std::string teamId;    // column 2
  std::string playerId;  // column 4
  int leftField = 0, centreField = 0, rightField = 0;  // columns 15, 16 and 17
};

class LahmanTables {
 public:
  std::vector<LahmanTeamRow> teams;
  std::vector<LahmanPersonRow> people;
  std::vector<LahmanStatRow> batting, pitching, fielding;
  std::vector<LahmanAppearanceRow> appearances;  // empty when the folder has no such table

  // Builds the indexes over the rows as they stand.
  void Index();

  // The person of a player id (the last row with that id), or nullptr.
  const LahmanPersonRow* Person(std::string_view playerId) const;
  // Row numbers (into batting / pitching) of one team season, in file order.
  const std::vector<std::size_t>& BattingOf(int year, std::string_view teamId) const;
  const std::vector<std::size_t>& PitchingOf(int year, std::string_view teamId) const;
  // Row numbers of one player's fielding for one team season, in file order.
  const std::vector<std::size_t>& FieldingOf(int year, std::string_view teamId, std::string_view playerId) const;
  // One player's appearances for one team season, or nullptr.
  const LahmanAppearanceRow* AppearancesOf(int year, std::string_view teamId, std::string_view playerId) const;

 private:
  using RowIndex = std::unordered_map<std::string, std::vector<std::size_t>>;
  std::unordered_map<std::string, std::size_t> peopleById_;
  RowIndex battingByTeam_, pitchingByTeam_, fieldingByPlayer_, appearancesByPlayer_;
};

// Which seasons to keep of the batting, pitching and fielding files (all when empty);
// teams and people are always read whole.
using LahmanYears = std::set<int>;

// Reads one file's records after its header (the name resolved whatever its letter
// case). `problem` says what was wrong when a
// file cannot be read or a line does not hold exactly `items` items.
bool ReadLahmanTeams(const std::filesystem::path& file, std::vector<LahmanTeamRow>& rows, std::string* problem);
// A people file's last row cut short by the end of the file is refused, unless
// `lastRowMayBeShort` keeps it with its missing items blank.
bool ReadLahmanPeople(const std::filesystem::path& file, std::vector<LahmanPersonRow>& rows, std::string* problem,
                      bool lastRowMayBeShort = false);
bool ReadLahmanHallOfFame(const std::filesystem::path& file, std::vector<LahmanHallOfFameRow>& rows,
                          std::string* problem);
bool ReadLahmanAwards(const std::filesystem::path& file, std::vector<LahmanAwardRow>& rows, std::string* problem);
// Checks a table's layout and counts its records after the header, storing nothing.
bool CountLahmanRecords(const std::filesystem::path& file, std::size_t items, std::size_t& records,
                        std::string* problem);
bool ReadLahmanStats(const std::filesystem::path& file, std::size_t items, bool fielding, const LahmanYears& years,
                     std::vector<LahmanStatRow>& rows, std::string* problem);
bool ReadLahmanAppearances(const std::filesystem::path& file, const LahmanYears& years,
                           std::vector<LahmanAppearanceRow>& rows, std::string* problem);

// The other tables of `folder` (teams are read first, on their own), indexed. The
// appearances table is read when the folder holds one; a table of another layout
// stops the read as any other does.
bool ReadLahmanPlayerTables(const std::filesystem::path& folder, const LahmanYears& years, LahmanTables& tables,
                            std::string* problem);

// Every record of a table of `items` items after its header, handed to `take` in file
// order; false (with `problem`) when the file cannot be read or a line is of another
// length.
bool ReadLahmanRows(const std::filesystem::path& file, std::size_t items, std::string* problem,
                    const std::function<void(std::vector<std::string>&)>& take);

// Passes over the header and reads the next record of exactly `items` items into
// `out`; false at the end. A line of another length sets `problem` (with the
// record's number) and returns false; with `lastMayBeShort` a last record cut short
// by the end of the data is taken, its missing items blank.
bool ReadExactRecord(CsvItemReader& in, std::size_t items, std::size_t recordNumber, std::vector<std::string>& out,
                     std::string* problem, bool lastMayBeShort = false);

}  // namespace bb
