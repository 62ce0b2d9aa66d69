// The result handlers of ground balls, bunts and infield plays. Each narrates its
// play into the play lines, moves the runners, counts the outs and credits the
// statistics; none resets the count or moves the batting order.
#pragma once

namespace bb {

struct Program;

void ResolveGroundBall(Program& p);         // "GB", a bunt played as a grounder
void ResolveGroundTriplePlay(Program& p);   // the ground-ball triple play
void ResolveGroundBallError(Program& p);    // "GBE", a bunt misplayed
void ResolveBangBangPlay(Program& p);       // "BANG", a bunt single at first
void ResolveBallHitsRunner(Program& p);     // "HITRUNNER"
void ResolveRundown(Program& p);            // "RUNDOWN-GB"
void ResolveInfieldChance(Program& p);      // "IF-CHANCE"
void ResolvePoppedBunt(Program& p);         // a bunt popped up
void ResolveWackyPlay(Program& p);          // "WACKY-EMPTY-SORGB"

}  // namespace bb
