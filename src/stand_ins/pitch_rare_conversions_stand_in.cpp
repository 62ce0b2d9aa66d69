// Stand-in until the pitch-level rare conversions are built: no balk, passed ball,
// wild pitch, clock violation or held steal, and the hit-batsman chance unchanged.
#include "engine/pitch_rare_conversions.h"

namespace bb {

void DrawBatteryMiscues(Program&) {}
void DrawClockViolation(Program&) {}
void HoldStealOnTakenPitch(Program&) {}
void RaiseBeanballChance(Program&) {}

}  // namespace bb
