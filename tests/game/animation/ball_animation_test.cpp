/*
 * Runs AnimateBallAndFielders on whole plays and checks the frames it records as well as the state
 * it leaves on the stage. Stage lays out a fresh stage from the facts, a test may then override
 * zones, speed or positions, and one call plays the animation. FielderCurrentLeft and
 * FielderCurrentTop hold a fielder's destination, while fielder[i].left and top are where he is
 * drawn and move as the frames are made. Starting positions must therefore be saved before the
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/animation/field_animations.h"
#include "game/animation/field_stage.h"
#include "game/animation/family_test_tools.h"
#include "game/animation/stage_tools.h"

namespace bb::test {
namespace {

class BallAnimationTest : public ::testing::Test {
 protected:
  // The screen has to be laid out before Stage builds anything from the model. GoogleTest makes a
  // new fixture for each test, so each one starts again from seed 11.
  BallAnimationTest() { LayOutScreen(m); }
  static PlayFacts Facts(const char* result, int fielder = 0, int location = 0) { return FamilyFacts(result, fielder, location); }
  FieldStage Stage(const PlayFacts& f) {
    FieldStage s = MakeStage(m, rng, f);
    s.CatcherSpotLeft = s.fielder[2].left;
    s.CatcherSpotTop = s.fielder[2].top - 400;
    return s;
  }
  // The base step count of 30 at speed 80 on this picture.
  static int Steps(double base) { return static_cast<int>(std::floor(base * 0.94 * 8000 / kParkReferenceHeight)); }
  GameScreenModel m;
  RandomSource rng{11};
};

TEST_F(BallAnimationTest, InterferenceAZoomedPlayOrABuntStrikeoutShowNothing) {
  PlayFacts interference = Facts("CATCHERINT", 2, 2);
  PlayFacts zoomed = Facts("FO", 8, 8);
  zoomed.ZoomMode = 9;
  PlayFacts buntK = Facts("K");
  buntK.BuntCalled = buntK.StrikeoutWording = true;
  for (const PlayFacts& f : {interference, zoomed, buntK}) {
    FieldStage s = Stage(f);
    // The planted 1 must survive, which shows that these plays end before the destinations are
    // reset. In the next test the same plant is overwritten.
    s.FielderCurrentLeft[8] = 1;  // left as it was
    AnimateBallAndFielders(s);
    EXPECT_TRUE(s.frames.empty()) << f.PlayResult;
    EXPECT_EQ(s.FielderCurrentLeft[8], 1) << f.PlayResult;
  }
}

TEST_F(BallAnimationTest, CalledPitchesDrawNothingButResetTheDestinations) {
  for (const char* r : {"STEAL", "STRIKE", "BALL"}) {
    FieldStage s = Stage(Facts(r, 4, 4));
    s.FielderCurrentLeft[4] = 1;
    AnimateBallAndFielders(s);
    EXPECT_TRUE(s.frames.empty()) << r;
    EXPECT_EQ(s.FielderCurrentLeft[4], s.fielder[4].left) << r;
  }
}

TEST_F(BallAnimationTest, WalksPauseThenMoveTheBatterWithTheBallOffTheField) {
  for (const char* r : {"W", "HBP", "IBB"}) {
    FieldStage s = Stage(Facts(r));
    double batterStart = s.batter[2].left;
    AnimateBallAndFielders(s);
    // The two extra frames are the pause; the walk itself takes 75 base steps.
    ASSERT_EQ(s.frames.size(), 2u + Steps(75)) << r;
    const StageFrame& last = s.frames.back();
    EXPECT_FALSE(last.ball.visible);
    EXPECT_EQ(last.ball.left, -9999);
    EXPECT_GT(last.batters[2].left, batterStart) << r;  // off to first base
    if (std::string(r) == "IBB") {
      // On an intentional walk nobody leaves his place, and the play ends with no fielder assigned
      // to the ball.
      for (int i = 1; i <= 9; ++i) EXPECT_EQ(last.fielders[Ix(i)].left, s.FielderHomeLeft[Ix(i)]) << i;
      EXPECT_EQ(s.facts.BallFielder, 0);
    }
  }
}

TEST_F(BallAnimationTest, AFlyBallRisesAndComesDownOnItsTargetWithItsShadowHiddenAtTheEnd) {
  PlayFacts f = Facts("FO", 8, 8);
  f.HitDepth = "M";
  FieldStage s = Stage(f);
  AnimateBallAndFielders(s);
  // No frames beyond the steps themselves: a caught fly has neither a pause nor a flash.
  ASSERT_EQ(static_cast<int>(s.frames.size()), Steps(100));
  const StageFrame& mid = s.frames[s.frames.size() / 2];
  EXPECT_LT(mid.ball.top, mid.shadow.top - 200);  // high above its shadow
  const StageFrame& last = s.frames.back();
  EXPECT_EQ(last.ball.top, last.shadow.top);
  EXPECT_FALSE(last.shadow.visible);
  // The shadow reaches the target in many small steps, so a little rounding is allowed, while the
  // fielder's destination is set straight from the target and must match exactly.
  EXPECT_NEAR(last.shadow.top, s.BallTargetTop, 0.01);
  EXPECT_NEAR(s.BallTargetTop, 1500, 450);  // near the centre fielder's zone
  EXPECT_EQ(s.FielderCurrentTop[8], s.BallTargetTop);
  // The corner outfielders drift toward him, never more than three quarters of the way.
  for (int i : {7, 9}) {
    // The gap runs from the corner fielder's home to the catcher of the ball. With a gap of 4000
    // he may drift up to 3000, but he must move at least a little.
    double gap = std::fabs(s.FielderCurrentLeft[8] - s.FielderHomeLeft[Ix(i)]);
    EXPECT_GT(std::fabs(s.FielderCurrentLeft[Ix(i)] - s.FielderHomeLeft[Ix(i)]), 0) << i;
    EXPECT_LE(std::fabs(s.FielderCurrentLeft[Ix(i)] - s.FielderHomeLeft[Ix(i)]), 0.75 * gap + 1e-9) << i;
  }
}

TEST_F(BallAnimationTest, AGrounderHopsAlongTheGroundAndASingleSendsTheRunnersLine) {
  FieldStage s = Stage(Facts("S", 6, 56));
  s.LineAnimationCode[2] = 0;
  AnimateBallAndFielders(s);
  EXPECT_EQ(s.LineAnimationCode[1], 13);
  EXPECT_EQ(s.BatterAtFirstFlag, 1);
  EXPECT_EQ(s.LineBatterLeft[1], s.BaseScreenLeft[1]);
  FieldStage g = Stage(Facts("GB", 6, 6));
  g.BallTargetLeft = 5000;
  AnimateBallAndFielders(g);
  EXPECT_EQ(g.BallFlightMode, "GB");
  // A hop may lift the ball at most 500 scaled units above its shadow in each frame, which tells a
  // grounder from a fly.
  for (const StageFrame& f : g.frames) EXPECT_GE(f.ball.top, f.shadow.top - 500 * g.FieldScaleY - 1e-6);
}

TEST_F(BallAnimationTest, ABallTargetBelowThePictureStopsTenTwipsAboveTheBottom) {
  PlayFacts f = Facts("PO", 2, 2);
  FieldStage s = Stage(f);
  // Overridden after the stage is built and before the call, because the target is worked out from
  // the zone during the animation. The picture is 8000 high, so the ball stops at 7990 and the
  // fielder one ball height above the bottom.
  s.ZoneTop[2] = 9000;  // a pop behind the plate, off the picture's foot
  s.ZoneLeft[2] = 7000;
  AnimateBallAndFielders(s);
  EXPECT_EQ(s.BallTargetTop, 8000 - 10);
  EXPECT_EQ(s.FielderCurrentTop[2], 8000 - s.ball.height);
}

TEST_F(BallAnimationTest, ConvergingFieldersMeetAtThisBallsTarget) {
  PlayFacts f = Facts("S", 8, 78);
  f.FieldersConverge = true;
  f.BattedBallType = "LINER";
  FieldStage s = Stage(f);
  s.BallTargetLeft = 100;  // the previous ball's target is not where they meet
  s.BallTargetTop = 100;
  AnimateBallAndFielders(s);
  // The liner into the gap, further over for a centre fielder of range 6.
  const double x = s.BallTargetLeft;
  // The sum is 5250 + 100 + 360 = 5710, so the target may fall from 5511 to 5909.
  EXPECT_NEAR(x, 5250 + 100 + 4 * 5 * 144 / 8.0, 199);
  EXPECT_EQ(s.FielderCurrentLeft[8], x);
  // The left fielder was put a marker's width short of it, then drifted toward the
  // centre fielder as he backs him up.
  EXPECT_GE(s.FielderCurrentLeft[7], x - s.fielder[1].markerWidth - 1e-9);
  EXPECT_LT(s.FielderCurrentLeft[7], x);
  EXPECT_NEAR(s.FielderCurrentTop[7], s.BallTargetTop, 3 * 270);
}

TEST_F(BallAnimationTest, ADivingFielderRunsPastHisDestination) {
  PlayFacts f = Facts("LO", 6, 56);
  f.DivingPlay = true;
  FieldStage s = Stage(f);
  double start = s.fielder[6].left;
  AnimateBallAndFielders(s);
  double dest = s.FielderCurrentLeft[6] - start;
  // A destination equal to the start would make the comparison below hold without any dive.
  ASSERT_NE(dest, 0);
  // Half pace for 70% of the steps, 2.6 times after: past the destination.
  double n = s.AnimationStepCount, share = 0;
  for (int k = 1; k <= static_cast<int>(n); ++k) share += k / n < 0.7 ? 0.5 : 2.6;
  EXPECT_NEAR(s.fielder[6].left - start, dest * share / n, 1e-6);
  // For a large count the share tends to 0.7 * 0.5 + 0.3 * 2.6 = 1.13, so a destination 1000 units
  // away ends in a run of about 1130.
  EXPECT_GT(share / n, 1.1);
}

TEST_F(BallAnimationTest, StepCountsFollowTheSpeedAndTheSmallDiamondAndAZeroCountDrawsNoStep) {
  struct Case {
    int speed, diamond;
    bool compat, sound;
    double factor;
  };
  // Speed 100 alone would give a factor of 1, so the 0.512 in the last case comes from its three
  // switches together.
  const Case cases[] = {{0, 0, false, false, 0.7}, {200, 0, false, false, 1.3}, {100, 1, true, true, 0.512}};
  for (const Case& c : cases) {
    FieldStage s = Stage(Facts("FO", 8, 8));
    s.VideoSpeed = c.speed;
    s.DiamondDisplayMode = c.diamond;
    s.CompatibilityModeOn = c.compat;
    s.SoundEffectsOn = c.sound;
    AnimateBallAndFielders(s);
    // The tiny addition keeps a product that lands just under a whole number from being floored
    // one too low.
    EXPECT_EQ(s.AnimationStepCount, std::floor(100 * c.factor * s.FieldScaleY + 1e-9)) << c.speed;
  }
  FieldStage tiny = Stage(Facts("FOE", 8, 8));
  // At this scale even 100 base steps come to less than one and floor to zero, so the animation
  // must cope with an empty step loop.
  tiny.FieldScaleY = 0.01;
  AnimateBallAndFielders(tiny);
  EXPECT_EQ(tiny.AnimationStepCount, 0);
  EXPECT_EQ(tiny.frames.size(), 5u);  // only the error flash after the loop
  EXPECT_TRUE(tiny.frames.back().ballRed);
}

TEST_F(BallAnimationTest, TheBallNeverGoesPastThePicturesRightEdge) {
  FieldStage s = Stage(Facts("FO", 9, 90));
  // Far beyond the 14400 width of the picture, so the limit of 14300 has to hold the ball back.
  s.ZoneLeft[90] = 20000;
  AnimateBallAndFielders(s);
  for (const StageFrame& f : s.frames) EXPECT_LE(f.ball.left, 14400 - 100);
}

TEST_F(BallAnimationTest, ALineOutSendsTheRunnersBack) {
  PlayFacts f = Facts("LO", 4, 4);
  f.RunnerAtPlayStart = {0, 21, 0, 0, 0};
  FieldStage s = Stage(f);
  // Moved off the bag before the call, so that ending on first proves he was brought back.
  s.runner[1].left = 8000;  // off with the pitch
  AnimateBallAndFielders(s);
  EXPECT_NEAR(s.runner[1].left, s.BaseScreenLeft[1], 1e-6);
}

}  // namespace
}  // namespace bb::test
