// The player card's "Usage" tab: the player's replay use against his real season
// (at-bats or plate appearances, innings or batters faced), the share used so far,
// the season he is on pace for and the warnings when he runs past his real use.
#pragma once

#include <string>

#include "platform/grid/text_grid.h"
#include "roster/player_card/card_label.h"

namespace bb {

struct Program;

struct UsagePace {
  TextGrid BattingUsageGrid;   // 2 columns, 6 rows
  TextGrid PitchingUsageGrid;
  CardLabel BattingUsageWarningLabel{"", false};
  CardLabel PitchingUsageWarningLabel{"", false};
  CardLabel UsageConsecutiveLabel{"", false};
};

// For the player at (slot, rosterIndex) shown for team `currentTeam`; `gridWidth` is
// the grids' width in twips (the columns take 70 % and 30 % of it). Sets StatLeague
// 0 to 1 in his record (the one repair the tab makes).
UsagePace DisplayUsagePace(Program& p, int slot, int rosterIndex, int currentTeam, int gridWidth);

}  // namespace bb
