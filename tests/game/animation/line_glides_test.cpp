#include "game/animation/line_glides.h"

#include <gtest/gtest.h>

#include "game/animation/animation_families.h"
#include "game/animation/family_test_tools.h"

namespace bb::test {
namespace {

class LineGlidesTest : public ::testing::Test, public FamilyStage {};

TEST_F(LineGlidesTest, AHomeRunTrotTakesItsStepsPerBaseLineWithTheFieldersStill) {
  PlayFacts f = FamilyFacts("HR", 8, 8);
  f.RunnerAtPlayStart[3] = 13;
  FieldStage s = Make(f);
  s.VideoSpeed = 100;
  const int steps = GlideStepCount(s);
  EXPECT_EQ(steps, static_cast<int>(75 * s.FieldScaleY));
  s.LineRunnerLeft[1][3] = s.BaseScreenLeft[4];
  s.LineRunnerTop[1][3] = s.BaseScreenTop[4];
  s.LineBatterLeft[1] = s.BaseScreenLeft[2];
  s.LineBatterTop[1] = s.BaseScreenTop[2];
  s.LineFielderLeft[1][6] = 100;  // a fielder's point is ignored on a trot
  s.LineFielderTop[1][6] = 100;
  const double shortstop = s.fielder[6].left;
  GlideToLinePositions(s);
  EXPECT_EQ(static_cast<int>(s.frames.size()), steps);
  EXPECT_EQ(s.fielder[6].left, shortstop);
  EXPECT_TRUE(s.runner[3].visible);  // nobody leaves the field on a trot
  EXPECT_NEAR(s.runner[3].left, s.BaseScreenLeft[4], 11);
  EXPECT_NEAR(s.batter[2].top, s.BaseScreenTop[2], 1);
}

TEST_F(LineGlidesTest, AnotherPlaysRunnerGlidingHomeLeavesTheFieldAndAStillGlideDrawsNothing) {
  PlayFacts f = FamilyFacts("S", 8, 8);
  f.RunnerAtPlayStart[3] = 13;
  FieldStage s = Make(f);
  EXPECT_EQ(GlideStepCount(s), static_cast<int>(55 * (1 + 0.003 * (80 - 100)) * s.FieldScaleY));
  s.LineRunnerLeft[1][3] = s.BaseScreenLeft[4];
  s.LineRunnerTop[1][3] = s.BaseScreenTop[4];
  GlideToLinePositions(s);
  EXPECT_FALSE(s.runner[3].visible);
  EXPECT_FALSE(s.frames.back().runners[3].visible);

  FieldStage still = Make(FamilyFacts("S", 8, 8));
  GlideToLinePositions(still);
  EXPECT_TRUE(still.frames.empty());
  FieldStage interference = Make(FamilyFacts("CATCHERINT", 2, 2));
  interference.LineBatterLeft[1] = interference.BaseScreenLeft[1];
  interference.LineBatterTop[1] = interference.BaseScreenTop[1];
  GlideToLinePositions(interference);
  EXPECT_TRUE(interference.frames.empty());
}

TEST_F(LineGlidesTest, ABobbleLastsByTheKindOfBallAndIsNotKeptForTheReplay) {
  struct Case {
    const char* result;
    bool error;
    int low, high;
  };
  const Case cases[] = {{"GB", false, 5, 7}, {"GB", true, 3, 4}, {"FO", false, 11, 11}, {"FO", true, 7, 7}};
  for (const Case& c : cases) {
    int lo = 99, hi = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
      PlayFacts f = FamilyFacts(c.result, 6, 6);
      f.FieldingErrorFlag = c.error;
      FieldStage s = Make(f, seed);
      const double x0 = s.fielder[6].left, y0 = s.fielder[6].top, a = 0.3 * s.fielder[1].height;
      AnimateFielderBobble(s, 6);
      const int n = static_cast<int>(s.frames.size());
      lo = std::min(lo, n);
      hi = std::max(hi, n);
      EXPECT_TRUE(s.replayFrames.empty());
      for (const StageFrame& fr : s.frames) {
        EXPECT_EQ(fr.delayMs, 100);
        EXPECT_LE(std::abs(fr.fielders[6].left - x0), a + 0.01);
        EXPECT_LE(std::abs(fr.fielders[6].top - y0), a + 0.01);
        EXPECT_FALSE(fr.shadow.visible);
      }
      if (n == 11) EXPECT_EQ(s.fielder[6].left, x0);
      EXPECT_TRUE(s.shadow.visible);
    }
    EXPECT_EQ(lo, c.low) << c.result << c.error;
    EXPECT_EQ(hi, c.high) << c.result << c.error;
  }
}

TEST_F(LineGlidesTest, ALooseBallToThirdDriftsLeftAndItsShadowKeepsToItsGroundLine) {
  for (int base : {2, 3, 4}) {
    FieldStage s = Make(FamilyFacts("GB", 6, 6));
    s.ball.left = s.shadow.left = 7000;
    s.ball.top = s.shadow.top = 5000;
    AnimateLooseBall(s, base);
    const int steps = static_cast<int>(s.frames.size()) / 2;
    EXPECT_GE(steps, 11);
    EXPECT_LE(steps, 15);
    EXPECT_EQ(s.ball.top, 5000 + 25 * steps);
    EXPECT_EQ(s.ball.left, base == 3 ? 7000 - 30 * steps : 7000);
    EXPECT_EQ(s.shadow.top, 5000);
    EXPECT_EQ(s.shadow.left, s.ball.left);
    EXPECT_TRUE(s.frames.back().ballRed);
  }
}

TEST_F(LineGlidesTest, AMoundVisitAlwaysBringsTheCatcherBack) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    FieldStage s = Make(FamilyFacts("BALL", 0, 0), seed);
    const double left = s.fielder[2].left, top = s.fielder[2].top;
    AnimateMoundVisit(s);
    ASSERT_EQ(s.frames.size(), 60u);
    // At the mound, just below the pitcher.
    EXPECT_FLOAT_EQ(s.frames[29].fielders[2].top, static_cast<float>(s.fielder[1].top + 1.2 * s.fielder[1].height));
    EXPECT_GE(s.frames[29].delayMs, 1001 + FrameDelayMs(s));
    EXPECT_EQ(s.fielder[2].left, left);
    EXPECT_EQ(s.fielder[2].top, top);
  }
}

TEST_F(LineGlidesTest, EjectedPlayersJostleThenWalkOffAndNothingMovesWithoutAnEjection) {
  PlayFacts f = FamilyFacts("HBP", 0, 0);
  f.PitcherEjected = 1;
  f.LineCount = 1;
  f.LineEjectionMarker[1] = 100;
  FieldStage s = Make(f);
  WalkEjectedPlayersOff(s, 1);
  ASSERT_GT(s.frames.size(), 25u);
  for (int k = 0; k < 25; ++k) EXPECT_EQ(s.frames[Ix(k)].delayMs, 100);
  // The pitcher (fielding, home side) walks off right; the batter (visitors) left.
  EXPECT_GT(s.fielder[1].left, s.ParkWidth);
  EXPECT_LT(s.batter[2].left, 0);
  FieldStage calm = Make(FamilyFacts("HBP", 0, 0));
  WalkEjectedPlayersOff(calm, 1);
  EXPECT_TRUE(calm.frames.empty());
}

}  // namespace
}  // namespace bb::test
