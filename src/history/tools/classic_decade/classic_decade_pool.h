// "Create Classic Decade", first half: the player pool of a classic-decade league.
// The active league is the classic league itself, its teams the decade's franchises;
// the pool is every catalog season of the decade recoded to those franchises, the
// seasons grouped into persons, each person given the franchise he played most games
// for (equal games settled by a draw of the Program's generator) and his best season
// there.
//
// Name corrections of catalog seasons are data: the program folder's
// "Classic-Name-Corrections.txt", rows `first|Full Name|New first`,
// `first-1960s|Full Name|New first` (seasons 1960..1969 only) and
// `last|Full Name|New last`; a corrected season is written back into the catalog.
// It ships without rows.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "records/player/player_record.h"

namespace bb {

struct Program;

inline constexpr const char* kClassicNameCorrectionsFile = "Classic-Name-Corrections.txt";

struct ClassicSeason {
  PlayerRecord record;          // prepared for play, franchise recoded
  std::int64_t catalogNumber = 0;
  std::string code;             // the recoded franchise, trimmed, in capitals
  double value = 0;
  std::size_t person = 0;       // 1-based
};

struct ClassicPerson {
  std::string key;  // first name and last name, no blank
  std::string hands;
  int birthYear = 0;
  std::vector<std::size_t> seasons;  // pool indexes
  int team = 0;                      // 0: dropped (no season with any franchise)
  long best = -1;                    // pool index of his best season with the team
  std::array<int, 10> posGames{};    // decade games by position with the team
  int outs = 0;
  std::vector<int> gamesByTeam;  // [team] decade games, teams 0..80
};

struct ClassicPool {
  int lastYear = 0;
  std::vector<ClassicSeason> seasons;
  std::vector<ClassicPerson> persons;  // person n at n - 1
};

// The franchise a season's code stands for in the classic league (c trimmed in
// capitals); empty when the season leaves the pool.
std::string ClassicFranchiseCode(const std::string& code, int year, int league);

// A season's value: for a batter's season (fewer outs than at-bats) times on base
// by bases gained per plate appearance, at least 0.01; else the pitcher's innings
// weighted by his earned run average and wins (0 with more than nine home runs).
double ClassicSeasonValue(const PlayerRecord& r);

// Reads the decade `lastYear` - 9 .. `lastYear` of the catalog into `pool`, checking
// every season's franchise against the league's teams in use (abbreviations already
// recoded). Name corrections are written back into the catalog. False (with the
// message in `problem`, nothing written) when the catalog cannot be read or a
// franchise is missing.
bool ReadClassicPool(Program& p, const std::filesystem::path& catalog, int lastYear, ClassicPool& pool,
                     std::string* problem);
// Persons, franchises (draws from the Program's generator), best seasons and decade
// totals.
void GroupClassicPersons(Program& p, ClassicPool& pool);

// The league's abbreviations as the classic league writes them ("CHC" as "CHN" and so on).
std::string ClassicLeagueAbbreviation(const std::string& abbreviation);

}  // namespace bb
