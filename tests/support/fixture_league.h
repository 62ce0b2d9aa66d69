// Two small fixture teams made by test code through the record types: each has nine
// regulars (catcher to right field and a designated hitter), four bench players,
// five starting pitchers and seven relievers, with plausible real-season lines. They
// are written to the league's team file and loaded into the working set's slots 1
// (visitors) and 2 (home).
#pragma once

#include <string>
#include <vector>

namespace bb {
struct Program;
struct PlayerRecord;
}  // namespace bb

namespace bb::test {

inline constexpr int kFixtureVisitors = 1;
inline constexpr int kFixtureHome = 2;
inline constexpr int kFixturePlayersPerTeam = 25;

struct FixtureTeamSpec {
  int teamNumber = 1;
  std::string city = "Riverton";
  std::string nickname = "Otters";
  std::string abbreviation = "RIV";
  int seasonYear = 1985;
};

// Makes one fixture player of a role (position 1..9, 10 for a designated hitter,
// 0 for a bench player, 1 with `starter` for a starting pitcher).
PlayerRecord MakeFixturePlayer(int recordNumber, int teamNumber, const std::string& lastName, int position,
                               bool starter, int seasonYear);

// Writes the team record and puts its 25 players into `slot`.
void LoadFixtureTeam(Program& p, int slot, const FixtureTeamSpec& spec);

// Both fixture teams: visitors (team 1) in slot 1, the home team (team 2) in slot 2,
// each with the default manager profile a first load into its slot makes (tendencies,
// era class, usage rules and limits, depth chart, pitching chart, pinch-hit order).
// In the tests the league averages of the built era table are loaded too, so the
// players' seasons are measured against real norms.
void LoadFixtureTeams(Program& p);

// A league of teams 1..`teams` ("Town1"/"Nine1"/"T1" …, 1985) made from the fixture
// players and written to the league's files, after `LoadFixtureTeams`; the last one
// stays in slot 1. The league rules and the record categories are loaded.
void WriteFixtureLeague(Program& p, int teams);
// The same league with the given team numbers (divisions and leagues follow the numbers).
void WriteFixtureLeagueOf(Program& p, const std::vector<int>& teamNumbers);

// A schedule of one game, the fixture visitors at the home team on June 15 (1985,
// status "U"), in memory and on disk.
void WriteFixtureOneGameSchedule(Program& p);

// Loads the era table from `eraFile` (a copy goes into the program folder); false
// when the file is missing.
bool LoadFixtureEraTable(Program& p, const std::string& eraFile);

}  // namespace bb::test
