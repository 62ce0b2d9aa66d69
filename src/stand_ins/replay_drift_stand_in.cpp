// Stand-in until the replay drift correction is built: the chances stay as computed.
#include "engine/replay_drift.h"

namespace bb {

void CorrectReplayDrift(Program&) {}

}  // namespace bb
