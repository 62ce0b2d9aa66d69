// Stand-in for the ground-ball, bunt and infield-play handlers until that subsystem
// is built: a grounder is an out at first, an error puts the batter on first.
#include "app/program.h"
#include "engine/driver_tools.h"
#include "engine/game_state.h"
#include "engine/ground_ball_handlers.h"
#include "stand_ins/stand_in_plays.h"

namespace bb {

void ResolveGroundBall(Program& p) {
  StandInBatterLine(p, "grounds out");
  BattedBallOut(p, false);
}

void ResolveGroundTriplePlay(Program& p) {
  StandInBatterLine(p, "hits into a triple play");
  BattedBallOut(p, false);
  LeadRunnerOut(p);
  LeadRunnerOut(p);
}

void ResolveGroundBallError(Program& p) {
  StandInBatterLine(p, "reaches on an error");
  int pos = Game(p).play.FielderPosition;
  ReachOnError(p, pos >= 1 && pos <= 9 ? pos : 6);
}

void ResolveBangBangPlay(Program& p) {
  if (Game(p).PlayResult == "S") {
    StandInBatterLine(p, "beats it out for a single");
    PlayHit(p, 1);
    return;
  }
  StandInBatterLine(p, "is out on a close play at first");
  BattedBallOut(p, false);
}

void ResolveBallHitsRunner(Program& p) {
  StandInBatterLine(p, "hits the runner with the ball");
  LeadRunnerOut(p);
  PlayHit(p, 1);
}

void ResolveRundown(Program& p) {
  StandInBatterLine(p, "grounds out");
  BattedBallOut(p, false);
}

void ResolveInfieldChance(Program& p) {
  StandInBatterLine(p, "is thrown out");
  BattedBallOut(p, false);
}

void ResolvePoppedBunt(Program& p) {
  StandInBatterLine(p, "pops up the bunt");
  BattedBallOut(p, true);
}

void ResolveWackyPlay(Program& p) {
  StandInBatterLine(p, "grounds out");
  BattedBallOut(p, false);
}

}  // namespace bb
