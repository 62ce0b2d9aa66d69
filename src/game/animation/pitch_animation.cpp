// The pitch: the runners take their leads (or run, when they go on the pitch), then
// the ball and its shadow travel from the pitcher's hand to the catcher's glove,
// the hitting area, the batter, or past the catcher.
#include <algorithm>
#include <cmath>

#include "game/animation/field_animations.h"
#include "game/animation/field_stage.h"
#include "game/animation/stage_tools.h"

namespace bb {
namespace {

double BaseLeft(const FieldStage& s, int b) { return s.BaseScreenLeft[Ix(std::clamp(b, 1, 4))]; }
double BaseTop(const FieldStage& s, int b) { return s.BaseScreenTop[Ix(std::clamp(b, 1, 4))]; }

// The lead of the runner who began on base i, written to line L.
void SetLead(FieldStage& s, int i, int line) {
  const PlayFacts& f = s.facts;
  int lead = 25;
  if (f.RunnerGoing[Ix(i)] == 1) lead = 100;
  else if (i == 3 && f.SqueezeOn) lead = 50;
  if (f.PickoffThrowFlag) lead = 25;
  double left = 0, top = 0;
  if (lead == 100) {
    left = (BaseLeft(s, i) + BaseLeft(s, i + 1)) / 2;
    top = (BaseTop(s, i) + BaseTop(s, i + 1)) / 2;
  } else if (lead == 50) {
    left = (2 * BaseLeft(s, i) + BaseLeft(s, i + 1)) / 3;
    top = (2 * BaseTop(s, i) + BaseTop(s, i + 1)) / 3;
  } else if (f.OutsAtPlayStart == 2) {
    left = (3 * BaseLeft(s, i) + BaseLeft(s, i + 1)) / 4;
    top = (3 * BaseTop(s, i) + BaseTop(s, i + 1)) / 4;
  } else {
    const StageSprite& box = s.runner[Ix(i)];
    static constexpr double kDx[] = {0, -200, -200, 100};
    static constexpr double kDy[] = {0, -20, 0, 50};
    left = box.left + kDx[i];
    top = box.top + kDy[i];
  }
  s.LineRunnerLeft[Ix(line)][Ix(i)] = left;
  s.LineRunnerTop[Ix(line)][Ix(i)] = top;
}

// Where the pitch ends, by the result.
void PitchTarget(FieldStage& s, double& left, double& top) {
  const PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  const StageSprite& catcher = s.fielder[2];
  double c = catcher.left + catcher.width / 2 - 90;
  if (AnyOf(r, {"WP", "PB", "BALL-WP", "BALL-PB"})) {
    const int plus = StageRandomInt(s, 300);  // the two draws in their written order
    left = c + plus - StageRandomInt(s, 300);
    double markerTop = catcher.top - s.MarkerInsetTop;
    top = markerTop + catcher.markerHeight * (1.05 + 0.1 * StageUniform(s));
    if (r == "WP" || r == "PB") top += catcher.height * (0.05 + 0.1 * StageUniform(s));
  } else if (AnyOf(r, {"STRIKE", "W", "IBB"})) {
    const int plus = StageRandomInt(s, 50);
    left = c + plus - StageRandomInt(s, 50);
    top = catcher.top;
    // An intentional walk shows nothing more of the play.
    if (r == "IBB") {
      s.LineAnimationCode.fill(0);
      s.codesCleared = true;
    }
  } else if (r == "BALL") {
    double w = s.PhotoWidth;
    double u1 = StageUniform(s), u2 = StageUniform(s);
    left = c + w * u1 - w * u2;
    top = catcher.top;
  } else if (r == "K" || r == "STEAL") {
    left = c;
    top = catcher.top;
  } else if (r == "HBP") {
    int box = f.Bats == 'L' ? 1 : f.Bats == 'R' ? 2 : f.Throws == 'L' ? 2 : 1;
    const StageSprite& b = s.batter[Ix(box)];
    double markerLeft = b.left - s.MarkerInsetLeft, markerTop = b.top - s.MarkerInsetTop;
    left = box == 2 ? markerLeft + b.markerWidth - 150 : markerLeft;
    top = markerTop + 50;
  } else {
    // Put in play, fouled or bunted: where the bat meets the ball.
    left = c;
    top = s.CatcherSpotTop + 80;
  }
}

}  // namespace

double PitchStepCount(const FieldStage& s, double distance) {
  double n = distance / 75;
  int speed = s.facts.PitchSpeed;
  if (speed >= 51 && speed <= 119) n *= 85.0 / speed;
  if (s.DiamondDisplayMode == 1) n *= 0.8;
  if (s.CompatibilityModeOn && s.DiamondDisplayMode == 1) n *= 0.8;
  if (s.CompatibilityModeOn && s.SoundEffectsOn) n *= 0.8;
  return std::max(n, 10.0);
}

void AnimatePitch(FieldStage& s) {
  const PlayFacts& f = s.facts;
  if (f.ZoomMode != 0) return;
  if (f.DefencePickoff && f.PlayResult != "CATCHERPICKOFF") return;
  const int line = std::clamp(s.AnimatedLine, 0, kStageLines - 1);
  // The per-play flags, the ball, the scales and the reference points.
  s.AnimationShown = 1;
  s.FielderPace = 1;
  s.BatterAtFirstFlag = 0;
  s.RunnersStartedFlag = 0;
  s.ballRed = false;
  s.FieldScaleX = s.ParkWidth / kParkReferenceWidth;
  s.FieldScaleY = s.ParkHeight / kParkReferenceHeight;
  s.BaseScreenLeft[1] = static_cast<int>(std::lround(s.runner[1].left + 100));
  s.CatcherSpotLeft = std::round(s.fielder[2].left);
  s.CatcherSpotTop = std::round(s.fielder[2].top - 400);
  for (int i = 1; i <= 3; ++i) {
    s.RunnerStartLeft[Ix(i)] = s.runner[Ix(i)].left;
    s.RunnerStartTop[Ix(i)] = s.runner[Ix(i)].top;
  }
  // 2 to 4. The leads of the runners on base.
  for (int i = 1; i <= 3; ++i) {
    if (f.RunnerAtPlayStart[Ix(i)] > 0) SetLead(s, i, line);
  }
  // 5 to 10. The ball's target.
  double targetLeft = 0, targetTop = 0;
  PitchTarget(s, targetLeft, targetTop);
  // 11 to 13. The flight.
  s.ball.visible = s.shadow.visible = true;
  PaceAnimationFrame(s);
  s.frames.back().delayMs = 250;
  double startLeft = s.ball.left, startTop = s.ball.top;
  double dx = targetLeft - startLeft, dy = targetTop - startTop;
  double n = PitchStepCount(s, std::sqrt(dx * dx + dy * dy));
  for (int k = 1; k <= static_cast<int>(n); ++k) {
    for (int i = 1; i <= 3; ++i) {
      double pl = s.LineRunnerLeft[Ix(line)][Ix(i)], pt = s.LineRunnerTop[Ix(line)][Ix(i)];
      if (pl <= 0 || pt <= 0) continue;
      s.SpriteTargetLeft = s.runner[Ix(i)].left + (pl - s.RunnerStartLeft[Ix(i)]) / n;
      s.SpriteTargetTop = s.runner[Ix(i)].top + (pt - s.RunnerStartTop[Ix(i)]) / n;
      MoveRunnerSprite(s, i);
    }
    s.ball.left += dx / n;
    s.ball.top += dy / n;
    s.shadow.left = s.ball.left;
    s.shadow.top = s.ball.top;
    // With the play sounds on, the flight ends on its last whole step undrawn.
    if (s.PlaySoundVolume > 0 && k == n) return;
    s.AnimationStepIndex = k;
    PaceAnimationFrame(s);
  }
  // One more frame, unless a runner is stealing.
  if (f.PlayResult != "STEAL") PaceAnimationFrame(s);
}

}  // namespace bb
