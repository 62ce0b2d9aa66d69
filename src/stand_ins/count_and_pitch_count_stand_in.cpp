// Stand-in until the play driver's calls (hit-and-run, run-and-hit, a runner going
// on his own) join the game state: the count and the pitch counts stay as the play
// left them.
#include "engine/count_and_pitch_count.h"

namespace bb {

void SetCountAndPitchCount(Program&) {}

}  // namespace bb
