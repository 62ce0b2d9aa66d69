#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/picker/rate_adjustments.h"

namespace bb {
namespace {

// A context in which every step before the usage penalties leaves the chances alone,
// so one input at a time can be tried.
struct Neutral {
  PlayerRecord batter, pitcher;
  AdjustmentContext c;
  OutcomeRates r;
  Neutral() {
    batter.Bats = 'R';
    batter.StatYear = 1990;
    batter.HitAndRunRating = 6;
    batter.BuntHitRating = 100;
    batter.BuntSacRating = 100;
    batter.CombinedBattingLine.AtBats = 500;
    batter.CombinedBattingLine.Doubles = 30;
    StatLine& vsRight = BlockLine(batter.SplitBattingLines, 2, kRealKind);
    vsRight.AtBats = 250;
    vsRight.BaseHits = 70;
    vsRight.Doubles = 14;
    vsRight.Triples = 2;
    vsRight.HomeRuns = 8;
    vsRight.HitByPitch = 2;
    pitcher.Throws = 'R';
    pitcher.StarterRating = 2;
    pitcher.ClutchPitchingRating = 5;
    pitcher.PitchingTotals[0].GamesPitched = 30;
    pitcher.PitchingTotals[0].OutsPitched = 600;
    pitcher.CombinedPitchingLine.AtBats = 700;
    BlockLine(pitcher.SplitPitchingLines, 2, kRealKind).AtBats = 400;
    c.Batter = &batter;
    c.Pitcher = &pitcher;
    c.MatchupBatterYear = c.MatchupPitcherYear = 1990;
    c.BatPA = 280;
    c.PitPA = 450;
    c.FullCall = false;
    c.Inning = 1;
    c.RangeAtFieldPosition.fill(5);
    r.HitRate = 250;
    r.DoubleRate = 45;
    r.TripleRate = 5;
    r.HomeRunRate = 25;
    r.WalkRate = 80;
    r.HitByPitchRate = 8;
    r.StrikeoutRate = 180;
  }
  OutcomeRates Before() {
    Program p;
    OutcomeRates x = r;
    AdjustmentResult out;
    ApplyAdjustmentsBeforeUsage(p, c, x, out);
    return x;
  }
  OutcomeRates After(int seed = 1) {
    Program p;
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    OutcomeRates x = r;
    int edge = 0;
    ApplyAdjustmentsAfterUsage(p, c, x, edge);
    return x;
  }
};

TEST(RateAdjustments, NeutralContextLeavesTheFirstStepsAlone) {
  Neutral n;
  EXPECT_EQ(n.Before(), n.r);
}

TEST(RateAdjustments, PitchApproach) {
  Neutral n;
  n.c.FullCall = true;
  n.c.PitchApproach = "AROUND";
  OutcomeRates a = n.Before();
  EXPECT_DOUBLE_EQ(a.WalkRate, 186);
  EXPECT_DOUBLE_EQ(a.StrikeoutRate, 180 * 0.3);
  EXPECT_DOUBLE_EQ(a.HitRate, 200);
  EXPECT_DOUBLE_EQ(a.HomeRunRate, 25 * 0.7);
  n.c.PitchApproach = "AGGRESSIVE";
  OutcomeRates g = n.Before();
  EXPECT_DOUBLE_EQ(g.StrikeoutRate, 180 * 1.1 + 20);
  EXPECT_DOUBLE_EQ(g.WalkRate, 80 * 0.6);
  // Only a full call has an approach.
  n.c.FullCall = false;
  EXPECT_EQ(n.Before(), n.r);
}

TEST(RateAdjustments, PitcherThirtyPitchesOverHisLimit) {
  Neutral n;
  n.c.PitchCountLimit = 100;
  n.c.GamePitchCount = 130;
  OutcomeRates t = n.Before();
  // Past 95 % of the limit hits, walks and home runs first take 1.014.
  EXPECT_DOUBLE_EQ(t.HitRate, 250 * 1.014 * 1.15 + 40);
  EXPECT_DOUBLE_EQ(t.WalkRate, 80 * 1.014 * 1.2 + 40);
  EXPECT_DOUBLE_EQ(t.StrikeoutRate, 180 * 0.81);
  EXPECT_DOUBLE_EQ(t.HomeRunRate, 25 * 1.014 * 1.4);
}

TEST(RateAdjustments, BlowoutFlagAndDefence) {
  Neutral n;
  n.c.Inning = 7;
  n.c.BattingRuns = 8;
  n.c.BasesOccupied = Bases{1};
  Program p;
  AdjustmentResult out;
  OutcomeRates x = n.r;
  ApplyAdjustmentsBeforeUsage(p, n.c, x, out);
  EXPECT_EQ(out.BlowoutSituation, 1);  // 8 >= 6 - 1 after the sixth
  n.c.BattingRuns = 4;
  ApplyAdjustmentsBeforeUsage(p, n.c, x, out);
  EXPECT_EQ(out.BlowoutSituation, 0);

  std::array<int, 10> ranges{};
  ranges.fill(5);
  EXPECT_DOUBLE_EQ(FieldDefenceOf(ranges), 500);  // the weights add to 100
  Neutral d;
  d.c.FieldDefence = 500;
  d.c.RangeAtFieldPosition[6] = 0;  // an unrated shortstop
  EXPECT_DOUBLE_EQ(d.Before().HitRate, 250 + 0.1 * 57.75 + 15);

  DefenderSeason everyday;
  everyday.RealGamesPlayed = 150;
  everyday.RealGamesAtPosition[6] = 150;
  everyday.RangeAtPosition[6] = 6;
  EXPECT_DOUBLE_EQ(RealSeasonDefenceOf({everyday}), 150.0 * 6 * 27 / 151 * 9);
}

TEST(RateAdjustments, ClutchRating) {
  Neutral n;
  OutcomeRates plain = n.After();
  n.pitcher.ClutchPitchingRating = 9;
  OutcomeRates clutch = n.After();
  EXPECT_NEAR(clutch.WalkRate / plain.WalkRate, 1.06, 1e-12);  // bases empty, the starter
  n.c.BasesOccupied = Bases{2};
  n.pitcher.ClutchPitchingRating = 5;
  plain = n.After();
  n.pitcher.ClutchPitchingRating = 9;
  clutch = n.After();
  EXPECT_NEAR(clutch.WalkRate / plain.WalkRate, 0.92, 1e-12);
}

TEST(RateAdjustments, NoDoublesAlignment) {
  Neutral n;
  OutcomeRates normal = n.After();
  n.c.OutfieldDefense = "NO-DOUBLES";
  n.batter.CombinedBattingLine.Doubles = 5;  // under 2 % of 500 at-bats
  OutcomeRates nodoubles = n.After();
  EXPECT_NEAR(nodoubles.DoubleRate / normal.DoubleRate, 0.175, 1e-12);
  EXPECT_NEAR(nodoubles.HitRate / normal.HitRate, 1.2, 1e-12);
}

TEST(RateAdjustments, NoRealHomeRunsMeansNone) {
  Neutral n;
  BlockLine(n.batter.SplitBattingLines, 2, kRealKind).HomeRuns = 0;
  BlockLine(n.batter.SplitBattingLines, 2, kReplayKind).HomeRuns = 20;
  EXPECT_EQ(n.After().HomeRunRate, 0);
  Neutral m;
  EXPECT_GT(m.After().HomeRunRate, 0);
}

TEST(RateAdjustments, AroundKeepsItsWalksPastTheFirstCap) {
  Neutral n;
  n.r.WalkRate = 240;
  n.c.PitchApproach = "AROUND";
  n.c.BatPA = 120;
  EXPECT_GT(n.After().WalkRate, 200);
  n.c.BatPA = 80;
  EXPECT_LE(n.After().WalkRate, 200);
  n.c.PitchApproach = "NORMAL";
  n.c.BatPA = 120;
  EXPECT_LE(n.After().WalkRate, 200);
}

TEST(RateAdjustments, LateTieFavoursOneSideOncePerTie) {
  Neutral n;
  n.c.FullCall = true;
  n.c.Inning = 9;
  Program p;
  p.rng.Seed(3);
  int edge = 0;
  OutcomeRates x = n.r;
  ApplyAdjustmentsAfterUsage(p, n.c, x, edge);
  ASSERT_TRUE(edge == 1 || edge == 2);
  int first = edge;
  for (int i = 0; i < 20; ++i) {
    OutcomeRates y = n.r;
    ApplyAdjustmentsAfterUsage(p, n.c, y, edge);
    EXPECT_EQ(edge, first);
  }
  n.c.BattingRuns = 1;
  OutcomeRates z = n.r;
  ApplyAdjustmentsAfterUsage(p, n.c, z, edge);
  EXPECT_EQ(edge, 0);
}

TEST(RateAdjustments, UnratedBuntersAreReadOnTheScale) {
  Neutral n;
  OutcomeRates rated = n.After();
  n.batter.BuntHitRating = 0;
  n.batter.BuntSacRating = 0;
  EXPECT_EQ(n.After(), rated);  // 0 reads as 100, the bottom of the scale
}

// The matchup's hands (the batter's side, then the pitcher's arm) pick their row of
// factors by their letters; any other text has no row and leaves the chances as
// hands without one do.
TEST(RateAdjustments, HandsPickTheirRowByTheirLetters) {
  struct Case {
    const char* hands;
    double homeRuns, triples;
  };
  const Case cases[] = {{"LL", 1.31, 0.93}, {"LR", 0.96, 0.91}, {"RL", 0.89, 0.99}, {"RR", 1.02, 1.00},
                        {"", 1, 1},         {"L", 1, 1},        {"LX", 1, 1},       {"RRR", 1, 1},
                        {"rl", 1, 1}};
  auto drifted = [](const char* hands) {
    Neutral n;
    n.c.MatchupHands = hands;
    OutcomeRates x = n.r;
    ApplyAdjustmentsAfterUsageBeforeDrift(n.c, AfterUsageDraws{}, x);
    return x;
  };
  const OutcomeRates none = drifted("XX");
  for (const Case& k : cases) {
    const OutcomeRates x = drifted(k.hands);
    EXPECT_NEAR(x.HomeRunRate / none.HomeRunRate, k.homeRuns, 1e-9) << k.hands;
    EXPECT_NEAR(x.TripleRate / none.TripleRate, k.triples, 1e-9) << k.hands;
  }
}

// The speed step takes a fast runner's extra bases out of his doubles and triples.
// Where the league replays a real season the take-out of doubles reads his rating
// against the league's runners: a rating of 8 in a league whose batters run at 8 is
// taken as a 5, a runner of his league's usual speed. The take-out of triples reads
// the rating as it stands, from the doubles left.
TEST(RateAdjustments, SpeedStepReadsTheRatingAgainstTheLeaguesRunners) {
  auto after = [](int running, double scale) {
    Neutral n;
    n.c.FullCall = true;
    n.batter.BaseRunningRating = static_cast<std::uint8_t>(running);
    n.c.LeagueSpeedScale = scale;
    OutcomeRates x = n.r;
    ApplyAdjustmentsAfterUsageBeforeDrift(n.c, AfterUsageDraws{}, x);
    return x;
  };
  const OutcomeRates usual = after(5, 1), fast = after(8, 1), fastInFastLeague = after(8, LeagueSpeedScaleOf(true, 8));
  EXPECT_LT(fast.DoubleRate, usual.DoubleRate);
  EXPECT_LT(fast.TripleRate, usual.TripleRate);
  EXPECT_NEAR(fastInFastLeague.DoubleRate, usual.DoubleRate, 1e-9);
  const OutcomeRates none = after(0, 1);
  EXPECT_NEAR(fastInFastLeague.TripleRate, none.TripleRate - 0.00495 * 8 * fastInFastLeague.DoubleRate, 1e-9);
  EXPECT_LT(fastInFastLeague.TripleRate, usual.TripleRate);
  // Hits and the other chances do not move; only the kind of hit does.
  EXPECT_EQ(fast.HitRate, usual.HitRate);
  EXPECT_EQ(fast.HomeRunRate, usual.HomeRunRate);
  EXPECT_EQ(fast.WalkRate, usual.WalkRate);
  // A rating of 8 takes 0.0066 x 8 of the singles out of the doubles.
  const OutcomeRates still = after(0, 1);
  const double singles = still.HitRate - still.DoubleRate - still.TripleRate - still.HomeRunRate;
  EXPECT_NEAR(fast.DoubleRate, still.DoubleRate - 0.0066 * 8 * singles, 1e-9);
}

// The scale is 5 over the league's mean rating only in a real season's replay with
// that mean known.
TEST(RateAdjustments, LeagueSpeedScale) {
  EXPECT_DOUBLE_EQ(LeagueSpeedScaleOf(true, 8), 0.625);
  EXPECT_DOUBLE_EQ(LeagueSpeedScaleOf(true, 4), 1.25);
  EXPECT_DOUBLE_EQ(LeagueSpeedScaleOf(false, 8), 1);
  EXPECT_DOUBLE_EQ(LeagueSpeedScaleOf(true, 0), 1);
}

}  // namespace
}  // namespace bb
