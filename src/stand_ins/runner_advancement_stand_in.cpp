// Stand-in for runner advancement's grounder plays until that subsystem is built:
// the runner on third goes only when forced or squeezed home, and an infield chance
// is played as an ordinary grounder.
#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/runner_advancement.h"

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

}  // namespace bb
