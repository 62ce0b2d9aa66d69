#include "game/animation/line_glides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/lines/play_lines.h"
#include "game/animation/animation_families.h"
#include "game/animation/family_test_tools.h"
#include "game/animation/field_animations.h"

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

// A grand slam as the handlers leave it: the ball on line 1, the call on line 2 and
// the batter's bases on lines 3..5, every trot line a glide, and on each line only
// the last runner point written.
PlayFacts GrandSlam() {
  PlayFacts f = FamilyFacts("HR", 8, 8);
  f.HomeRunDistance = 420;
  f.LineCount = 5;
  f.HomeRunLine = 2;
  f.LineAnimationCode[1] = 2;
  for (int r = 1; r <= 3; ++r) {
    f.RunnerAtPlayStart[Ix(r)] = 10 + r;
    f.RunnerDestination[Ix(r)] = 4;
  }
  for (int line = 2; line <= 5; ++line) f.LineAnimationCode[Ix(line)] = 199;
  for (int k = 1; k <= 3; ++k) {
    f.LineBatterLeft[Ix(2 + k)] = BaseScreenLeft(k + 1);
    f.LineBatterTop[Ix(2 + k)] = BaseScreenTop(k + 1);
  }
  // The call's line carries the ball's spot in the stands, no base of the batter's.
  f.LineBatterLeft[2] = BaseScreenLeft(2);
  f.LineBatterTop[2] = BaseScreenTop(2) - 2500;
  const int kept[] = {0, 0, 3, 3, 4};  // the base of the one point each line keeps
  for (int line = 2; line <= 4; ++line) {
    f.LineRunnerLeft[Ix(line)] = BaseScreenLeft(kept[line]);
    f.LineRunnerTop[Ix(line)] = BaseScreenTop(kept[line]);
  }
  return f;
}

TEST_F(LineGlidesTest, AGrandSlamTrotBringsEveryRunnerHomeInOrderEachOnASpotOfHisOwn) {
  FieldStage s = Make(GrandSlam());
  // The plate where the handlers' points were laid; the ball's flight then takes
  // the catcher's spot as home plate.
  const double hl = s.BaseScreenLeft[4], ht = s.BaseScreenTop[4];
  s.CatcherSpotLeft = s.fielder[2].left;
  s.CatcherSpotTop = s.fielder[2].top - 200;
  for (int line = 1; line <= 5; ++line) TakeLinePoints(s, line);
  LayHomeRunTrot(s);
  AnimateBallAndFielders(s);
  const std::size_t trotStart = s.frames.size();
  const StageSprite batterAfterTheBall = s.batter[2];
  for (int line = 2; line <= 5; ++line) {
    s.AnimatedLine = line;
    GlideToLinePositions(s);
  }
  // Every trot line moves someone: four glides of full length.
  ASSERT_EQ(s.frames.size() - trotStart, static_cast<std::size_t>(4 * GlideStepCount(s)));
  struct Figure {
    const char* who;
    int runner;  // the base he began on, 0 the batter
    double left, top;
  };
  const Figure figures[] = {{"from third", 3, hl + 450, ht + 450},
                            {"from second", 2, hl + 200, ht + 200},
                            {"from first", 1, hl + 50, ht + 50},
                            {"the batter", 0, hl, ht}};
  auto place = [](const StageFrame& fr, int runner) { return runner > 0 ? fr.runners[Ix(runner)] : fr.batters[2]; };
  const std::size_t steps = static_cast<std::size_t>(GlideStepCount(s));
  std::array<std::size_t, 4> arrived{};
  arrived.fill(SIZE_MAX);
  for (std::size_t k = trotStart; k < s.frames.size(); ++k) {
    // Where each trot line ends, everyone stands on a spot of his own (paths may
    // cross while they glide).
    const bool lineEnd = (k - trotStart + 1) % steps == 0;
    for (int a = 0; a < 4; ++a) {
      const SpritePlace at = place(s.frames[k], figures[a].runner);
      EXPECT_TRUE(at.visible) << figures[a].who;
      if (arrived[Ix(a)] == SIZE_MAX && std::abs(at.left - figures[a].left) < 11 && std::abs(at.top - figures[a].top) < 11)
        arrived[Ix(a)] = k;
      for (int b = a + 1; b < 4 && lineEnd; ++b) {
        const SpritePlace other = place(s.frames[k], figures[b].runner);
        EXPECT_GT(std::hypot(at.left - other.left, at.top - other.top), 40)
            << figures[a].who << " and " << figures[b].who << " at the end of trot line " << (k - trotStart + 1) / steps;
      }
    }
  }
  for (int a = 0; a < 4; ++a) ASSERT_NE(arrived[Ix(a)], SIZE_MAX) << figures[a].who << " never reached the plate";
  EXPECT_LE(arrived[0], arrived[1]);
  EXPECT_LT(arrived[1], arrived[2]);
  EXPECT_LT(arrived[2], arrived[3]);
  // The batter starts his trot on the line after the call.
  const std::size_t firstLineEnd = trotStart + steps - 1;
  EXPECT_EQ(s.frames[firstLineEnd].batters[2].left, static_cast<float>(batterAfterTheBall.left));
  EXPECT_EQ(s.frames[firstLineEnd].batters[2].top, static_cast<float>(batterAfterTheBall.top));
  // The runner from first stands on third when the batter reaches second.
  const std::size_t secondLineEnd = trotStart + 2 * steps - 1;
  EXPECT_NEAR(s.frames[secondLineEnd].runners[1].left, s.BaseScreenLeft[3], 11);
  EXPECT_NEAR(s.frames[secondLineEnd].batters[2].left, s.BaseScreenLeft[2], 11);

  // On the host of an internet game they all end on the plate itself; a home run
  // with the bases empty lays out no runner.
  PlayFacts host = GrandSlam();
  host.InternetHost = true;
  FieldStage h = Make(host);
  LayHomeRunTrot(h);
  for (int r = 1; r <= 3; ++r) {
    const int line = r == 1 ? 4 : 3;
    EXPECT_EQ(h.LineRunnerLeft[Ix(line)][Ix(r)], hl) << r;
    EXPECT_EQ(h.LineRunnerTop[Ix(line)][Ix(r)], ht) << r;
  }
  PlayFacts solo = GrandSlam();
  solo.RunnerAtPlayStart = {};
  FieldStage alone = Make(solo);
  for (int line = 1; line <= 5; ++line) TakeLinePoints(alone, line);
  LayHomeRunTrot(alone);
  for (int line = 2; line <= 5; ++line)
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(alone.LineRunnerLeft[Ix(line)][Ix(r)], 0) << line << r;
  EXPECT_EQ(alone.LineBatterLeft[5], hl);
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
      if (n == 11) { EXPECT_EQ(s.fielder[6].left, x0); }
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
