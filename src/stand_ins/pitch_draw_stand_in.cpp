// Stand-in until the pitch-by-pitch draw is built: no shortcut fires and every pitch
// drawn alone is put in play, so the plate-appearance draw decides it.
#include "engine/pitch_draw.h"

namespace bb {

bool TryPitchShortcuts(Program&) { return false; }
bool DrawPitch(Program&) { return true; }

}  // namespace bb
