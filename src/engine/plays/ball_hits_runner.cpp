// A ground ball that strikes a base runner: the runner is out, the putout goes to
// the nearest fielder, and the batter is credited with a single and takes first,
// forcing runners as needed. No run scores on the play.
#include "program/program.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"

namespace bb {
namespace {

// The runner struck by the ball, by the base state; 0 when no runner can be.
int StruckRunnerBase(Program& p) {
  const Bases bases = GameOf(p).BasesOccupied;
  if (bases == Bases{1}) return 1;
  if (bases == Bases{2}) return 2;
  if (bases == Bases{3}) return 3;
  if (bases == Bases{1, 2}) return Draw(p, 3) == 1 ? 2 : 1;
  if (bases == Bases{1, 3}) return Draw(p, 100) == 1 ? 3 : 1;
  if (bases == Bases{2, 3}) return Draw(p, 100) == 1 ? 3 : 2;
  return 0;
}

// The fielder nearest the struck runner, and where the ball went.
void PlaceBallNearRunner(Program& p, int base) {
  GameState& g = GameOf(p);
  int& fielder = g.play.FielderPosition;
  if (base == 3) {
    g.BallLocation = 50;
    fielder = 5;
  } else if (base == 2) {
    g.BallLocation = 64;
    fielder = Draw(p, 2) == 1 ? 6 : 4;
    if (RunnersMovingOnPitch(p) && Draw(p, 2) == 1) {
      g.BallLocation = 6;
      fielder = 6;
    }
  } else {
    g.BallLocation = 43;
    fielder = Draw(p, 3) == 1 ? 3 : 4;
    if (RunnersMovingOnPitch(p) && Draw(p, 2) == 1) {
      g.BallLocation = 4;
      fielder = 6;
    }
  }
}

}  // namespace

void ResolveBallHitsRunner(Program& p) {
  GameState& g = GameOf(p);
  const Bases bases = g.BasesOccupied;
  if (bases.Empty() || bases == Bases{1, 2, 3}) {
    // With the bases empty or loaded the ball is an ordinary grounder.
    g.PlayResult = "GB";
    ResolveGroundBall(p);
    return;
  }
  GrounderPlayFlags& s = GrounderOf(p);
  g.ScoringSummaryText = BatterSummaryText(p) + " singled ball hit base runner";
  CreditGrounderBaseHit(p);
  CreditAtBat(p);
  int base = StruckRunnerBase(p);
  s.HitRunnerBase = base;
  PlaceBallNearRunner(p, base);
  g.BallHardness = "L";
  if (Draw(p, 5) == 1) g.BallHardness = "L+";
  if (Draw(p, 5) == 1) g.BallHardness = "M";
  BeginGrounderDescription(p);

  std::string runner = RunnerLastName(p, base);
  AppendTextLine(p, PhraseText(p, 350, "it hit the runner!"));
  CurrentLineData(p).LineUmpireSound = 100;
  AppendTextLine(p, runner + " is out");
  g.ScoringSummaryText += "(" + runner + ")";
  ClearRunnerSlot(p, base);
  int fielder = g.play.FielderPosition;
  AppendBatterNotation(p, "/" + std::to_string(fielder) + "u ");
  CreditPitcherOuts(p, 1);
  CreditPutout(p, fielder);
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  if (g.Outs >= 3) return;

  if (g.Runners.slot[2].RunnerOnBase != 0 && g.Runners.slot[1].RunnerOnBase != 0) AdvanceRunnerOneBase(p, 2);
  if (g.Runners.slot[1].RunnerOnBase != 0) AdvanceRunnerOneBase(p, 1);
  PutBatterOnFirst(p, true);
  AppendTextLine(p, g.BatterName + " gets credit for a single");
}

}  // namespace bb
