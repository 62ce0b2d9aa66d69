// Stand-in until the count, pitch counts and game time are built: the count and the
// pitch counts stay as the play left them, and the game's time is not kept.
#include "engine/count_and_pitch_count.h"

namespace bb {

void SetCountAndPitchCount(Program&) {}
void ComputeGameDuration(Program&) {}

}  // namespace bb
