// Stand-in until the play driver's calls (hit-and-run, run-and-hit, the last play)
// join the game state: no held steal, and the hit-batsman chance unchanged.
#include "engine/pitch_rare_conversions.h"

namespace bb {

void HoldStealOnTakenPitch(Program&) {}
void RaiseBeanballChance(Program&) {}

}  // namespace bb
