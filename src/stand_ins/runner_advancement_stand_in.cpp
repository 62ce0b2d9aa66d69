// Stand-in for the runner-advancement resolvers later work builds: the runner on
// third tags up and scores on a fly that is not shallow, and the other resolvers
// end the play with every runner where the result handler left him.
#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring.h"

namespace bb {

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
void ResolveOutfieldLineDrive(Program& p) { GameOf(p).PlayContinuation = "N"; }

}  // namespace bb
