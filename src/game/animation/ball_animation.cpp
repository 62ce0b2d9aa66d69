// The ball put in play: it leaves the plate, flies, hops or rolls to where it is
// fielded or lands, its shadow along the ground under it, while the fielders run,
// cover and back up, the runners take their leads and the batter-runner starts up
// the line, all in one sequence of steps.
#include <algorithm>
#include <cmath>

#include "game/animation/animation_families.h"
#include "game/animation/ball_animation_steps.h"
#include "game/animation/field_animations.h"
#include "game/animation/field_stage.h"
#include "game/animation/stage_tools.h"

namespace bb {
namespace {

bool PitchEvent(const std::string& r) { return AnyOf(r, {"W", "HBP", "IBB", "PB", "BK", "WP", "BALL-WP", "BALL-PB"}); }

// Each fielder's destination where he stands, his range and a speed factor.
void StartFielders(FieldStage& s) {
  for (int i = 1; i <= 9; ++i) {
    s.FielderCurrentLeft[Ix(i)] = s.fielder[Ix(i)].left;
    s.FielderCurrentTop[Ix(i)] = s.fielder[Ix(i)].top;
    s.FielderRangeRating[Ix(i)] = s.facts.FielderRange[Ix(i)];
    double& speed = s.FielderSpeedFactor[Ix(i)];
    speed = 1;
    int n = StageRandomInt(s, 10);
    if (n == 1) continue;
    double k = n <= 4 ? 0.2 : n == 5 ? 0.7 : 0.4;
    double u1 = StageUniform(s), u2 = StageUniform(s);
    speed = (s.FielderRangeRating[Ix(i)] - 6) * k + 1 + 0.2 * u1 - 0.2 * u2;
  }
}

// The resets of the play's flags the animation keeps for itself.
void ResetFlags(FieldStage& s) {
  PlayFacts& f = s.facts;
  if (f.BuntCalled && f.PlayResult != "FOUL") f.SecondBasemanCoversFirst = false;
  if (f.PlayResult == "IBB" || f.PlayResult == "K") {
    f.BuntCalled = f.PitcherCoversFirst = f.SecondBasemanCoversFirst = false;
    f.BallFielder = f.BallLocation = 0;
  }
  if (f.SecondBasemanCoversFirst) f.FirstBasemanTakesIt = 0;
}

// Where the catcher, the ball, the runners and the batter start from.
void TakeStartPoints(FieldStage& s) {
  const std::string& r = s.facts.PlayResult;
  if (!AnyOf(r, {"WP", "PB", "BALL-WP", "BALL-PB"})) {
    s.FielderCurrentLeft[2] = s.CatcherSpotLeft;
    s.FielderCurrentTop[2] = s.CatcherSpotTop;
  }
  s.BaseScreenLeft[4] = static_cast<int>(std::lround(s.CatcherSpotLeft));
  s.BaseScreenTop[4] = static_cast<int>(std::lround(s.CatcherSpotTop));
  s.BallStartLeft = s.ball.left;
  s.BallStartTop = s.ball.top;
  s.shadow.visible = true;
  for (int k = 1; k <= 3; ++k) {
    s.RunnerStartLeft[Ix(k)] = s.runner[Ix(k)].left;
    s.RunnerStartTop[Ix(k)] = s.runner[Ix(k)].top;
  }
  const StageSprite& batter = s.batter[Ix(s.facts.PitcherSplit == 1 ? 1 : 2)];
  s.BatterStartLeft = batter.left;
  s.BatterStartTop = batter.top;
}

// The family by which the rules are chosen.
void ChooseFamily(FieldStage& s) {
  PlayFacts& f = s.facts;
  const std::string r = f.PlayResult;
  std::string& family = s.AnimationFamily;
  family = r;
  if (r == "FOUL" || r == "CATCHER-DINGED") {
    const std::string& k = f.FoulKind;
    if (k == "BACK") {
      family = "PO";
      f.BallFielder = 2;
    } else if (AnyOf(k, {"PO", "LO", "FO"})) {
      family = k;
    } else if (k == "HR-REVIEW") {
      family = "FO";
    } else if (AnyOf(k, {"GB", "ODD", "BANG", "BANGS", "RUNDOWN-GB"})) {
      family = "GB";
    } else if (k == "TIP") {
      family = "PO";
      f.BallFielder = 2;
      f.BallLocation = 2;
    }
  }
  if (r == "CATCHER-DINGED") {
    family = "PO";
    f.FoulKind = "TIP";
  }
  if (r == "POE") family = "PO";
  if (f.BuntCalled && r == "S") {
    family = "GB";
    f.GrounderDepth = "S";
  }
  if (r == "S" && f.BattedBallType == "HIGH-HOP") {
    family = "GB";
    f.GrounderDepth = "S";
  }
  if (r == "S" && f.BattedBallType == "OFF-WALL") family = "FO";
  if (r == "S" && f.BattedBallType == "POP") family = "PO";
  if (r == "FOULE") family = f.BallFielder > 6 ? "FO" : "PO";
  if (r == "D" && f.BallFlightKind == "IF-COLLISION") family = "GB";
  if (r == "HITRUNNER") family = "GB";
  if (f.BuntCalled && r == "K") family = "PO";
  if (f.BuntCalled && r == "S") family = "BANGS";
}

void ApplyFamilyRules(FieldStage& s) {
  const std::string& family = s.AnimationFamily;
  if (PitchEvent(family)) {
    s.AnimationStepCount = 75;
  } else if (AnyOf(family, {"FO", "FOE", "PO", "LO", "S", "D", "T", "HR"})) {
    ApplyAirBallAndHitRules(s);
  } else if (AnyOf(family, {"GB", "GBE", "BANG", "BANGS", "GOODBUNT", "BADBUNT", "ODD-BASES-EMPTY-OUT", "RUNDOWN-GB"})) {
    ApplyGroundBallRules(s);
  }
  // The two fielders of a gap meet at this ball's target.
  ConvergeFielders(s);
}

}  // namespace

void AnimateBallAndFielders(FieldStage& s) {
  PlayFacts& f = s.facts;
  // Nothing for catcher's interference or a bunted third strike told as such.
  if (f.ZoomMode != 0 || f.PlayResult == "CATCHERINT" || (f.StrikeoutWording && f.BuntCalled)) return;
  // 2, 3. The zone's fence line; the flags the animation keeps for itself.
  TakeZoneFence(s, 100);
  if (AnyOf(f.PlayResult, {"D", "T", "HR", "FO"})) f.BangPlay = false;
  s.WorkNumber = s.LabelWidth;
  if (f.BallFielder == 4) f.SecondBasemanCoversFirst = false;
  s.AnimationShown = 1;
  if (f.PriorResultCode == "WACKY-EMPTY-SORGB") {
    f.BallFielder = f.WackySavedFielder;
    f.BallLocation = f.WackySavedLocation;
  }
  StartFielders(s);
  ResetFlags(s);
  // Pitch events that show nothing more, or pause a moment first.
  if (AnyOf(f.PlayResult, {"STEAL", "STRIKE", "BALL"})) return;
  if (PitchEvent(f.PlayResult)) {
    PaceAnimationFrame(s);
    PaceAnimationFrame(s);
  }
  TakeStartPoints(s);
  SetBallLineTargets(s);
  s.AnimationStepCount = 30;
  s.BallArcHeight = -500 * s.FieldScaleY;
  ChooseFamily(s);
  ApplyFamilyRules(s);
  ApplyCommonAdjustments(s);
  RunBallSteps(s);
  FinishBallAnimation(s);
}

}  // namespace bb
