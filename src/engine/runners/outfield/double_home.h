// The steps of the runner from first going home on a double, beside its resolver
// (SendRunnerHomeOnDouble): the throw home, the cut-off to third and the batter's
// closing line.
#pragma once

namespace bb {

struct Program;

// The throw home at the runner on third (relayed when the ball is deep in a corner
// or off the wall) and the race at the plate.
void PlayThrowHomeOnDouble(Program& p);
// The shortstop cuts the throw and plays on the batter going to third.
void PlayCutoffToThird(Program& p);
// The batter's line after the double ("with a double", or rounding second and
// holding); nothing at three outs.
void NarrateBatterOnDouble(Program& p);

}  // namespace bb
