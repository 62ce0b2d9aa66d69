// Stand-in until the play driver's doubleheader flag joins the game state: no rain
// delays or rainouts.
#include "engine/play_rare_conversions.h"

namespace bb {

void DrawRainInterruption(Program&) {}

}  // namespace bb
