// The team comparison of the league reports window: the window's list choices and
// grids, the grid rebuilt from them (the regular season from the team table as
// posting keeps it, the playoffs from the players' playoff lines), the heading
// sort, and the grid written as the printed report.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "reports/league/league_grid.h"

namespace bb {

struct Program;

struct LeagueReportsState {
  // The lists' choices; statistics stays -1 until the lists are filled.
  LeagueGridChoice choice{-1, false, 0, 0, 0};
  std::vector<std::string> LeagueListEntries;
  TextGrid Grid, FooterGrid;
  // The grid's width in twips: the column widths scale by it.
  int GridWidth = 16500;
  // The last heading sort: its column and direction (1 ascending, 2 descending).
  int GridSortColumn = 0;
  int GridSortDirection = 0;
};

// The "Teams" list: "All Teams", the two league names, then the first league's
// divisions 1-4, 9, 10 and the second's 5-8, 11, 12 as league name, "-" and
// division name.
std::vector<std::string> LeagueListEntries(const Program& p);

// The Load event's choices: "Batting", "Regular Season", "Replay Stats", "All Teams",
// "Average/Team", and the team list's entries.
void LoadLeagueReports(Program& p, LeagueReportsState& s);

// The grid and its league line rebuilt from the choices. False while no statistics
// choice is made, and for the playoffs while a game is in progress (a beep); the
// grids are then left as they were.
bool DisplayLeagueGrid(Program& p, LeagueReportsState& s);

// A click on the grid with `row` current: on the heading row (which makes row 1
// current) or the first team row the rows are sorted by `column`, ascending and
// descending in turn. False for a click further down.
bool LeagueGridHeadingSort(LeagueReportsState& s, int row, int column);

// The printed team comparison: every row of the grid over its shown columns, each
// right-aligned in the width its heading asks for; then, unless the footer is the
// league total, an empty line and the "Average" line.
std::vector<std::string> PrintTeamCompare(const TextGrid& grid, const TextGrid& footer, bool leagueTotal);

// "View/Print": the report file written and presented as a "LEAGUE" report.
void ViewPrintTeamCompare(Program& p, const LeagueReportsState& s);

}  // namespace bb
