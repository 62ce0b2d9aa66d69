/*
 * Drives AnimateRunners over a hand-built stage and judges it by the frames it draws and by where
 * the ball, runners and batter end up. The fixture lays the screen out first, because the stage
 * takes its positions from that model. A test then sets a play's facts and one line code, and
 * adjusts the stage before the animation changes it in place. Where a line should lead is asked of
 * CompleteRunnerLinePoints, which gives the end points without the frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/animation/field_animations.h"
#include "game/animation/field_stage.h"
#include "game/animation/runner_line_points.h"
#include "game/animation/stage_test_tools.h"
#include "game/animation/stage_tools.h"

namespace bb::test {
namespace {

class RunnerAnimationTest : public ::testing::Test {
 protected:
  RunnerAnimationTest() { LayOutScreen(m); }
  static PlayFacts Facts(const char* result, int fielder = 0) {
    PlayFacts f;
    f.PlayResult = result;
    f.BallFielder = fielder;
    f.LineCount = 5;
    return f;
  }
  // MakeStage sets AnimatedLine to 1, so the code goes into place 1 to belong to the line being
  // animated.
  FieldStage Stage(const PlayFacts& f, int code) {
    FieldStage s = MakeStage(m, rng, f);
    s.LineAnimationCode[1] = code;
    return s;
  }
  GameScreenModel m;
  // Stages keep a pointer to this generator, so all stages of one test, copies included, draw from
  // a single sequence. Reordering cases can change later draws.
  RandomSource rng{5};
};

TEST_F(RunnerAnimationTest, AnIntentionalWalkOrInterferenceMovesNobody) {
  for (const char* r : {"IBB", "CATCHERINT"}) {
    FieldStage s = Stage(Facts(r), 13);
    AnimateRunners(s);
    EXPECT_TRUE(s.frames.empty()) << r;
  }
}

TEST_F(RunnerAnimationTest, StepCountsNeverFallBelowSeven) {
  struct Case {
    int code, speed, diamond;
    bool compat, sound;
    std::size_t frames;
  };
  // 106: 50 x 0.4 = 20; line 13: 60; a throw to a fielder already there: 15; all
  // held to 15..300, then the settings; a throw draws two frames a step and four after.
  const Case cases[] = {{106, 80, 0, false, false, 18}, {106, 0, 0, true, true, 11}, {13, 80, 0, false, false, 56},
                        {13, 200, 0, false, false, 78}, {404, 0, 1, true, true, 7 * 2 + 4}};
  for (const Case& c : cases) {
    FieldStage s = Stage(Facts("FO"), c.code);
    s.VideoSpeed = c.speed;
    s.DiamondDisplayMode = c.diamond;
    s.CompatibilityModeOn = c.compat;
    s.SoundEffectsOn = c.sound;
    // Puts the ball where the throw of code 404 ends, so distance adds nothing to its step count.
    // That case then shows the floor: 7 steps of two frames and four after make 18.
    s.ball.left = s.fielder[4].left - s.MarkerInsetLeft - 10;
    s.ball.top = s.fielder[4].top - s.MarkerInsetTop - 10;
    AnimateRunners(s);
    EXPECT_EQ(s.frames.size(), c.frames) << c.code << " " << c.speed;
  }
}

TEST_F(RunnerAnimationTest, AThrowToABaseGoesThereAndAWildOneLandsWide) {
  struct Case {
    int fielder;
    bool error;
    int code;
    double minDx, maxDx, minDy, maxDy;
  };
  // The bounds are offsets in twips from the clean target, so a throw without an error must hit it
  // exactly. Codes 101 and 103 miss sideways by 500 to 1000, to the left when fielder 4 throws to
  // third; 102 and 104 miss downward by 400 to 800.
  const Case cases[] = {{6, false, 101, 0, 0, 0, 0},       {6, true, 101, 500, 1000, 0, 0},  {5, true, 103, 500, 1000, 0, 0},
                        {4, true, 103, -1000, -500, 0, 0}, {8, true, 102, 0, 0, 400, 800},   {6, true, 104, 0, 0, 400, 800}};
  for (const Case& c : cases) {
    PlayFacts f = Facts("GB", c.fielder);
    f.FieldingErrorFlag = c.error;
    FieldStage s = Stage(f, c.code);
    s.LastThrowLineCode = c.code;
    s.ball.left = s.fielder[Ix(c.fielder)].left;
    s.ball.top = s.fielder[Ix(c.fielder)].top;
    // Copied before the points are completed, so the animation starts from a stage that call has
    // not touched.
    FieldStage glide = s;
    RunnerLinePoints p = CompleteRunnerLinePoints(s, c.code);
    double targetLeft, targetTop;
    if (c.code == 104) {
      targetLeft = s.fielder[2].left + s.fielder[2].width / 2;
      targetTop = s.fielder[2].top;
    } else {
      targetLeft = s.BaseScreenLeft[Ix(c.code - 100)] - 20;
      targetTop = s.BaseScreenTop[Ix(c.code - 100)];
    }
    ASSERT_TRUE(p.ballTarget);
    EXPECT_GE(p.ballLeft - targetLeft, c.minDx) << c.code << " " << c.fielder;
    EXPECT_LE(p.ballLeft - targetLeft, c.maxDx) << c.code << " " << c.fielder;
    EXPECT_GE(p.ballTop - targetTop, c.minDy) << c.code << " " << c.fielder;
    EXPECT_LE(p.ballTop - targetTop, c.maxDy) << c.code << " " << c.fielder;
    // The glide's last steps put the ball on its target's left.
    AnimateRunners(glide);
    EXPECT_EQ(glide.ball.left, glide.frames.back().ball.left);
    // The copy shares the generator, so a wild throw may miss by another amount here; just the
    // clean target is known beforehand.
    if (!c.error) {
      EXPECT_EQ(glide.ball.left, targetLeft);
    }
  }
}

TEST_F(RunnerAnimationTest, OnAForceGrounderOnlyForcedRunnersMove) {
  struct Case {
    std::array<int, 5> onBase;
    bool firstMoves, secondMoves;
  };
  // With first base empty the runner on second is not forced and stays; with both bases taken the
  // batter forces both.
  const Case cases[] = {{{0, 0, 12, 0, 0}, false, false}, {{0, 11, 12, 0, 0}, true, true}};
  for (const Case& c : cases) {
    PlayFacts f = Facts("GB", 6);
    f.RunnerAtPlayStart = c.onBase;
    f.RunnerOnBase = c.onBase;
    f.BasesOccupied = c.onBase[1] > 0 ? Bases{1, 2} : Bases{2};
    f.BasesAtPlayStart = f.BasesOccupied;
    FieldStage s = Stage(f, 102);
    double first = s.runner[1].left, second = s.runner[2].left;
    AnimateRunners(s);
    EXPECT_EQ(s.runner[1].left != first, c.firstMoves);
    EXPECT_EQ(s.runner[2].left != second, c.secondMoves);
  }
}

TEST_F(RunnerAnimationTest, AFastRunnerStopsOnHisPointAndAStraightRunReachesItAtOnce) {
  PlayFacts f = Facts("FO", 8);
  f.RunnerAtPlayStart = {0, 0, 12, 0, 0};
  f.RunnerDestination = {0, 0, 3, 0, 0};
  f.ClosePlayRunner = 2;
  f.ClosePlayMargin = "EASY";
  f.RunnerSafe = "Y";
  FieldStage s = Stage(f, 127);
  AnimateRunners(s);
  EXPECT_EQ(s.runner[2].left, s.BaseScreenLeft[3]);
  EXPECT_EQ(s.runner[2].top, s.BaseScreenTop[3]);
  // Straight up the line: the same left as his start, put on the point at once.
  PlayFacts g = Facts("FO", 8);
  g.RunnerAtPlayStart = {0, 11, 0, 0, 0};
  FieldStage t = Stage(g, 127);
  // The point has the runner's own left, so there is no sideways distance to divide into steps.
  // The first frame must already show the top of 3000.
  t.LineRunnerLeft[1][1] = t.runner[1].left;
  t.LineRunnerTop[1][1] = 3000;
  AnimateRunners(t);
  ASSERT_FALSE(t.frames.empty());
  EXPECT_EQ(t.frames[0].runners[1].top, 3000);
}

TEST_F(RunnerAnimationTest, TheBatterRunsThroughFirstOnAGrounderAndRoundsItOnASingle) {
  PlayFacts gb = Facts("GB", 6);
  gb.PriorResultCode = "GB";
  FieldStage s = Stage(gb, 101);
  AnimateRunners(s);
  EXPECT_EQ(s.BatterRanThroughFirst, 1);
  EXPECT_GT(s.batter[2].left, s.BaseScreenLeft[1] - 300);  // past the bag into foul ground
  PlayFacts single = Facts("S", 8);
  FieldStage t = Stage(single, 13);
  AnimateRunners(t);
  EXPECT_EQ(t.BatterRoundedFirst, 1);
  EXPECT_LT(t.batter[2].top, t.BaseScreenTop[1] + 200);
}

TEST_F(RunnerAnimationTest, APhotoModeFielderCoveringABaseStandsBesideIt) {
  PlayFacts f = Facts("GB", 6);
  FieldStage s = Stage(f, 341);  // the second baseman covers first
  s.ChalkboardIconMode = 2;
  s.PhotoWidth = 100;
  RunnerLinePoints p = CompleteRunnerLinePoints(s, 341);
  // The fielder stands clear of the bag by his marker's width and 50 more, which is half the
  // PhotoWidth of 100 set above.
  EXPECT_EQ(p.fielderLeft[4], s.BaseScreenLeft[1] - s.fielder[4].markerWidth - 50);
}

}  // namespace
}  // namespace bb::test
