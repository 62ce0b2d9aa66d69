// Stand-in for the ground-ball error and the odd plays with the bases empty until
// the rest of the ground-ball subsystem is built: an error puts the batter on
// first, an odd play is a ground out.
#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball_handlers.h"
#include "stand_ins/stand_in_plays.h"

namespace bb {

void ResolveGroundBallError(Program& p) {
  StandInBatterLine(p, "reaches on an error");
  int pos = Game(p).play.FielderPosition;
  ReachOnError(p, pos >= 1 && pos <= 9 ? pos : 6);
}

void ResolveWackyPlay(Program& p) {
  StandInBatterLine(p, "grounds out");
  BattedBallOut(p, false);
}

}  // namespace bb
