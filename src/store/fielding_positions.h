// Fielding position ratings of a loaded player for the game.
#pragma once

namespace bb {

struct Program;

// Computes the eligible fielding positions 1..9 and the fielding ratio per position
// of the player at `slot` (1..3) and `rosterIndex` (1..100); nothing for indexes out
// of range.
void RateFieldingPositions(Program& p, int slot, int rosterIndex);

}  // namespace bb
