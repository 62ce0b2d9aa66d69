/*
 * Checks where ApplyAirBallAndHitRules sends the ball and the fielders for fly outs, fouls,
 * pop-ups, line outs, singles, doubles and home runs. Each test builds play facts, turns them into
 * a stage, runs the rules once and reads the result off that stage; no frames are drawn. Many
 * rules draw random numbers, so tests run over a range of seeds and assert bounds that must hold
 * for each one. Positions are screen coordinates, so a smaller top is higher on the picture and
 * deeper in the field.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/animation/air_ball_rules.h"
#include "game/animation/animation_families.h"
#include "game/animation/family_test_tools.h"

namespace bb::test {
namespace {

class AirBallRulesTest : public ::testing::Test, public FamilyStage {
 protected:
  // The rules are called directly here, so the family has to be put on the stage by hand before
  // they run. Tests that loop pass their own seed; the others share seed 7.
  FieldStage Family(const char* family, PlayFacts f, unsigned seed = 7) {
    FieldStage s = Make(f, seed);
    s.AnimationFamily = family;
    return s;
  }
};

TEST_F(AirBallRulesTest, ADeepFlyOutIsCaughtAtTheFootOfItsZonesFence) {
  PlayFacts f = FamilyFacts("FO", 8, 8);
  f.HitDepth = "L+";
  for (unsigned seed = 1; seed <= 30; ++seed) {
    FieldStage s = Family("FO", f, seed);
    ApplyAirBallAndHitRules(s);
    EXPECT_EQ(s.BallTargetLeft, s.FenceBottomLeft[8]);
    // The catch is 100 scaled units below the foot of the fence, on the field side of it. The
    // fielder's offset of 120 up and left of the ball is not scaled.
    EXPECT_DOUBLE_EQ(s.BallTargetTop, s.FenceBottomTop[8] + 100 * s.FieldScaleY);
    EXPECT_DOUBLE_EQ(s.FielderCurrentLeft[8], s.BallTargetLeft - 120);
    EXPECT_DOUBLE_EQ(s.FielderCurrentTop[8], s.BallTargetTop - 120);
  }
}

TEST_F(AirBallRulesTest, AFoulFlyToLeftEndsInTheStandsOrOverTheFenceWhenDeep) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    PlayFacts f = FamilyFacts("FOUL", 7, 70);
    f.FoulKind = "FO";
    f.HitDepth = "M";
    FieldStage s = Family("FO", f, seed);
    ApplyAirBallAndHitRules(s);
    EXPECT_GE(s.BallTargetLeft, s.GrandstandLeft[7] - 1900) << seed;
    EXPECT_LE(s.BallTargetLeft, s.GrandstandLeft[7] - 401) << seed;
    f.HitDepth = "L+";
    // A second stage is built because the depth changed. The medium foul is measured from the
    // grandstand of zone 7, the deep one from the fence of zone 70.
    FieldStage deep = Family("FO", f, seed);
    ApplyAirBallAndHitRules(deep);
    EXPECT_GE(deep.BallTargetLeft, deep.FenceBottomLeft[70] - 700) << seed;
    EXPECT_LE(deep.BallTargetLeft, deep.FenceBottomLeft[70] - 201) << seed;
    EXPECT_LT(deep.BallTargetTop, deep.FenceBottomTop[70]) << seed;
    // The ball lands beyond the fence, but the fielder stops level with its foot.
    EXPECT_EQ(deep.FielderCurrentTop[7], deep.FenceBottomTop[70]) << seed;
  }
}

TEST_F(AirBallRulesTest, PopUpsFoulTipsAndBallsOffTheCatcherTakeTheirStepRanges) {
  struct Case {
    const char* result;
    const char* foulKind;
    int low, high;
  };
  // The bounds are compared for equality below, so both ends must turn up within the 300 seeds.
  // The widest range, 112 to 137, has 26 values.
  const Case cases[] = {{"PO", "", 112, 137}, {"FOUL", "TIP", 9, 18}, {"CATCHER-DINGED", "TIP", 7, 12}};
  for (const Case& c : cases) {
    int lo = 1000, hi = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
      PlayFacts f = FamilyFacts(c.result, 2, 2);
      f.FoulKind = c.foulKind;
      FieldStage s = Family("PO", f, seed);
      s.FieldScaleY = 1;  // steps at scale 1
      ApplyAirBallAndHitRules(s);
      lo = std::min(lo, static_cast<int>(s.AnimationStepCount));
      hi = std::max(hi, static_cast<int>(s.AnimationStepCount));
    }
    EXPECT_EQ(lo, c.low) << c.result;
    EXPECT_EQ(hi, c.high) << c.result;
  }
}

TEST_F(AirBallRulesTest, ABloopSingleSendsTheMiddleInfielderOutAndAGrounderSingleMakesADive) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    PlayFacts bloop = FamilyFacts("S", 7, 78);
    bloop.BattedBallType = "BLOOP";
    FieldStage s = Family("S", bloop, seed);
    ApplyAirBallAndHitRules(s);
    // The bloop belongs to fielder 7, yet the shortstop must run out too: at least half a percent
    // of the park height above his zone, with one unit of slack. For a height of 8000 that is 40
    // units.
    EXPECT_LT(s.FielderCurrentTop[6], s.ZoneTop[6] - 0.5 * 0.01 * s.ParkHeight + 1);
    EXPECT_EQ(s.BallFlightMode, "MIX");
    EXPECT_EQ(s.ChaseZone, 78);

    PlayFacts grounder = FamilyFacts("S", 6, 6);
    grounder.BattedBallType = "GROUNDER";
    FieldStage g = Family("S", grounder, seed);
    // Read before the rules run, so that the last check can tell that he left his starting place.
    const double home = g.fielder[6].left;
    ApplyAirBallAndHitRules(g);
    EXPECT_EQ(g.BallFlightMode, "GB");
    // The shortstop ends at the ball's target less 80: the dive's halfway point was
    // set first, then the last rule puts him on the ball.
    EXPECT_DOUBLE_EQ(g.FielderCurrentLeft[6], g.BallTargetLeft - 80);
    EXPECT_NE(home, g.FielderCurrentLeft[6]);
    // The first baseman goes to his bag.
    EXPECT_EQ(g.FielderCurrentTop[3], g.BaseScreenTop[1]);
  }
}

TEST_F(AirBallRulesTest, AHomeRunClearingTheFenceByFarLeavesTheFielderShortOfIt) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    PlayFacts f = FamilyFacts("HR", 8, 8);
    f.HomeRunDistance = f.FenceDistances[3] + 90;
    FieldStage s = Family("HR", f, seed);
    ApplyAirBallAndHitRules(s);
    const double foot = s.FenceBottomTop[8], sy = s.FieldScaleY;
    EXPECT_GE(s.FielderCurrentTop[8], foot + 100 * sy + 1) << seed;
    EXPECT_LE(s.FielderCurrentTop[8], foot + 100 * sy + 100) << seed;
    // 15 twips further beyond the fence top for every foot.
    EXPECT_NEAR(s.BallTargetTop, s.FenceTopTop[8] - 15 * 90 - 250 * sy, 250 * sy + 1) << seed;
    f.HomeRunDistance = f.FenceDistances[3] + 10;
    FieldStage near = Family("HR", f, seed);
    ApplyAirBallAndHitRules(near);
    EXPECT_LE(near.FielderCurrentTop[8], foot + 100) << seed;
  }
}

TEST_F(AirBallRulesTest, AboutOneHomeRunInThreeIsALowLiner) {
  int liners = 0;
  const int n = 3000;
  for (unsigned seed = 1; seed <= n; ++seed) {
    PlayFacts f = FamilyFacts("HR", 9, 9);
    f.HomeRunDistance = 400;
    FieldStage s = Family("HR", f, seed);
    ApplyAirBallAndHitRules(s);
    EXPECT_EQ(s.BallFlightMode, "AIR");
    // A count of 52 steps is how the test recognises a liner; the low arc is then checked on those
    // alone.
    if (s.AnimationStepCount == 52) {
      ++liners;
      EXPECT_GE(s.BallArcHeight, -850);
      EXPECT_LE(s.BallArcHeight, -501);
    }
  }
  // With 3000 seeds this accepts 910 to 1090 liners. A much smaller n would need a wider
  // tolerance, since the share would scatter more.
  EXPECT_NEAR(static_cast<double>(liners) / n, 1.0 / 3, 0.03);
}

TEST_F(AirBallRulesTest, ALinerDoubleToAnInfieldSpotEndsAtTheFenceOfItsChaseZone) {
  PlayFacts f = FamilyFacts("D", 6, 6);
  f.BallFlightKind = "LINEDRIVE";
  for (unsigned seed = 1; seed <= 20; ++seed) {
    FieldStage s = Family("D", f, seed);
    // A planted value shows which fence was used: the facts name zone 6, but the target must come
    // from zone 78. The rules also rewrite the ball's fielder from 6 to 7.
    s.FenceBottomTop[78] = 1100;
    ApplyAirBallAndHitRules(s);
    EXPECT_EQ(s.ChaseZone, 78);
    EXPECT_EQ(s.facts.BallFielder, 7);
    EXPECT_EQ(s.BallTargetTop, 1100);
  }
}

TEST_F(AirBallRulesTest, ALineDriveIsNeverCaughtBeyondTheFenceAndTwoOutsSendTheRunners) {
  PlayFacts f = FamilyFacts("LO", 8, 8);
  f.OutsAtPlayStart = 2;
  // Indexed by base, with slot 0 unused: runner 11 is on first, 13 on third, and a zero means an
  // empty base.
  f.RunnerAtPlayStart = {0, 11, 0, 13, 0};
  FieldStage s = Family("LO", f);
  s.ZoneTop[8] = 100;  // a zone drawn beyond the fence
  ApplyAirBallAndHitRules(s);
  EXPECT_EQ(s.AnimationStepCount, 60);
  EXPECT_GE(s.BallTargetTop + 250 * s.FieldScaleY, s.FenceBottomTop[8]);
  // Weights 0.7 and 1.3 over 2 put a runner 65 percent of the way to the next base. Base 4 is
  // home, and the empty second base keeps a target of 0.
  EXPECT_DOUBLE_EQ(s.LineRunnerLeft[1][1], (0.7 * s.BaseScreenLeft[1] + 1.3 * s.BaseScreenLeft[2]) / 2);
  EXPECT_DOUBLE_EQ(s.LineRunnerTop[1][3], (0.7 * s.BaseScreenTop[3] + 1.3 * s.BaseScreenTop[4]) / 2);
  EXPECT_EQ(s.LineRunnerLeft[1][2], 0);
}

}  // namespace
}  // namespace bb::test
