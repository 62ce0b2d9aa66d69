// One runners' line of a play: the runners and the batter-runner move toward the
// points the line gives them, fielders glide to cover or chase, and the ball is
// thrown to a base, a fielder or the cut-off, all in one stepped glide.
#include <algorithm>
#include <cmath>

#include "game/animation/field_animations.h"
#include "game/animation/field_stage.h"
#include "game/animation/runner_line_points.h"
#include "game/animation/stage_tools.h"

namespace bb {
namespace {

// The upper family has no limit, so any code from 400 up counts. A throw line with a ball target
// takes its length from the ball's distance, and each of its steps is paced as two frames.
bool ThrowLine(int code) { return (code >= 101 && code <= 104) || code >= 400; }
// For these results RunnerMovesOnGrounder decides who runs; for others each runner with a point
// moves.
bool GroundResult(const std::string& r) {
  return AnyOf(r, {"GB", "GBE", "BANG", "BANGS", "ODD-BASES-EMPTY-OUT", "RUNDOWN-GB", "BADBUNT", "GOODBUNT"});
}

// Which runners move on a ground-ball result, rules (1) to (11) in order.
bool RunnerMovesOnGrounder(const FieldStage& s, int r, int code, const RunnerLinePoints& pts) {
  const PlayFacts& f = s.facts;
  // The rules overwrite one another, so their order is the logic. With runners on first and second
  // and RunnerOnSecondHolds set, runner 2 is turned on by the second rule, off by the hold, and on
  // again by the {1,2} rule.
  bool moves = r == 1;
  if (r == 2 && f.RunnerOnBase[1] > 0) moves = true;
  if (r == 3 && f.RunnerOnBase[1] > 0 && f.RunnerOnBase[2] > 0) moves = true;
  if (r == 2 && f.RunnerOnSecondHolds) moves = false;
  if (f.BasesOccupied == Bases{1, 2}) moves = true;
  if (f.PlayResult == "RUNDOWN-GB") moves = r == 3;
  // Does not look at r: a runner going from third to home sets all three moving again, even after
  // the rundown rule has stopped runners 1 and 2.
  if (f.RunnerDestination[3] == 4) moves = true;
  // Exact equality works because a point copied straight from a base keeps the base's value.
  if (r == 3 && (pts.runnerLeft[3] == s.BaseScreenLeft[3] || pts.runnerLeft[3] == s.BaseScreenLeft[4])) moves = true;
  // The same non-zero entry on third at the start and now means that runner has not left the base.
  bool thirdStillThere = f.RunnerAtPlayStart[3] > 0 && f.RunnerOnBase[3] == f.RunnerAtPlayStart[3];
  if (f.PlayResult == "BADBUNT" && thirdStillThere) moves = true;
  if (r == 3 && f.BuntCalled && thirdStillThere) moves = false;
  if (r == 3 && code == 104 && f.BuntCalled && f.RunnerOnThirdBreaks) moves = true;
  return moves;
}

// The close play's runner is quicker when safe, slower when out.
double RunnerPace(FieldStage& s, int r) {
  // Returns a multiplier on the step length. With a draw of 0.5, a safe runner gets 1.3 on EASY
  // and 1.1 otherwise, and one who is out gets 0.7 on DEAD and 0.9 otherwise. A draw is taken only
  // for the close play's runner when the margin is not CLOSE.
  const PlayFacts& f = s.facts;
  if (r != f.ClosePlayRunner) return 1;
  if (f.ClosePlayMargin == "CLOSE") return 1;
  bool safe = f.RunnerSafe == "Y";
  if (safe) return (f.ClosePlayMargin == "EASY" ? 1.2 : 1) + 0.2 * StageUniform(s);
  return (f.ClosePlayMargin == "DEAD" ? 0.6 : 0.8) + 0.2 * StageUniform(s);
}

// 9 to 11. The glide's number of steps.
double GlideSteps(FieldStage& s, int code, const RunnerLinePoints& pts) {
  const PlayFacts& f = s.facts;
  const int bf = f.BallFielder;
  double n = (f.PlayResult == "K" || f.PlayResult == "KE") ? 60 : 50;
  if (code == 128 || code == 129) {
    if (bf >= 1 && bf <= 9) {
      // A ball 3000 away from its fielder gives 60 steps.
      double dx = s.fielder[Ix(bf)].left - s.ball.left, dy = s.fielder[Ix(bf)].top - s.ball.top;
      n = std::sqrt(dx * dx + dy * dy) / 50;
    }
  }
  if (code == 105) n *= 0.6;
  if (code == 106) n *= 0.4;
  n = std::max(n, 7.0);
  if (ThrowLine(code) && pts.ballTarget) {
    // Replaces the count built so far. A ball 3000 across and 4000 down from its target is 5000
    // away, which makes 5000 / 200 * 1.1 = 27.5 steps, and 33 when an outfielder throws.
    double dx = pts.ballLeft - s.ball.left, dy = pts.ballTop - s.ball.top;
    n = std::sqrt(dx * dx + dy * dy) / 200 * 1.1;
    if (bf == 5) n *= 0.8;
    if (bf == 6) n *= 0.9;
    if (bf >= 7) n *= 1.2;
    n = std::max(n, 15.0);
    if (code <= 104 && bf >= 1 && bf <= 6) n = std::max(n, 20.0);
  }
  // Pickoffs ignore distance, and code 13 in turn overrides the pickoff count.
  if (f.PlayResult == "PICKOFF" || f.PickoffThrowFlag) n = 25;
  if (code == 13) n = 60;
  // The factors after this clamp can carry the count outside 15 to 300: 15 steps with both
  // compatibility factors become 9.6. Only the floor of 7 is applied again at the end.
  n = std::clamp(n, 15.0, 300.0);
  if (s.CompatibilityModeOn && s.DiamondDisplayMode == 1) n *= 0.8;
  if (s.CompatibilityModeOn && s.SoundEffectsOn) n *= 0.8;
  if (code == 128) n = (n + 7) * 1.5;
  n *= VideoStepFactor(s);
  // An arm of 6 is neutral and each point is one percent: an 8 shortens the throw to 0.98 of its
  // steps, a 4 lengthens it to 1.02.
  if (bf == 2) n *= 1 + 0.01 * (6 - f.CatcherArm);
  if (bf >= 7) n *= 1 + 0.01 * (6 - f.OutfieldArm);
  return std::max(n, 7.0);
}

// Each step adds one n-th of the way from start to point to wherever the sprite stands. The count
// may be fractional; the loop runs its whole part. Runner and batter starts must already be on the
// stage, while those of the fielders and the ball are copied here.
void Glide(FieldStage& s, int code, RunnerLinePoints& pts, double n) {
  const PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  const int box = f.PitcherSplit == 1 ? 1 : 2;
  std::array<double, 10> fStartL{}, fStartT{};
  for (int i = 1; i <= 9; ++i) {
    fStartL[Ix(i)] = s.fielder[Ix(i)].left;
    fStartT[Ix(i)] = s.fielder[Ix(i)].top;
  }
  std::array<double, 4> pace{1, 1, 1, 1};
  // Drawn once before the loop, so a runner keeps one pace for the whole glide.
  for (int rr = 1; rr <= 3; ++rr) pace[Ix(rr)] = RunnerPace(s, rr);
  const double ballStartL = s.ball.left, ballStartT = s.ball.top;
  const bool batterStill = AnyOf(r, {"STEAL", "PICKOFF", "PITCHOUT", "WP", "PB", "BALL-WP", "BALL-PB"});
  for (int k = 1; k <= static_cast<int>(n); ++k) {
    s.AnimationStepIndex = k;
    // Fielders.
    if (code != 13) {
      for (int i = 1; i <= 9; ++i) {
        // A left of zero or less means the line has no point for this fielder.
        if (pts.fielderLeft[Ix(i)] <= 0) continue;
        // On a triple off the wall the chaser is held back here; RollToWall sends him after the
        // ball.
        if (code == 128 && i == f.BallFielder && f.BallToWall && r == "T") continue;
        double y = s.fielder[Ix(i)].top + (pts.fielderTop[Ix(i)] - fStartT[Ix(i)]) / n;
        double x = s.fielder[Ix(i)].left + (pts.fielderLeft[Ix(i)] - fStartL[Ix(i)]) / n;
        if (y > 20) {
          s.SpriteTargetLeft = x;
          s.SpriteTargetTop = y;
          MoveFielderSprite(s, i);
        }
      }
    }
    // Runners, each stopping on his point.
    for (int rr = 1; rr <= 3; ++rr) {
      if (pts.runnerLeft[Ix(rr)] <= 0) continue;
      if (GroundResult(r) && !RunnerMovesOnGrounder(s, rr, code, pts)) continue;
      StageSprite& sprite = s.runner[Ix(rr)];
      double startL = s.RunnerStartLeft[Ix(rr)], startT = s.RunnerStartTop[Ix(rr)];
      // From 1000 to 2000 in 50 steps at pace 1.2 he gains 24 a step, passes the goal on step 42
      // and is set on it. At pace 0.7 he gains 14 a step and ends the glide at 1700.
      double x = sprite.left + pace[Ix(rr)] * (pts.runnerLeft[Ix(rr)] - startL) / n;
      double y = sprite.top + pace[Ix(rr)] * (pts.runnerTop[Ix(rr)] - startT) / n;
      double goal = pts.runnerLeft[Ix(rr)];
      // Arrival is judged by left alone, for either running direction. Without it a runner with a
      // pace above 1 would overrun his base.
      bool passed = (goal >= startL && x >= goal) || (goal <= startL && x <= goal);
      if (passed) {
        x = goal;
        y = pts.runnerTop[Ix(rr)];
      }
      s.SpriteTargetLeft = x;
      s.SpriteTargetTop = y;
      MoveRunnerSprite(s, rr);
    }
    // The batter-runner.
    if (!batterStill && pts.batterLeft > 0 && code != 199) {
      StageSprite& b = s.batter[Ix(box)];
      // A smaller top is higher on the screen. A ground-ball batter already level with first and
      // still right of second stays put unless his point lies below first.
      bool holds = r == "GB" && b.top <= s.BaseScreenTop[1] && b.left > s.BaseScreenLeft[2] && pts.batterTop <= s.BaseScreenTop[1];
      // On a bunt thrown to first the glide leaves the batter alone; RunThroughFirst takes him
      // down the line afterwards.
      bool buntWait = f.BuntCalled && code == 101;
      if (!holds && !buntWait) {
        s.SpriteTargetLeft = b.left + (pts.batterLeft - s.BatterStartLeft) / n;
        s.SpriteTargetTop = b.top + (pts.batterTop - s.BatterStartTop) / n;
        MoveBatterSprite(s);
        // Tested after the move. Once raised, the flag stops ResultPoints from giving him another
        // point short of first on a grounder.
        if (s.batter[Ix(box)].top <= s.BaseScreenTop[1]) s.BatterAtFirstFlag = 1;
      }
    }
    // The ball.
    if (code != 13 && code != 199 && pts.ballTarget && pts.ballLeft > 0 && pts.ballTop > 0) {
      s.ball.left += (pts.ballLeft - ballStartL) / n;
      s.ball.top += (pts.ballTop - ballStartT) / n;
      if (k >= 0.99 * n) s.ball.left = pts.ballLeft;
      // A throw ends on its target even when the step count is not whole.
      if (k == static_cast<int>(n)) {
        s.ball.left = pts.ballLeft;
        s.ball.top = pts.ballTop;
      }
    }
    // One frame, two on a throw.
    if (n >= 10) s.FrameYieldArmed = 1;
    PaceAnimationFrame(s);
    if (ThrowLine(code)) PaceAnimationFrame(s);
  }
}

// A ball to the wall rolls on to the fence, and its fielder runs after it.
void RollToWall(FieldStage& s) {
  const PlayFacts& f = s.facts;
  int loc = f.BallLocation;
  int zone = loc;
  // Some locations share a fence zone with a neighbour; one not listed, such as 8, is used as its
  // own zone number. The clamp keeps the result inside 0 to 99 for the fence tables.
  if (loc == 3 || loc == 30) zone = 90;
  else if (loc == 43 || loc == 4) zone = 89;
  else if (loc == 5 || loc == 50) zone = 70;
  else if (loc == 56 || loc == 6) zone = 78;
  else if (loc == 1 || loc == 64) zone = 8;
  else if (loc == 7) zone = 70;
  else if (loc == 9) zone = 90;
  zone = std::clamp(zone, 0, 99);
  double footLeft = s.FenceBottomLeft[Ix(zone)], footTop = s.FenceBottomTop[Ix(zone)];
  // A drop of 600 gives 30 steps. The minimum of 5 also keeps the divisions below from dividing by
  // zero when the ball is already level with the fence foot.
  int n = std::max(static_cast<int>(std::fabs(s.ball.top - footTop)) / 20, 5);
  double dx = (footLeft - s.ball.left) / n, dy = (footTop - s.ball.top) / n;
  for (int k = 1; k <= n; ++k) {
    s.ball.left += dx;
    s.ball.top += dy;
    PaceAnimationFrame(s);
  }
  // RunFielderToBall receives only the stage, so the line's chaser is stored there before the
  // call.
  s.LineChaseFielder[Ix(std::clamp(s.AnimatedLine, 0, kStageLines - 1))] = f.BallFielder;
  RunFielderToBall(s);
}

// The batter runs through first into foul ground.
void RunThroughFirst(FieldStage& s, int code) {
  const PlayFacts& f = s.facts;
  const std::string& prior = f.PriorResultCode;
  bool chance = AnyOf(prior, {"BANG", "BANGS", "GB", "GBE", "GOODBUNT", "BADBUNT", "ODD-BASES-EMPTY-OUT", "IF-CHANCE"}) ||
                f.BuntCalled || f.BangPlay || GroundResult(f.PlayResult);
  bool batterOnFirst = f.RunnerOnBase[1] > 0 && f.RunnerOnBase[1] == f.RunnerOnBase[0];
  bool line = code == 101 || code == 93 || f.BangPlay || (code == 102 && batterOnFirst);
  // The flag set below limits this to one run for as long as it stays set, and a batter who has
  // rounded first does not run through it as well.
  if (!line || !chance || f.DefencePickoff || s.BatterRoundedFirst || s.BatterRanThroughFirst) return;
  s.BatterRanThroughFirst = 1;
  StageSprite& b = s.batter[Ix(f.PitcherSplit == 1 ? 1 : 2)];
  double l1 = s.BaseScreenLeft[1], l2 = s.BaseScreenLeft[2], t1 = s.BaseScreenTop[1], th = s.BaseScreenTop[4];
  // Separate variables fix the order of the draws, which C++ would leave open inside one
  // expression. The differences a - c and d - e scatter the goal to either side.
  double a = StageRandomInt(s, 100), c = StageRandomInt(s, 100), d = StageRandomInt(s, 100), e = StageRandomInt(s, 100);
  // The goal lies a sixth of the base distance beyond first, on the side away from second: first
  // at 6000 and second at 4000 give about 6333 before the scatter.
  double goalL = l1 + (l1 - l2) / 6 + a - c;
  double goalT = t1 - (th - t1) / 13 + d - e;
  // With both scales at 1 this is 15 steps, or 37 for code 102 with the batter on first. A count
  // of 0 skips the loop and with it the divisions.
  int n = static_cast<int>(15 * VideoStepFactor(s) * s.FieldScaleY * (code == 102 && batterOnFirst ? 2.5 : 1));
  bool twice = !batterOnFirst && (f.PriorResultCode == "GB");
  // Measured before the loop because b refers to the live sprite, which moves with each step.
  double dx = goalL - b.left, dy = goalT - b.top;
  for (int k = 1; k <= n; ++k) {
    s.SpriteTargetLeft = b.left + dx / n;
    s.SpriteTargetTop = b.top + dy / n;
    MoveBatterSprite(s);
    PaceAnimationFrame(s);
    if (twice) PaceAnimationFrame(s);
  }
}

// A single: the batter reaches first and turns toward second.
void RoundFirst(FieldStage& s, double n) {
  const PlayFacts& f = s.facts;
  if (f.PlayResult != "S" || f.PriorResultCode == "BANG" || f.PriorResultCode == "IF-CHANCE") return;
  if (Begins(f.ErrorNotation, "E") || f.BuntCalled || f.DefencePickoff || f.PlayResult == "BK") return;
  StageSprite& b = s.batter[Ix(f.PitcherSplit == 1 ? 1 : 2)];
  // On a single without a bunt or bang play, ResultPoints has already raised this flag and aimed
  // the glide past first, so the turn is not animated a second time here.
  if (s.BatterRoundedFirst || b.top <= s.BaseScreenTop[1]) return;
  double sf = VideoStepFactor(s);
  // With n = 50 and both scales at 1, the leg to first takes 20 steps and the turn toward second
  // takes 10.
  int n1 = static_cast<int>(static_cast<int>(n * sf * s.FieldScaleY) * 0.4);
  double dx = s.BaseScreenLeft[1] - b.left, dy = s.BaseScreenTop[1] - b.top;
  for (int k = 1; k <= n1; ++k) {
    s.SpriteTargetLeft = b.left + dx / n1;
    s.SpriteTargetTop = b.top + dy / n1;
    MoveBatterSprite(s);
    PaceAnimationFrame(s);
  }
  s.BatterRoundedFirst = 1;
  double l1 = s.BaseScreenLeft[1], l2 = s.BaseScreenLeft[2], t1 = s.BaseScreenTop[1], th = s.BaseScreenTop[4];
  double a = StageRandomInt(s, 100), c = StageRandomInt(s, 100), d = StageRandomInt(s, 100), e = StageRandomInt(s, 100);
  double goalL = l1 - (l1 - l2) / 6 + a - c, goalT = t1 - (th - t1) / 7 + d - e;
  int n2 = static_cast<int>(static_cast<int>(n1 * sf * s.FieldScaleY) * 0.5);
  // Measured again from where the first leg ended, since b has moved.
  dx = goalL - b.left;
  dy = goalT - b.top;
  for (int k = 1; k <= n2; ++k) {
    s.SpriteTargetLeft = b.left + dx / n2;
    s.SpriteTargetTop = b.top + dy / n2;
    MoveBatterSprite(s);
    PaceAnimationFrame(s);
  }
}

}  // namespace

// Plays the line at AnimatedLine in a fixed order: record starts, complete the points, choose the
// step count, glide, then the extra runs. The early return leaves the stage untouched for a zoomed
// view and the two results named.
void AnimateRunners(FieldStage& s) {
  const PlayFacts& f = s.facts;
  if (f.ZoomMode != 0 || f.PlayResult == "IBB" || f.PlayResult == "CATCHERINT") return;
  const int line = std::clamp(s.AnimatedLine, 0, kStageLines - 1);
  const int code = s.LineAnimationCode[Ix(line)];
  // The start points.
  s.AnimationShown = 1;
  s.ballRed = false;
  // Must precede CompleteRunnerLinePoints and Glide: step lengths are measured from these starts,
  // not from the moving sprites.
  for (int r = 1; r <= 3; ++r) {
    s.RunnerStartLeft[Ix(r)] = s.runner[Ix(r)].left;
    s.RunnerStartTop[Ix(r)] = s.runner[Ix(r)].top;
  }
  const StageSprite& batter = s.batter[Ix(f.PitcherSplit == 1 ? 1 : 2)];
  s.BatterStartLeft = batter.left;
  s.BatterStartTop = batter.top;
  for (int i = 1; i <= 9; ++i) {
    s.FielderHomeLeft[Ix(i)] = s.fielder[Ix(i)].left;
    s.FielderHomeTop[Ix(i)] = s.fielder[Ix(i)].top;
  }
  s.ball.visible = true;
  s.shadow.visible = false;
  // A ball off the wall or retrieved: a moment before anything moves.
  if ((code == 128 || code == 129) && f.PlayResult != "GB" && f.PlayResult != "ODD-BASES-EMPTY-OUT") {
    int wait = StageRandomInt(s, 3) + 2;
    for (int k = 0; k < wait; ++k) PaceAnimationFrame(s);
  }
  // 3 to 8. The points of the line.
  const bool startedBefore = s.RunnersStartedFlag == 1;
  RunnerLinePoints pts = CompleteRunnerLinePoints(s, code);
  // 9 to 11, the glide.
  double n = GlideSteps(s, code, pts);
  Glide(s, code, pts, n);
  // After a throw the ball rests a moment; an error shows it red.
  if (code >= 400 || code == 102) {
    if (f.FieldingErrorFlag || f.ThrowingError) s.ballRed = true;
    for (int k = 0; k < 4; ++k) PaceAnimationFrame(s);
  }
  // 18, 19. The ball rolls to the wall; lines 128 and 129 end here.
  if (code == 128 && f.BallToWall && !startedBefore) {
    s.RunnersStartedFlag = 1;
    RollToWall(s);
  }
  if (code == 128 || code == 129) {
    s.RunnersStartedFlag = 1;
    s.PreviousLineCode = code;
    return;
  }
  // 20, 21. Running through first; rounding first on a single.
  RunThroughFirst(s, code);
  RoundFirst(s, n);
  // The play's last line rests a moment; a steal a little longer.
  if (line >= f.LineCount) {
    int extra = f.PlayResult == "STEAL" ? 3 : 2;
    for (int k = 0; k < extra; ++k) PaceAnimationFrame(s);
  }
  // The next line's ResultPoints reads this: after a 102 line a grounder's batter is placed 80
  // percent of the way to first.
  s.PreviousLineCode = code;
}

}  // namespace bb
