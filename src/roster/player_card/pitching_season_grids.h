// The player card's Pitching tab: DisplayPitching's steps, the month grid, the season
// grid PITCHgrid (Real, Replay, Playoff and Career lines), the grids split by the
// batter's hand, then the situational, special, high-game, earned-run and
// plus-rating grids.
#pragma once

#include <array>
#include <optional>

#include "platform/grid/text_grid.h"
#include "roster/player_card/card_tabs/pitching_extras.h"
#include "roster/player_card/vs_team_grids.h"

namespace bb {

struct Program;

struct PitchingTab {
  TextGrid PitcherMonthGrid;           // 7 columns, rows 0..6
  TextGrid PITCHgrid;                  // 29 columns, 5 rows
  std::array<TextGrid, 2> pitchLR;     // [0] versus left-handed batters, [1] right-handed
  PitchingExtras extras;               // filled when a player is shown
  std::optional<VsTeamGrids> vsTeam;   // refreshed at the end when a player is shown
};

// For the player at (slot, rosterIndex); rosterIndex 0 only labels the month grid and
// lays PITCHgrid out. `monthGridWidth` in twips; `addCurrentSeason` (0/1) adds his
// replay season to the career.
// `miscGridWidth` and `highGameGridWidth` (twips) are the widths of the special-count
// and best-games grids.
PitchingTab DisplayPitching(Program& p, int slot, int rosterIndex, int addCurrentSeason, int monthGridWidth,
                            int miscGridWidth = 2400, int highGameGridWidth = 2800);

}  // namespace bb
