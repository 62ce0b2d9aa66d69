/*
 * Checks SetBallLineTargets, which decides where the batter and the runners head while the ball is
 * in play. The targets go into slot 1 of the LineBatter and LineRunner arrays, runners being
 * indexed by the base they start from, and 0 means that no target was set. Base 4 is home, so the
 * base after r is r + 1 even for the runner on third. Tests build the facts from a string of
 * occupied bases, make a stage and compare the targets with base positions or weighted means of
 * them.
 */
#include <gtest/gtest.h>

#include "game/animation/animation_families.h"
#include "game/animation/family_test_tools.h"

namespace bb::test {
namespace {

class BallLineTargetsTest : public ::testing::Test, public FamilyStage {
 protected:
  // Each character must be a base digit, since it is used as an index: "13" puts runner 11 on
  // first and 13 on third. The bases now and at the start of the play are set alike.
  static PlayFacts WithRunners(const char* result, std::string bases) {
    PlayFacts f = FamilyFacts(result, 6, 6);
    f.BasesOccupied = Bases::FromText(bases);
    f.BasesAtPlayStart = Bases::FromText(bases);
    for (char c : bases) f.RunnerAtPlayStart[Ix(c - '0')] = 10 + (c - '0');
    return f;
  }
  // Gives the point between two bases, in left or top coordinates. The weights must add up to d
  // for it to lie on the line between them: 0.7 and 1.3 over 2 is 65 percent of the way.
  static double Mean(const FieldStage& s, bool left, double a, int from, double b, int to, double d = 2) {
    const auto& t = left ? s.BaseScreenLeft : s.BaseScreenTop;
    return (a * t[Ix(from)] + b * t[Ix(to)]) / d;
  }
};

TEST_F(BallLineTargetsTest, AWalkWithTheBasesLoadedMovesEveryoneUpOneBase) {
  FieldStage s = Make(WithRunners("W", "123"));
  SetBallLineTargets(s);
  EXPECT_EQ(s.LineBatterLeft[1], s.BaseScreenLeft[1]);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(s.LineRunnerLeft[1][Ix(r)], s.BaseScreenLeft[Ix(r + 1)]) << r;
    EXPECT_EQ(s.LineRunnerTop[1][Ix(r)], s.BaseScreenTop[Ix(r + 1)]) << r;
  }
  // With first and third only the runner from first is forced.
  FieldStage t = Make(WithRunners("W", "13"));
  SetBallLineTargets(t);
  EXPECT_EQ(t.LineRunnerLeft[1][1], t.BaseScreenLeft[2]);
  // Second is empty, so nothing pushes the runner on third and his target stays unset.
  EXPECT_EQ(t.LineRunnerLeft[1][3], 0);
}

TEST_F(BallLineTargetsTest, AHitBatsmansFightGathersThePlayersAtTheMound) {
  PlayFacts f = WithRunners("HBP", "");
  f.BatterEjected = f.CatcherEjected = f.BenchesCleared = 1;
  FieldStage s = Make(f);
  SetBallLineTargets(s);
  const double h = s.fielder[1].height;
  // Halfway between the mound and home; the batter and the catcher meet around this point, while
  // the others gather at the mound.
  const double midL = (s.ZoneLeft[1] + s.BaseScreenLeft[4]) / 2.0, midT = (s.ZoneTop[1] + s.BaseScreenTop[4]) / 2.0;
  EXPECT_DOUBLE_EQ(s.LineBatterLeft[1], midL);
  EXPECT_DOUBLE_EQ(s.LineBatterTop[1], midT + 0.5 * h);
  EXPECT_DOUBLE_EQ(s.FielderCurrentLeft[2], midL - 0.5 * h);
  EXPECT_DOUBLE_EQ(s.FielderCurrentTop[2], midT - 0.5 * h);
  // Offsets from the mound, in heights of the pitcher's picture, left first and then top. Row 3
  // puts the first baseman two heights to the right and three below. Rows 0 to 2 only keep the
  // index equal to the fielder's number.
  const double pile[10][2] = {{0, 0}, {0, 0}, {0, 0}, {2, 3}, {1, 2}, {-1, 3}, {-2, 1}, {-3, 2}, {0, 2}, {3, 2}};
  for (int i = 3; i <= 9; ++i) {
    EXPECT_DOUBLE_EQ(s.FielderCurrentLeft[Ix(i)], s.ZoneLeft[1] + pile[i][0] * h) << i;
    EXPECT_DOUBLE_EQ(s.FielderCurrentTop[Ix(i)], s.ZoneTop[1] + pile[i][1] * h) << i;
  }
  // The pitcher alone comes most of the way to the plate.
  PlayFacts p = WithRunners("HBP", "");
  p.PitcherEjected = 1;
  FieldStage q = Make(p);
  SetBallLineTargets(q);
  // Weights 0.3 and 1.7 bring him 85 percent of the way to home, then half a height up.
  EXPECT_DOUBLE_EQ(q.FielderCurrentTop[1], (0.3 * q.ZoneTop[1] + 1.7 * q.BaseScreenTop[4]) / 2 - 0.5 * h);
}

TEST_F(BallLineTargetsTest, OnASingleTheBatterEndsShortOfFirstByHisRunning) {
  // Distance short of first as a share of home-to-first, by rating and kind.
  struct Case {
    int rating;
    const char* type;
    double low, high;
  };
  // A fast runner on a grounder may get within 2.5 percent of first, a slow one no nearer than
  // 22.5 percent. The same fast runner on a liner stays at least 10 percent short.
  const Case cases[] = {{10, "GROUNDER", 0.025, 0.25}, {1, "GROUNDER", 0.225, 0.25}, {10, "LINER", 0.1, 0.25}};
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
      PlayFacts f = WithRunners("S", "");
      f.BatterRunningRating = c.rating;
      f.BattedBallType = c.type;
      FieldStage s = Make(f, seed);
      SetBallLineTargets(s);
      // The share is 0 at first and 1 at home, whichever way the coordinates run.
      const double share = (s.LineBatterLeft[1] - s.BaseScreenLeft[1]) / (s.BaseScreenLeft[4] - s.BaseScreenLeft[1]);
      EXPECT_GE(share, c.low - 1e-9) << c.rating << c.type;
      EXPECT_LE(share, c.high + 1e-9) << c.rating << c.type;
    }
  }
  FieldStage pop = Make([] {
    PlayFacts f = WithRunners("S", "");
    f.BattedBallType = "POP";
    return f;
  }());
  SetBallLineTargets(pop);
  EXPECT_EQ(pop.LineBatterLeft[1], pop.BaseScreenLeft[1]);
}

