// Rare things around the pitch itself: balks, passed balls and wild pitches, clock
// violations, a stealer held on a taken pitch, and the raised chance of a hit batsman.
// Each works on the game in progress and the result picker's chances.
#pragma once

namespace bb {

struct Program;

void DrawBatteryMiscues(Program& p);
void DrawClockViolation(Program& p);
void HoldStealOnTakenPitch(Program& p);
void RaiseBeanballChance(Program& p);

}  // namespace bb
