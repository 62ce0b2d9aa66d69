// Stand-in for the runner-advancement resolvers later work builds: the runner on
// third of a grounder goes only when forced or squeezed home, an infield chance is
// played as an ordinary grounder, the runner on third tags up and scores on a fly
// that is not shallow, and the other resolvers end the play with every runner where
// the result handler left him (a ball that got away stays a ball, an outfield
// liner is caught).
#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/play_log.h"
#include "engine/session/scoring.h"
#include <string>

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
// Nobody tries to advance on the ball that got away: it is a ball in the count.
void AdvanceOnBallNotInPlay(Program& p) {
  GameState& g = GameOf(p);
  g.PlayContinuation = "N";
  g.PlayResult = "BALL";
  StorePlayLogText(p, "Ball, no runner advancement");
}
// The runner on third scores on a catch that is neither the third out nor shallow
// (a sacrifice fly); the other runners hold.
void ResolveTagUps(Program& p) {
  GameState& g = GameOf(p);
  g.PlayContinuation = "N";
  if (g.Outs >= 3 || g.HitDepth == "S" || g.Runners.RunnerOnBase(3) == 0) return;
  AppendTextLine(p, RunnerLastName(p, 3) + " " + PhraseText(p, 400, "scores"));
  AppendBatterNotation(p, ",3H ");
  AdvanceRunnerOneBase(p, 3);
  ScoreRunner(p, 4);
  if (g.play.runners.SacrificeCredited == 0) g.ScoringSummaryText += ", sacrifice";
  AppendSacrificeNotation(p, 4);
}
void SendRunnerHomeOnDouble(Program& p) { GameOf(p).PlayContinuation = "N"; }
void AdvanceOnDouble(Program& p) { GameOf(p).PlayContinuation = "N"; }
void AdvanceOnTriple(Program& p) { GameOf(p).PlayContinuation = "N"; }
void AdvanceOnInsideParkHomer(Program& p) { GameOf(p).PlayContinuation = "N"; }
// The outfielder catches the liner: the out, his putout and the batter's "L" and
// his digit; the runners hold.
void ResolveOutfieldLineDrive(Program& p) {
  GameState& g = GameOf(p);
  g.PlayContinuation = "N";
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  CreditPitcherOuts(p, 1);
  CreditPutout(p, g.play.FielderPosition);
  SetBatterNotation(p, "L" + std::to_string(g.play.FielderPosition) + " ");
  AppendTextLine(p, "caught by " + FielderDisplayName(p, g.play.FielderPosition));
  g.ScoringSummaryText = BatterSummaryText(p) + " lined out";
}

}  // namespace bb
