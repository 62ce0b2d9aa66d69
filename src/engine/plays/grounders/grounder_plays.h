// The plays of a grounder or bad bunt with runners on that ResolveGroundBallRunners
// hands on by base state: the force with one out made, the double play, and the
// lone runner on second. Each leaves a fielding error on the play for the error
// step of ResolveGroundBallRunners.
#pragma once

namespace bb {

struct Program;

// Runners on first (and maybe more), no double play drawn: one out at first,
// second, third or home, the other runners moving up.
void ResolveForcePlay(Program& p);
// Runners on first (and maybe more), a double play drawn: the lead out, the relay
// to first, the credits and the illegal slide at second.
void ResolveDoublePlay(Program& p);
// Only a runner on second: he holds or runs, the out at first or third.
void ResolveGrounderRunnerOnSecond(Program& p);

}  // namespace bb
