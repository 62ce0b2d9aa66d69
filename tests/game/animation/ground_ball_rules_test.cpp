/*
 * Applies the ground ball rules to a stage built from play facts and checks what they leave on it:
 * the step count, the spot where the ball ends and the fielder sent to cover second. Each test
 * fills in facts, makes the stage, adjusts its fields if the case needs it, then runs the rules
 * and reads the stage back. Where the result depends on random draws, a test runs many seeds and
 * checks the limits.
 */
#include <gtest/gtest.h>

#include "game/animation/animation_families.h"
#include "game/animation/family_test_tools.h"

namespace bb::test {
namespace {

class GroundBallRulesTest : public ::testing::Test, public FamilyStage {
 protected:
  // The family is set after Make, so it can differ from the play result in the facts, as when a
  // FOUL play runs through the GB rules.
  FieldStage Family(const char* family, const PlayFacts& f, unsigned seed = 7) {
    FieldStage s = Make(f, seed);
    s.AnimationFamily = family;
    return s;
  }
  // How far from the plate toward the mound the ball stopped (0 the plate, 1 the mound).
  static double Travel(const FieldStage& s) {
    // Tops grow down the screen, so both differences are negative for a ball in front of the plate
    // and the quotient is positive: plate 7000, mound 6000 and ball 6700 give 0.3.
    return (s.BallTargetTop - s.BaseScreenTop[4]) / (s.ZoneTop[1] - s.BaseScreenTop[4]);
  }
};

TEST_F(GroundBallRulesTest, StepsByDepthAndByTheBallBackToThePitcherOrInFrontOfThePlate) {
  struct Case {
    const char* depth;
    int fielder, location;
    double steps;
  };
  const Case cases[] = {{"M", 6, 6, 50}, {"S", 6, 6, 60}, {"L", 6, 6, 40}, {"L+", 4, 4, 40}, {"M", 1, 1, 30}, {"M", 2, 2, 20}};
  for (const Case& c : cases) {
    PlayFacts f = FamilyFacts("GB", c.fielder, c.location);
    f.GrounderDepth = c.depth;
    FieldStage s = Family("GB", f);
    ApplyGroundBallRules(s);
    EXPECT_DOUBLE_EQ(s.AnimationStepCount, c.steps) << c.depth << " " << c.location;
  }
  PlayFacts foul = FamilyFacts("FOUL", 5, 50);
  FieldStage s = Family("GB", foul);
  ApplyGroundBallRules(s);
  EXPECT_DOUBLE_EQ(s.AnimationStepCount, 65);
}

TEST_F(GroundBallRulesTest, ASlowRollerToThirdIsMetASixthOfTheWayIn) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    PlayFacts f = FamilyFacts("GB", 5, 5);
    f.GrounderDepth = "S";
    FieldStage s = Family("GB", f, seed);
    ApplyGroundBallRules(s);
    const double sy = s.FieldScaleY;
    // Top and left use different weights: a sixth of the way from zone 5 to zone 2, but a seventh
    // of the way from zone 5 to zone 1. The tolerance leaves room for the random scatter.
    EXPECT_NEAR(s.BallTargetTop, (5.0 * s.ZoneTop[5] + s.ZoneTop[2]) / 6, 149 * sy + 1e-9) << seed;
    EXPECT_NEAR(s.BallTargetLeft, (6.0 * s.ZoneLeft[5] + s.ZoneLeft[1]) / 7, 149 * sy + 1e-9) << seed;
  }
}

TEST_F(GroundBallRulesTest, BuntsStopPartOfTheWayToTheMound) {
  struct Case {
    const char* family;
    int fielder;
    double low, high;
  };
  const Case cases[] = {{"GOODBUNT", 1, 0.4, 0.7}, {"BADBUNT", 1, 0.2, 0.8}, {"BANG", 2, 0.15, 0.3}, {"BANG", 1, 0.2, 0.5}};
  for (const Case& c : cases) {
    double lo = 1, hi = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
      PlayFacts f = FamilyFacts(c.family, c.fielder, 1);
      f.BuntCalled = true;
      FieldStage s = Family(c.family, f, seed);
      ApplyGroundBallRules(s);
      lo = std::min(lo, Travel(s));
      hi = std::max(hi, Travel(s));
    }
    // The first pair keeps every draw inside the range and the second shows that the range is used
    // to its ends: for GOODBUNT the lowest of 200 draws must fall in 0.40 to 0.43, the highest in
    // 0.67 to 0.70.
    EXPECT_GE(lo, c.low - 1e-9) << c.family << c.fielder;
    EXPECT_LE(hi, c.high + 1e-9) << c.family << c.fielder;
    EXPECT_LT(lo, c.low + 0.03) << c.family << c.fielder;
    EXPECT_GT(hi, c.high - 0.03) << c.family << c.fielder;
  }
}

