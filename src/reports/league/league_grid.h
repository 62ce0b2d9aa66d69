// The league report grid: one row per team with its batting, batting splits,
// pitching or fielding totals, and a footer row with the league's average per team
// or its total. Rows come from the totals each team record keeps; the grid is laid
// out here and shown by the league reports window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/grid/text_grid.h"
#include "records/team_record.h"

namespace bb {

// The window's list choices, as list indexes.
struct LeagueGridChoice {
  int statistics = 0;   // 0 real, 1 replay; -1 while the lists are still loading
  bool playoffs = false;
  int teams = 0;        // 0 all, 1..2 a league, 3..14 a division
  int report = 0;       // 0 batting, 1 batting splits, 2 pitching, 3 fielding
  int totals = 0;       // 0 average per team, 1 league total
};

inline constexpr int kLeagueGridBatting = 0, kLeagueGridBattingPlus = 1, kLeagueGridPitching = 2,
                     kLeagueGridFielding = 3;

// One byte per team number 1..240 (element 0 unused): 1 for the teams the choice
// shows. League and further teams (1..80, 201..240) whose records are not in use
// are cleared; the numbers between never name a team and are never shown.
std::array<std::uint8_t, 241> LeagueTeamSelection(const std::vector<TeamRecord>& teams, int teamsChoice);

// The statistics set the choice reads: 1 real, 2 replay (the playoff totals sit in
// the second set of the records they were summed into).
int LeagueGridStatSet(const LeagueGridChoice& choice);

// Fills `grid` (heading row and one row per shown team, sorted) and `footer` from
// `teams`, indexed by team number. Out-of-range counts are repaired in `teams`
// itself, as the records are read. With `choice.playoffs` the records are the
// playoff totals, whose games are the second run totals' games. The batting splits
// report always reads the replay set and switches `choice.statistics` to it.
// `gridWidth` is the grid's width in twips. Returns false (grid untouched) while
// no statistics choice is made.
bool FillLeagueGrid(std::vector<TeamRecord>& teams, LeagueGridChoice& choice, bool showTeamYears, int gridWidth,
                    TextGrid& grid, TextGrid& footer);

struct Program;

inline constexpr const char* kPlayoffGridFileName = "TeamPlf";

// The team table the playoff grid reads: a copy of TeamTable in which every
// selected team's record holds its playoff totals (the players' playoff lines
// summed into the second set, the games being its manager's playoff wins and
// losses); selected teams without playoff games are marked not in use, so the
// grid leaves them out. Each team is loaded into work slot 3 in turn; TeamTable,
// the manager tables, the chosen slot and the current team are as before afterwards. The playoff
// records are also written to "TeamPlf" in the league folder (record n = team n;
// the file is replaced whole, the other records kept). While a game is in
// progress nothing is read: a beep, and nullopt.
std::optional<std::vector<TeamRecord>> PlayoffGridTeams(Program& p, int teamsChoice, bool showTeamYears);

}  // namespace bb
