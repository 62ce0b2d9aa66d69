// Stand-in until the pitch-by-pitch mode choice is built: the mode stays as it is.
#include "engine/pitch_mode.h"

namespace bb {

void TogglePitchByPitchMode(Program&) {}
int PitchModeUnderLimits(const PitchModeLimits&, bool, int, int) { return 0; }

}  // namespace bb
