// The infield chance: a slow roller or dribbler that gives the infield only a play
// at the batter. The handler picks the fielder and tells the ball; runner
// advancement decides whether a play is made.
#include "program/program.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_state.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/narration_tools.h"

namespace bb {
namespace {

void ThirdBaseman(GameState& g, Program& p) {
  g.play.FielderPosition = 5;
  g.BallLocation = Draw(p, 3) == 1 ? 5 : 50;
}

void FirstBaseman(GameState& g, Program& p) {
  g.play.FielderPosition = 3;
  g.BallLocation = Draw(p, 3) == 1 ? 3 : 30;
}

void SetFielder(GameState& g, int position, int zone) {
  g.play.FielderPosition = position;
  g.BallLocation = zone;
}

void PickChanceFielder(Program& p) {
  GameState& g = GameOf(p);
  int k = Draw(p, 100);
  if (k <= 2) SetFielder(g, 1, 1);
  else if (k <= 40) ThirdBaseman(g, p);
  else if (k <= 50) FirstBaseman(g, p);
  else if (k <= 65) SetFielder(g, 6, 6);
  else SetFielder(g, 2, 2);

  const CallCode& infield = g.InfieldDefense;
  if (infield == "IN-3RD") {
    if (Draw(p, 2) == 1) ThirdBaseman(g, p);
  } else if (infield == "CORNERS") {
    if (Draw(p, 2) == 1) {
      ThirdBaseman(g, p);
      if (Draw(p, 2) == 1) FirstBaseman(g, p);
    }
  } else if (infield == "IN") {
    if (Draw(p, 5) == 1) {
      SetFielder(g, 6, 6);
      if (Draw(p, 2) == 1) SetFielder(g, 4, 4);
    }
  }
}

void ClearChanceState(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  g.play.SacrificeCredit = 0;
  g.play.UnassistedPlayFlag = 0;
  g.play.DivingPlayFlag = 0;
  g.play.FielderBobbled = 0;
  g.play.PoppedBuntCaught = 0;
  g.play.LeftSideBallFlag = 0;
  s.SlideTakeoutRemark = 0;
  g.play.DoublePlayAttempt = "N";
  g.play.ForcePlayResolved = "N";
  g.play.ErrorGaveNoExtraBase = "N";
  g.play.CatchErrorFlag = "N";
  g.play.FieldingErrorFlag = "N";
  s.DoublePlayFielders.fill(0);
}

}  // namespace

void ResolveInfieldChance(Program& p) {
  GameState& g = GameOf(p);
  CreditAtBat(p);
  g.PlayContinuation = "IF-CHANCE-CONTINUE";
  g.play.PriorResultCode = g.PlayResult;
  g.PlayResult = "GB";
  g.BallHardness = "S";
  ClearChanceState(p);
  PickChanceFielder(p);
  g.play.InitialFielderPosition = g.play.FielderPosition;
  SetFielderName(p, FielderNameOf(p), g.play.FielderPosition);
  g.play.DivingPlayFlag = 0;
  g.BallHardness = "S";
  if (g.BuntOn) DescribeBunt(p);
  else BeginGrounderDescription(p);
  AppendTextLine(p, TrimRight(PhraseText(p, 153, "fielded by")) + " " + FielderNameOf(p));
  ComputeDoublePlayChance(p);
  g.PlayContinuation = "IF-CHANCE-CONTINUE";
  if (!PlayShown(g)) ResolveInfieldGrounder(p);
}

}  // namespace bb
