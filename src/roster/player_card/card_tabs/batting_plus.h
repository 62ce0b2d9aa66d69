// The Batting tab's plus ratings: his Real and Replay batting, average, on-base,
// slugging and weighted OPS, against the league of the same season with his park
// taken out, 100 being the league's average.
#pragma once

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

// BattingPlusGrid for the player at (slot, rosterIndex 1..100): 5 columns, rows 0..2.
TextGrid DisplayBattingPlus(Program& p, int slot, int rosterIndex);

}  // namespace bb
