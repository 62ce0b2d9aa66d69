// Rare plays that interrupt a drawn result: odd plays with the bases empty, time-outs,
// a ball hitting a runner, catcher's interference, rundowns, rain, and the
// description of a forced hit.
#pragma once

namespace bb {

struct Program;

void ConvertOddBasesEmptyPlay(Program& p);
void DrawTimeHitRunnerInterference(Program& p);
void ConvertRundownGrounder(Program& p);
void DrawRainInterruption(Program& p);

}  // namespace bb
