// Clearing a loaded player's statistics.
#pragma once

namespace bb {

struct Program;

// Clears the statistics of the player at `slot` and `rosterIndex` in the set
// `statSet`; with 3 every current-game line of his records starts at zero.
void ZeroPlayer(Program& p, int slot, int rosterIndex, int statSet);

}  // namespace bb
