// Stand-in until the play-level rare conversions are built: the drawn result stands.
#include "engine/play_rare_conversions.h"

namespace bb {

void ConvertOddBasesEmptyPlay(Program&) {}
void DrawTimeHitRunnerInterference(Program&) {}
void ConvertRundownGrounder(Program&) {}
void DrawRainInterruption(Program&) {}

}  // namespace bb
