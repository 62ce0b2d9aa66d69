// The player card's Pitching tab: DisplayPitching's steps, the month grid, the season
// grid PITCHgrid (Real, Replay, Playoff and Career lines) and the grids split by the
// batter's hand. The situational, special, high-game, earned-run and plus-rating
// grids of the same tab belong to later steps that are not built yet.
#pragma once

#include <array>
#include <optional>

#include "platform/grid/text_grid.h"
#include "roster/player_card/vs_team_grids.h"

namespace bb {

struct Program;

struct PitchingTab {
  TextGrid PitcherMonthGrid;           // 7 columns, rows 0..6
  TextGrid PITCHgrid;                  // 29 columns, 5 rows
  std::array<TextGrid, 2> pitchLR;     // [0] versus left-handed batters, [1] right-handed
  std::optional<VsTeamGrids> vsTeam;   // refreshed at the end when a player is shown
};

// For the player at (slot, rosterIndex); rosterIndex 0 only labels the month grid and
// lays PITCHgrid out. `monthGridWidth` in twips; `addCurrentSeason` (0/1) adds his
// replay season to the career.
PitchingTab DisplayPitching(Program& p, int slot, int rosterIndex, int addCurrentSeason, int monthGridWidth);

}  // namespace bb
