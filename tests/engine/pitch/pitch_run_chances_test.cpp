/*
 * Checks the arithmetic that turns a batter's outcome rates into chances of driving in runs, and
 * the factor that bends those rates by the count. Rates are per thousand and chances are
 * percentages, hence the divisions by 10. The run chance tests start from one shared situation and
 * change only the inputs under test.
 */
#include <gtest/gtest.h>

#include "engine/pitch/run_chances.h"

namespace bb {
namespace {

TEST(ChancesCountFactor, ThreeAndOhAndOhAndTwo) {
  OutcomeRates base{250, 45, 5, 30, 90, 8, 180};
  OutcomeRates r = base;
  ApplyChancesCountFactor(r, 3, 0);
  EXPECT_NEAR(r.WalkRate, 90 * 1.82, 1e-9);
  EXPECT_NEAR(r.StrikeoutRate, 180 * 0.48, 1e-9);
  EXPECT_NEAR(r.HitRate, 250 * 1.25, 1e-9);
  EXPECT_NEAR(r.HomeRunRate, 30 * 1.25, 1e-9);
  EXPECT_DOUBLE_EQ(r.HitByPitchRate, 8);
  OutcomeRates o = base;
  ApplyChancesCountFactor(o, 0, 2);
  EXPECT_NEAR(o.HitRate, 250 * 0.94, 1e-9);
  EXPECT_NEAR(o.WalkRate, 90 * 0.6, 1e-9);
  // The 0.94 that lowers hits divides the strikeouts, so they rise to about 321.7 from 180.
  EXPECT_NEAR(o.StrikeoutRate, 180 / 0.94 * 1.2 * 1.4, 1e-9);
  OutcomeRates even = base;
  ApplyChancesCountFactor(even, 1, 1);
  EXPECT_NEAR(even.WalkRate, 90 * 1.1, 1e-9);
  EXPECT_NEAR(even.StrikeoutRate, 180 * 1.1, 1e-9);
}

// Each digit in `bases` names an occupied base and also indexes its runner slot, so the two
// descriptions agree unless a test changes one of them.
RunChanceInputs Situation(const std::string& bases, int outs) {
  RunChanceInputs in;
  in.Rates = {300, 50, 10, 30, 90, 10, 150};
  in.BasesOccupied = Bases::FromText(bases);
  for (char c : bases) in.RunnerOnBase[c - '0'] = 7;
  in.RunnerSpeed = {0, 11, 11, 11};
  in.Outs = outs;
  return in;
}

TEST(RunChances, BasesEmptyIsTheHomeRun) {
  RunChances r = ComputeRunChances(Situation("", 0));
  EXPECT_DOUBLE_EQ(r.RbiChance[1], 3.0);
  EXPECT_DOUBLE_EQ(r.RbiChance[2], 0);
  EXPECT_DOUBLE_EQ(r.TotalRbiChance, 3.0);
}

TEST(RunChances, RunnerOnThirdWithOneOut) {
  RunChances r = ComputeRunChances(Situation("3", 1));
  // The sum is 377.7274 per thousand, which divided by 10 gives 37.7727.
  EXPECT_NEAR(r.RbiChance[1], 37.7727, 1e-4);  // 300 + 0.2 x 0.47 + 99.53 x 0.78
  EXPECT_DOUBLE_EQ(r.RbiChance[2], 3.0);
  // With two outs the terms for runs scoring on an out vanish, leaving 300 / 10.
  RunChances two = ComputeRunChances(Situation("3", 2));
  EXPECT_DOUBLE_EQ(two.RbiChance[1], 30.0);
}

TEST(RunChances, BasesLoaded) {
  RunChances r = ComputeRunChances(Situation("123", 2));
  EXPECT_DOUBLE_EQ(r.RbiChance[3], 1.0);
  EXPECT_DOUBLE_EQ(r.RbiChance[4], 3.0);
  // A walk or hit batsman forces in a run when the bases are full, so both join the hits: 400 / 10
  // is 40.
  EXPECT_DOUBLE_EQ(r.RbiChance[1], (300 + 90 + 10) / 10.0);
  EXPECT_DOUBLE_EQ(r.TotalRbiChance, 40 + r.RbiChance[2] + 1 + 3);
}

TEST(RunChances, GroundBallLeanIsBoundedBeforeTheTendencies) {
  RunChanceInputs low = Situation("3", 0);
  low.GroundBallTendency = 104;
  low.PitcherType = 108;
  RunChanceInputs high = Situation("3", 0);
  high.GroundBallTendency = 101;
  high.PitcherType = 101;
  high.LeagueFlyBallShare = 0.1;  // outside 0.2..0.7: the base 47 stands
  // P1 = H + f3 (k g + (100 - g) 0.78) with g = v / 100 and f3 = 1.
  EXPECT_NEAR(ComputeRunChances(low).RbiChance[1], (300 + 0.2 * 0.05 + 99.95 * 0.78) / 10, 1e-9);
  EXPECT_NEAR(ComputeRunChances(high).RbiChance[1], (300 + 0.2 * 0.89 + 99.11 * 0.78) / 10, 1e-9);
  RunChanceInputs share = Situation("3", 0);
  share.LeagueFlyBallShare = 0.3;  // 0.41 / 0.3 x 47 = 64.2
  EXPECT_NEAR(ComputeRunChances(share).RbiChance[1], (300 + 0.2 * 0.642333 + (100 - 0.642333) * 0.78) / 10, 1e-5);
}

TEST(RunChances, TotalIsHeldAtAHundredAndTheBasesRebuilt) {
  RunChanceInputs in = Situation("123", 0);
  in.Rates = {900, 300, 100, 200, 100, 0, 0};
  // Hits and walks alone give (900 + 100) / 10 = 100 and home runs add 20, so the total is capped
  // while the separate chances are not.
  RunChances r = ComputeRunChances(in);
  EXPECT_DOUBLE_EQ(r.TotalRbiChance, 100);
  EXPECT_GT(r.RbiChance[1] + r.RbiChance[2] + r.RbiChance[3] + r.RbiChance[4], 100);
  RunChanceInputs stale = Situation("12", 0);
  stale.RunnerOnBase = {0, 5, 0, 0};  // the runner slots say first only
  RunChances s = ComputeRunChances(stale);
  // The runner slots override the bases passed in; otherwise a phantom runner on second would
  // raise the two-run chance above the home run's 3.0.
  EXPECT_EQ(s.BasesOccupied, Bases{1});
  EXPECT_DOUBLE_EQ(s.RbiChance[2], 3.0);  // a home run brings two home
}

}  // namespace
}  // namespace bb