TEST_F(BallLineTargetsTest, AFlyOutWithNobodyOutTakesTheRunnerFromThirdOffTheBag) {
  // With two out the runner on third gets no target; with none out he stands 200 to the right of
  // the bag and 300 below it.
  for (int outs : {0, 2}) {
    PlayFacts f = WithRunners("FO", "3");
    f.OutsAtPlayStart = outs;
    FieldStage s = Make(f);
    SetBallLineTargets(s);
    if (outs == 0) {
      EXPECT_EQ(s.LineRunnerLeft[1][3], s.BaseScreenLeft[3] + 200);
      EXPECT_EQ(s.LineRunnerTop[1][3], s.BaseScreenTop[3] + 300);
    } else {
      EXPECT_EQ(s.LineRunnerLeft[1][3], 0);
    }
  }
}

TEST_F(BallLineTargetsTest, ALineDriveOnTheHitAndRunCatchesEveryRunnerRunning) {
  PlayFacts f = WithRunners("LO", "12");
  f.HitAndRunOn = true;
  FieldStage s = Make(f);
  SetBallLineTargets(s);
  for (int r = 1; r <= 2; ++r) {
    // This is the same 65 percent that a line drive with two out gives the runners in
    // AirBallRulesTest.
    EXPECT_DOUBLE_EQ(s.LineRunnerLeft[1][Ix(r)], Mean(s, true, 0.7, r, 1.3, r + 1)) << r;
    EXPECT_DOUBLE_EQ(s.LineRunnerTop[1][Ix(r)], Mean(s, false, 0.7, r, 1.3, r + 1)) << r;
  }
}

TEST_F(BallLineTargetsTest, AFoulTipMovesNobodyAndAGrounderForcesTheRunners) {
  PlayFacts tip = WithRunners("FOUL", "12");
  tip.FoulKind = "TIP";
  FieldStage s = Make(tip);
  SetBallLineTargets(s);
  EXPECT_EQ(s.LineRunnerLeft[1][1], 0);
  EXPECT_EQ(s.LineRunnerLeft[1][2], 0);
  EXPECT_EQ(s.LineBatterLeft[1], 0);
  FieldStage g = Make(WithRunners("GB", "12"));
  SetBallLineTargets(g);
  for (int r = 1; r <= 2; ++r) {
    // Weights 0.8 and 1.2 put a forced runner 60 percent of the way to the next base, and his top
    // is 200 higher than the line between the bases.
    EXPECT_DOUBLE_EQ(g.LineRunnerLeft[1][Ix(r)], Mean(g, true, 0.8, r, 1.2, r + 1)) << r;
    EXPECT_DOUBLE_EQ(g.LineRunnerTop[1][Ix(r)], Mean(g, false, 0.8, r, 1.2, r + 1) - 200) << r;
  }
}

TEST_F(BallLineTargetsTest, RarerResultsStandAtTheWeightedMeanOfTheirBases) {
  FieldStage s = Make(WithRunners("STEAL", "13"));
  // A stale value, which the call must replace with the batter's own target.
  s.LineBatterLeft[1] = 9;
  SetBallLineTargets(s);
  for (int r : {1, 3}) {
    const double left = s.LineRunnerLeft[1][Ix(r)];
    // These weights add up to 2.2, so the divisor must be 2.2 as well: 1.3 / 2.2 is about 59
    // percent of the way. Dividing by 2 would stretch the position by a tenth.
    EXPECT_DOUBLE_EQ(left, Mean(s, true, 0.9, r, 1.3, r + 1, 2.2)) << r;
    // Between the two bases, not beyond the next one.
    EXPECT_LE(std::min(s.BaseScreenLeft[Ix(r)], s.BaseScreenLeft[Ix(r + 1)]), left);
    EXPECT_GE(std::max(s.BaseScreenLeft[Ix(r)], s.BaseScreenLeft[Ix(r + 1)]), left);
  }
  // The batter's mean is taken between first and home, so the heavier weight leaves him nearer
  // home.
  EXPECT_DOUBLE_EQ(s.LineBatterLeft[1], Mean(s, true, 0.9, 1, 1.3, 4, 2.2));
}

}  // namespace
}  // namespace bb::test