TEST_F(GroundBallRulesTest, AFoulBuntRollsMostOfTheWayTowardFirstOrThird) {
  for (int third : {0, 1}) {
    PlayFacts f = FamilyFacts("FOUL", 2, 2);
    f.BuntCalled = true;
    f.BuntTowardThird = third;
    FieldStage s = Family("GB", f);
    ApplyGroundBallRules(s);
    const int base = third == 1 ? 3 : 1;
    EXPECT_DOUBLE_EQ(s.BallTargetLeft, 0.2 * s.BaseScreenLeft[4] + 0.8 * s.BaseScreenLeft[Ix(base)]);
  }
}

TEST_F(GroundBallRulesTest, AGrounderNeverEndsBeyondTheFenceFoot) {
  PlayFacts f = FamilyFacts("GB", 8, 8);
  FieldStage s = Family("GB", f);
  s.FenceBottomTop[8] = 2500;  // a short fence in front of the zone
  ApplyGroundBallRules(s);
  EXPECT_GE(s.BallTargetTop, 2500);
}

TEST_F(GroundBallRulesTest, WithARunnerOnFirstTheMiddleInfielderAwayFromTheBallCoversSecond) {
  struct Case {
    int fielder, location, cover;
  };
  // A ball to the right side (4 or 3) sends the shortstop to the bag, one to the left side (6 or
  // 5) the second baseman.
  for (const Case c : {Case{4, 4, 6}, Case{6, 6, 4}, Case{3, 3, 6}, Case{5, 5, 4}}) {
    PlayFacts f = FamilyFacts("GB", c.fielder, c.location);
    f.BasesAtPlayStart = Bases{1};
    f.RunnerAtPlayStart[1] = 20;
    FieldStage s = Family("GB", f);
    ApplyGroundBallRules(s);
    EXPECT_EQ(s.FielderCurrentLeft[Ix(c.cover)], s.BaseScreenLeft[2]) << c.fielder;
    EXPECT_EQ(s.FielderCurrentTop[Ix(c.cover)], s.BaseScreenTop[2]) << c.fielder;
  }
}

TEST_F(GroundBallRulesTest, ABootedGrounderRollsPastTheFielder) {
  for (int bases : {1, 2}) {
    double lo = 1e9, hi = 0, unit = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
      PlayFacts f = FamilyFacts("GBE", 6, 6);
      f.ErrorBasesAdvanced = bases;
      // A throwing error makes the same draws but leaves the ball at the fielder.
      FieldStage clean = Family("GBE", f, seed);
      clean.facts.ThrowingError = true;
      ApplyGroundBallRules(clean);
      FieldStage booted = Family("GBE", f, seed);
      ApplyGroundBallRules(booted);
      // The same draws up to the boot, so the difference is the roll past him.
      const double e = clean.BallTargetTop - booted.BallTargetTop;
      EXPECT_NEAR(booted.BallTargetLeft, clean.BallTargetLeft - e, 1e-6);
      lo = std::min(lo, e);
      hi = std::max(hi, e);
      // The roll scales with the marker height and is a fifth longer on a two-base error, so the
      // limits of 0.35 and 0.85 become 0.42 and 1.02 marker heights.
      unit = booted.FieldScaleY * booted.fielder[1].markerHeight * (bases == 2 ? 1.2 : 1);
    }
    EXPECT_GE(lo, 0.35 * unit - 1e-6);
    EXPECT_LE(hi, 0.85 * unit + 1e-6);
  }
}

}  // namespace
}  // namespace bb::test
