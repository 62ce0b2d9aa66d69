// Text reports of the league that other screens show line by line. They are declared
// with the game's texts, since the game's screens and menus call them.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

// The league standings report, one line a row, as the league reports window
// writes it, of the last standings kind chosen. Reads only the tables in memory
// and changes no flag.
std::vector<std::string> StandingsReportLines(Program& p);

// The current injuries of the league's players, one line a row (the roster
// window's InjuryReportLines is one team's injury history).
std::vector<std::string> LeagueInjuryReportLines(Program& p);

// The all-star vote over the teams marked in TeamSelectionFlags, for
// AllStarPositionCount positions, one line a row.
std::vector<std::string> AllStarVotingLines(Program& p);

// The opening page's hidden leader tables: one row per player, the player's record
// number, whether he qualifies for the rate category, and each category's value in
// a form that sorts best first when sorted descending.
struct LeaderTableRow {
  int player = 0;
  bool qualified = false;
  std::vector<double> columns;  // by the opening page's column numbers
};
struct LeaderTables {
  std::vector<LeaderTableRow> batters, pitchers;
  int statSet = 1;  // 1 real, 2 replay: the set the opening page shows
};
LeaderTables& OpeningPageLeaderTables(Program& p);

}  // namespace bb
