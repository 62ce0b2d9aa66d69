// The opening page's playoff grids: the players' and teams' playoff figures in the
// columns and key forms of the season grids, so the playoffs panel ranks them the
// same way, and each team's playoff totals. Everything is worked out from the
// playoff statistics file and the players and teams in memory; the result is kept
// until one of the files it came from, or what it read in memory, changes, so a
// repaint of the panel reads no file and loads no team.
#pragma once

#include <array>
#include <vector>

#include "platform/grid/text_grid.h"
#include "records/player/player_satellites.h"

namespace bb {

struct Program;

struct PlayoffGrids {
  // One row per player or team from row 1 (row 0 holds no entry and no headings).
  TextGrid PlayoffBatterGrid, PlayoffPitcherGrid, PlayoffTeamGrid;
  // By player record number 1..LeaguePlayerCount: his playoff statistics.
  std::vector<PlayoffStatsRecord> LeaguePlayerPlayoffTable;
  // By team number 1..240: a team's playoff games, no games for a stored win or
  // loss count outside 0..100 (the manager records stay as they are).
  std::array<int, 241> PlayoffGames{};
};

// Each player grid holds at most this many data rows.
inline constexpr int kPlayoffGridRows = 8001;

// A team's playoff games as the grids count them: wins + losses of its manager
// record, 0 for a number that is no team or counts outside 0..100.
int PlayoffGamesOf(const Program& p, int team);

// The grids and PlayoffTeamTable (second set: the team's playoff totals) for the
// page's statistics set and league list, rebuilt only when their inputs changed.
// Teams without playoff games lose their TeamSelectionFlags mark.
const PlayoffGrids& FillPlayoffGrids(Program& p);

// How many times FillPlayoffGrids has read the playoff file since the program started.
int PlayoffGridBuilds(Program& p);

}  // namespace bb
