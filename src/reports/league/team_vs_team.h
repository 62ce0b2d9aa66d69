// The games among a chosen group of teams (optionally only those of one team of the
// group) with the season series after each game, and the head-to-head summary of
// every pair that met: wins, the split by park, runs, hits and errors.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct TeamVsTeamState {
  // The team behind each line of the team list, and the lines as shown.
  std::vector<int> VsTeamOrder;
  std::vector<std::string> TeamListLines;
  // Line 0 means no team; line k is team VsTeamOrder[k - 1].
  std::vector<std::string> MustIncludeLines;
  std::vector<char> Selected;  // by team list line
  int MustIncludeIndex = 0;
  // Both grids with their heading row; beside each game row its box name and its
  // entry in the played games (index = grid row, 0 for the heading).
  TextGrid Games, Summary;
  std::vector<std::string> BoxNames;
  std::vector<int> ResultIndexes;
};

// Both grids cut to their heading rows, and the kept box names with them.
void CutTeamVsTeamGrids(TeamVsTeamState& s);

// The window's activation: the lists rebuilt from the teams in use (sorted by city
// as the team reports list them), nothing selected but the roster screen's team
// (`rosterTeam`, 0 none), which also becomes the team the games must include; while
// a game is in progress its two teams are selected too and the games listed.
void ActivateTeamVsTeam(Program& p, TeamVsTeamState& s, int rosterTeam);
void SelectAllTeamVsTeam(TeamVsTeamState& s);
// Every line unselected but the roster screen's team's.
void ClearTeamVsTeam(TeamVsTeamState& s, int rosterTeam);

// "Refresh": the played games among the selected teams listed in file order and
// summarised. False, with its message, for fewer than two teams or no game found.
bool RefreshTeamVsTeam(Program& p, TeamVsTeamState& s);

// "View/Print": the summary, an empty line, then the games, each cell in a fixed
// width; presented as "TEAM-VERSUS-GAME-LOGS".
std::vector<std::string> TeamVsTeamPrintLines(const TeamVsTeamState& s);
void ViewPrintTeamVsTeam(Program& p, const TeamVsTeamState& s);

// A double click on game row `row`: its box score presented as a "BOX" report.
// During a game only a beep; false when nothing was shown.
bool ShowTeamVsTeamBox(Program& p, const TeamVsTeamState& s, int row);

}  // namespace bb
