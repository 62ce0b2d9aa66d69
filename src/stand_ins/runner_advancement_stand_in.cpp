// Stand-in for the runner-advancement resolvers later work builds: the runner on
// third of a grounder goes only when forced or squeezed home, an infield chance is
// played as an ordinary grounder, and the other resolvers end the play with every
// runner where the result handler left him.
#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring.h"

namespace bb {

void ResolveRunnerHomeOnGrounder(Program& p) {
  GameState& g = GameOf(p);
  g.PlayContinuation = "N";
  bool forced = g.BasesOccupied == "123" || SqueezeOnFlag(p) == "Y";
  ThirdRunnerGoesOf(p) = forced ? "Y" : "N";
  ResolveGroundBallRunners(p);
}

void ResolveInfieldGrounder(Program& p) {
  GameState& g = GameOf(p);
  g.PlayContinuation = "N";
  g.PlayResult = "GB";
  ResolveGroundBall(p);
}

void ResolveFirstAndThirdDoubleSteal(Program& p) { GameOf(p).PlayContinuation = "N"; }
void AdvanceOnBallNotInPlay(Program& p) { GameOf(p).PlayContinuation = "N"; }

}  // namespace bb
