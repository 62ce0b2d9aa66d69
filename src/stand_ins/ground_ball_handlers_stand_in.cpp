// Stand-in for the wacky play with the bases empty until it is built: a ground out.
#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball_handlers.h"
#include "stand_ins/stand_in_plays.h"

namespace bb {

void ResolveWackyPlay(Program& p) {
  StandInBatterLine(p, "grounds out");
  BattedBallOut(p, false);
}

}  // namespace bb
