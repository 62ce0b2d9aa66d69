#include <gtest/gtest.h>

#include "engine/picker/usage_penalties.h"

namespace bb {
namespace {

UsagePenaltyTable FromLevel(int level, int step, int playoffStep = -1) {
  UsagePenaltyTable t{};
  for (int l = level; l <= 300; ++l) {
    t[0][static_cast<std::size_t>(l)] = static_cast<std::uint8_t>(step);
    t[1][static_cast<std::size_t>(l)] = static_cast<std::uint8_t>(playoffStep < 0 ? step : playoffStep);
  }
  return t;
}

TEST(UsagePenalties, LevelsOfTheMeasure) {
  UsagePenaltyTable t = FromLevel(99, 2);
  // Replay usage equal to the scaled real usage is level 99: "over 100 % of real".
  EXPECT_DOUBLE_EQ(MeasureUsage(401, 401, 401, t, 0, 1.0, false).Multiplier, 0.9);
  EXPECT_DOUBLE_EQ(MeasureUsage(401, 400, 400, t, 0, 1.0, false).Multiplier, 1.0);
  // The team's shorter real season stretches the allowance.
  EXPECT_DOUBLE_EQ(MeasureUsage(401, 401, 401, t, 0, 1.2, false).Multiplier, 1.0);
  // A first replay plate appearance against 600 real at-bats is level -1.
  EXPECT_DOUBLE_EQ(MeasureUsage(601, 1, 1, FromLevel(0, 5), 0, 1.0, false).Multiplier, 1.0);
  // No scale, no record: no penalty.
  EXPECT_DOUBLE_EQ(MeasureUsage(401, 900, 900, t, 0, 0.0, false).Multiplier, 1.0);
  // Usage far past everything reads the last level, never beyond the table.
  EXPECT_DOUBLE_EQ(MeasureUsage(2, 30000, 30000, FromLevel(300, 4), 0, 1.0, false).Multiplier, 0.8);
}

TEST(UsagePenalties, PlayoffsCarryOverTheRegularSeason) {
  UsagePenaltyTable t = FromLevel(99, 1, 3);
  // 400 real at-bats and 801 in the season: with the carry-over the first playoff
  // at-bat is already over the first penalised level (playoff row, step 3).
  EXPECT_DOUBLE_EQ(MeasureUsage(401, 2, 802, t, 1, 1.0, true).Multiplier, 1 - 0.05 * 3);
  EXPECT_DOUBLE_EQ(MeasureUsage(401, 2, 802, t, 1, 1.0, false).Multiplier, 1.0);
  // A season that left some of its allowance lets the playoffs start below it.
  EXPECT_DOUBLE_EQ(MeasureUsage(401, 2, 300, t, 1, 1.0, true).Multiplier, 1.0);
}

struct Players {
  PlayerRecord batter, pitcher;
  UsageRules rules;
  UsageInputs in;
  Players() {
    batter.StatYear = 1990;
    pitcher.StatYear = 1990;
    BlockLine(batter.SplitBattingLines, 1, kRealKind).AtBats = 100;
    BlockLine(batter.SplitBattingLines, 2, kRealKind).AtBats = 300;
    BlockLine(batter.SplitBattingLines, 1, kReplayKind).AtBats = 150;  // past his share against lefties
    BlockLine(batter.SplitBattingLines, 2, kReplayKind).AtBats = 150;
    pitcher.PitchingTotals[0].OutsPitched = 300;
    pitcher.PitchingTotals[0].GamesStarted = 10;
    pitcher.PitchingTotals[1].OutsPitched = 200;
    pitcher.PitchingTotals[1].GamesStarted = 20;
    pitcher.PitchingTotals[1].BattersFaced = 280;
    rules.BattingUsagePenalties = FromLevel(99, 2);
    rules.PitchingUsagePenalties = FromLevel(99, 2);
    rules.StartsUsagePenalties = FromLevel(99, 4);
    in.Batter = &batter;
    in.Pitcher = &pitcher;
    in.BatterSplit = 1;
    in.BatterOps = {0.9, 0.9, 0.9};
  }
};

TEST(UsagePenalties, SplitRuleTakesTheLargerPenalty) {
  Players x;
  UsageResult plain = ComputeUsagePenalties(x.rules, x.in);
  EXPECT_EQ(plain.BatterUsagePenalised, 0);  // 301 of 401 over both splits
  x.rules.UsageOnSplitsRule = true;
  UsageResult split = ComputeUsagePenalties(x.rules, x.in);
  EXPECT_EQ(split.BatterUsagePenalised, 1);  // 151 of 101 against lefties
  EXPECT_DOUBLE_EQ(split.BatterMultiplier, 0.9);
}

TEST(UsagePenalties, ExemptionsOfBatters) {
  Players x;
  x.rules.UsageOnSplitsRule = true;
  x.rules.UsageExemptMaxOps = 0.8;
  x.in.BatterOps = {0.7, 0.79, 0.75};
  EXPECT_EQ(ComputeUsagePenalties(x.rules, x.in).BatterUsagePenalised, 0);
  x.in.BatterOps = {0.7, 0.8, 0.75};  // one at the limit removes the exemption
  EXPECT_EQ(ComputeUsagePenalties(x.rules, x.in).BatterUsagePenalised, 1);
  x.rules.UsageExemptMinBatting = 50;
  x.batter.CombinedBattingLine.AtBats = 50;
  EXPECT_EQ(ComputeUsagePenalties(x.rules, x.in).BatterUsagePenalised, 0);
}

TEST(UsagePenalties, PitchersByInningsAndStarts) {
  Players x;
  UsageResult reliever = ComputeUsagePenalties(x.rules, x.in);
  EXPECT_EQ(reliever.PitcherUsagePenalised, 0);  // 201 of 301 outs; starts not measured
  x.in.PitcherIsStarter = true;
  UsageResult starter = ComputeUsagePenalties(x.rules, x.in);
  EXPECT_EQ(starter.PitcherUsagePenalised, 1);  // 21 starts of 11
  EXPECT_DOUBLE_EQ(starter.PitcherMultiplier, 0.8);
  x.pitcher.PitchingTotals[1].BattersFaced = 0;  // no replay batters faced: never penalised
  EXPECT_EQ(ComputeUsagePenalties(x.rules, x.in).PitcherUsagePenalised, 0);

  x.pitcher.PitchingTotals[1].BattersFaced = 280;
  x.rules.UsageExemptMinWhip = 1.5;
  StatLine& vsLeft = BlockLine(x.pitcher.SplitPitchingLines, 1, kRealKind);
  vsLeft.BaseHits = 120;
  vsLeft.BasesOnBalls = 31;  // 151 on base in 100 innings
  EXPECT_EQ(ComputeUsagePenalties(x.rules, x.in).PitcherUsagePenalised, 0);
  vsLeft.BasesOnBalls = 29;
  EXPECT_EQ(ComputeUsagePenalties(x.rules, x.in).PitcherUsagePenalised, 1);
}

TEST(UsagePenalties, RatesMoveAgainstThePenalisedPlayer) {
  UsageResult u;
  u.BatterMultiplier = 0.9;
  u.PitcherMultiplier = 0.8;
  OutcomeRates r;
  r.HitRate = 250;
  r.WalkRate = 80;
  r.StrikeoutRate = 180;
  ApplyUsagePenalties(u, r);
  EXPECT_DOUBLE_EQ(r.HitRate, 250 * 0.9 / 0.8);
  EXPECT_DOUBLE_EQ(r.WalkRate, 80 * 0.9 / 0.8);
  EXPECT_DOUBLE_EQ(r.StrikeoutRate, 180);
}

TEST(UsagePenalties, AlternateRealityHasNone) {
  Players x;
  x.rules.UsageOnSplitsRule = true;
  x.in.PitcherIsStarter = true;
  x.rules.AlternateReality = true;
  UsageResult u = ComputeUsagePenalties(x.rules, x.in);
  EXPECT_EQ(u.BatterUsagePenalised + u.PitcherUsagePenalised, 0);
}


// The usage over both splits sums only the counts its basis reads, and must read as
// the combined line does, saturated counts included.
TEST(UsagePenalties, CombinedUsageReadsAsTheCombinedLine) {
  auto line = [](int ab, int bb, int hbp, int sh, int sf) {
    StatLine s;
    s.AtBats = static_cast<std::int16_t>(ab);
    s.BasesOnBalls = static_cast<std::int16_t>(bb);
    s.HitByPitch = static_cast<std::uint8_t>(hbp);
    s.SacrificeHits = static_cast<std::uint8_t>(sh);
    s.SacrificeFlies = static_cast<std::uint8_t>(sf);
    s.BaseHits = 77;  // read by neither basis
    return s;
  };
  struct Case {
    StatLine left, right;
  };
  const Case cases[] = {
      {line(0, 0, 0, 0, 0), line(0, 0, 0, 0, 0)},
      {line(250, 30, 4, 2, 5), line(310, 41, 6, 1, 3)},
      {line(30000, 30000, 200, 200, 200), line(30000, 30000, 200, 200, 200)},  // every count saturates
      {line(-30000, -30000, 0, 0, 0), line(-30000, -30000, 0, 0, 0)},          // a damaged file's negatives
      {line(32767, 1, 255, 0, 255), line(1, 32767, 1, 255, 0)},
  };
  for (const Case& c : cases) {
    for (int kind : {kRealKind, kReplayKind}) {
      StatBlock block{};
      BlockLine(block, 1, kind) = c.left;
      BlockLine(block, 2, kind) = c.right;
      const StatLine combined = CombinedLine(block, kind);
      EXPECT_EQ(CombinedBattingUsage(block, kind, 0), combined.AtBats) << c.left.AtBats << " kind " << kind;
      EXPECT_EQ(CombinedBattingUsage(block, kind, 1), PlateAppearances(combined)) << c.left.AtBats << " kind " << kind;
    }
  }
}

}  // namespace
}  // namespace bb
