#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "program/program.h"
#include "engine/picker/pa_draw.h"

namespace bb {
namespace {

// A right-handed regular of 2005 against a seasoned pitcher, bases empty, no outs,
// first inning: the only draw among the last adjustments is the home-run nudge.
struct DrawFixture {
  PlayerRecord batter, pitcher;
  PaDrawContext c;
  OutcomeRates rates;
  DrawFixture() {
    batter.Bats = 'R';
    batter.StatYear = 2005;
    batter.BaseRunningRating = 5;
    batter.CombinedBattingLine.AtBats = 550;
    BlockLine(batter.SplitBattingLines, 2, kRealKind).HomeRuns = 12;
    pitcher.Throws = 'R';
    pitcher.PitchingTotals[0].OutsPitched = 600;
    c.Batter = &batter;
    c.Pitcher = &pitcher;
    c.PitchCountLimit = 100;
    c.MatchupBatterYear = 2005;
    rates.HitRate = 268.2;
    rates.DoubleRate = 56.1;
    rates.TripleRate = 8.7;
    rates.HomeRunRate = 44.6;
    rates.WalkRate = 79.2;
    rates.HitByPitchRate = 11.8;
    rates.StrikeoutRate = 215.0;
  }
};

// The chance of each code from the stacked bounds: a bound b wins the numbers 1..floor(b).
void AddExpected(std::map<std::string, double>& expected, OutcomeRates r, double weight, int infieldHits) {
  StackRates(r);
  double bounds[] = {r.HomeRunRate, r.TripleRate,     r.DoubleRate,   r.HitRate,
                     r.WalkRate,    r.HitByPitchRate, r.StrikeoutRate};
  const char* codes[] = {"HR", "T", "D", "S", "W", "HBP", "K"};
  double below = 0;
  for (int i = 0; i < 7; ++i) {
    double top = std::floor(bounds[i]);
    expected[codes[i]] += weight * (top - below) / 1000;
    below = top;
  }
  double bang = 2 * infieldHits + 1;  // the numbers 1000 - 2k .. 1000
  double outs = 1000 - below - bang;
  expected["BANG"] += weight * bang / 1000;
  // Grounders when RandomInt(100) < 47; air balls 12 % pop-ups, 10 % liners, 78 % flies.
  expected["GB"] += weight * outs / 1000 * 0.46;
  expected["PO"] += weight * outs / 1000 * 0.54 * 0.12;
  expected["LO"] += weight * outs / 1000 * 0.54 * 0.10;
  expected["FO"] += weight * outs / 1000 * 0.54 * 0.78;
}

TEST(PlateAppearanceDraw, FrequenciesMatchTheChances) {
  DrawFixture f;
  ApplyPlateAppearanceFloors(f.c, f.rates);
  const int k = InfieldHitAllowanceFor(5, 2, Bases{}, 0);
  ASSERT_EQ(k, 7);  // Int(6 ^ 1.3 * 0.7 + 0.5)

  // What the last adjustments make of the chances: hit batsmen x 0.93, the infield hits
  // taken from the hits, and home runs x 1.01 when they beat 100 u (chance 44.6 %).
  OutcomeRates base = f.rates;
  base.HitByPitchRate *= 0.93;
  base.HitRate -= k;
  OutcomeRates nudged = base;
  nudged.HomeRunRate *= 1.01;
  std::map<std::string, double> expected;
  double q = f.rates.HomeRunRate / 100;
  AddExpected(expected, nudged, q, k);
  AddExpected(expected, base, 1 - q, k);

  Program p;
  p.rng.Seed(20240611);
  const int n = 400000;
  std::map<std::string, int> counts;
  for (int i = 0; i < n; ++i) {
    OutcomeRates r = f.rates;
    PaDrawResult result = DrawPlateAppearance(p, f.c, r);
    ++counts[result.PlayResult];
  }
  double total = 0;
  for (const auto& [code, chance] : expected) {
    total += chance;
    double observed = counts[code] / double(n);
    double sigma = std::sqrt(chance * (1 - chance) / n);
    EXPECT_NEAR(observed, chance, 5 * sigma + 1e-9) << code;
  }
  EXPECT_NEAR(total, 1.0, 1e-9);
  for (const auto& [code, count] : counts) EXPECT_TRUE(expected.count(code)) << "unexpected " << code;
}

// What n plate appearances of the fixture gave among the balls in play for outs; a
// ball marked as the catcher's or an infielder's is always a "PO".
struct InPlayOuts {
  int all = 0, grounders = 0, pops = 0, catcherFlies = 0, infielderFlies = 0;
};

InPlayOuts DrawInPlayOuts(Program& p, DrawFixture& f, int n) {
  InPlayOuts o;
  for (int i = 0; i < n; ++i) {
    OutcomeRates r = f.rates;
    ApplyPlateAppearanceFloors(f.c, r);
    PaDrawResult result = DrawPlateAppearance(p, f.c, r);
    const std::string_view code = result.PlayResult.View();
    if (code == "GB" || code == "PO" || code == "LO" || code == "FO") ++o.all;
    if (code == "GB") ++o.grounders;
    if (code == "PO") ++o.pops;
    if (result.CatcherFly) {
      ++o.catcherFlies;
      EXPECT_EQ(code, "PO");
    }
    if (result.InfielderFly != 0) {
      ++o.infielderFlies;
      EXPECT_EQ(result.InfielderFly, 5);
      EXPECT_EQ(code, "PO");
    }
  }
  return o;
}

// The third baseman's lines at third: real and replay games and putouts.
void SetThirdBaseLines(PlayerRecord& third, int realGames, int realPutouts, int replayGames, int replayPutouts) {
  FieldingLine& real = third.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 5))];
  FieldingLine& replay = third.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 5))];
  real.GamesAtPosition = static_cast<std::uint8_t>(realGames);
  real.Putouts = static_cast<std::int16_t>(realPutouts);
  replay.GamesAtPosition = static_cast<std::uint8_t>(replayGames);
  replay.Putouts = static_cast<std::int16_t>(replayPutouts);
}

// The catcher's share of the league's outs beyond strikeouts is drawn first among the
// balls in play for outs: each is a "PO" marked as his; without the share none is.
TEST(PlateAppearanceDraw, CatcherFliesComeAtTheLeaguesShareOfTheOutsInPlay) {
  for (double share : {0.0, 0.069, 0.02}) {
    DrawFixture f;
    f.c.LeagueCatcherFlyShare = share;
    Program p;
    p.rng.Seed(20261230);
    const InPlayOuts o = DrawInPlayOuts(p, f, 200000);
    const int inPlayOuts = o.all, catcherFlies = o.catcherFlies, pops = o.pops;
    // The numbers 1 .. share x 1000 of the draw of 1000.
    const double expected = std::floor(share * 1000 + 1e-9) / 1000;
    const double sigma = std::sqrt(expected * (1 - expected) / inPlayOuts);
    EXPECT_NEAR(catcherFlies / double(inPlayOuts), expected, 5 * sigma + 1e-9) << share;
    // The other pop-ups stay 12 % of the air balls of the rest.
    const double others = 0.54 * 0.12 * (1 - expected);
    EXPECT_NEAR((pops - catcherFlies) / double(inPlayOuts), others, 0.004) << share;
  }
}

// The third baseman's share: his real putouts per game over a game's outs, only while
// his replay putouts per game run behind them and both seasons have 10 games there.
TEST(PlateAppearanceDraw, PutoutsBehindShareIsTheRealShareOfTheOutsWhileBehind) {
  struct Case {
    const char* what;
    int realGames, realPutouts, replayGames, replayPutouts, innings;
    double share;
  };
  const Case cases[] = {
      {"behind", 100, 135, 40, 30, 9, 1.35 / 27},
      {"behind, seven-inning games", 100, 135, 40, 30, 7, 1.35 / 21},
      {"at his real pace", 100, 135, 40, 54, 9, 0},
      {"ahead", 100, 135, 40, 80, 9, 0},
      {"nine replay games", 100, 135, 9, 1, 9, 0},
      {"nine real games", 9, 12, 40, 30, 9, 0},
      {"no real putouts", 100, 0, 40, 30, 9, 0},
  };
  for (const Case& k : cases) {
    PlayerRecord third;
    SetThirdBaseLines(third, k.realGames, k.realPutouts, k.replayGames, k.replayPutouts);
    PaDrawContext c;
    c.Fielders[5] = &third;
    c.RegulationInnings = k.innings;
    EXPECT_NEAR(PutoutsBehindShare(c, 5), k.share, 1e-12) << k.what;
    // The same lines at another position say nothing of his play at third.
    EXPECT_EQ(PutoutsBehindShare(c, 4), 0) << k.what;
  }
}

// While the third baseman runs behind, his pop-ups come at his share of the balls in
// play for outs, each marked as his and taken from grounders and air balls alike; at
// his real pace none is drawn and no number is spent.
TEST(PlateAppearanceDraw, AThirdBasemanBehindHisPutoutsTakesPopUpsAtHisShare) {
  for (int replayPutouts : {30, 60}) {
    DrawFixture f;
    PlayerRecord third;
    // Twenty real games at 2.7 putouts a game, a tenth of the outs (the pop-up drift,
    // which reads longer seasons, stays out); 1.0 or 2.0 a game in the replay.
    SetThirdBaseLines(third, 20, 54, 30, replayPutouts);
    f.c.Fielders[5] = &third;
    Program p;
    p.rng.Seed(20261231);
    const InPlayOuts o = DrawInPlayOuts(p, f, 100000);
    const int inPlayOuts = o.all, his = o.infielderFlies, grounders = o.grounders;
    // A tenth of the outs: the numbers 1 .. 100 of the draw of 1000; the rest split
    // as before (46 % grounders).
    const double expected = 0.1;
    const double sigma = std::sqrt(expected * (1 - expected) / inPlayOuts);
    EXPECT_NEAR(his / double(inPlayOuts), expected, 5 * sigma) << replayPutouts;
    EXPECT_NEAR(grounders / double(inPlayOuts), 0.9 * 0.46, 0.01) << replayPutouts;
  }
  DrawFixture a, b;
  PlayerRecord third;
  SetThirdBaseLines(third, 20, 54, 30, 81);  // at his real pace
  a.c.Fielders[5] = &third;
  Program with, without;
  with.rng.Seed(7);
  without.rng.Seed(7);
  for (int i = 0; i < 2000; ++i) {
    OutcomeRates ra = a.rates, rb = b.rates;
    ApplyPlateAppearanceFloors(a.c, ra);
    ApplyPlateAppearanceFloors(b.c, rb);
    PaDrawResult x = DrawPlateAppearance(with, a.c, ra), y = DrawPlateAppearance(without, b.c, rb);
    ASSERT_EQ(x.PlayResult, y.PlayResult);
    ASSERT_EQ(x.InfielderFly, 0);
  }
}

TEST(PlateAppearanceDraw, NumbersBelongToTheRangeTheirBoundCloses) {
  OutcomeRates r;
  r.HomeRunRate = 35;
  r.TripleRate = 5;
  r.DoubleRate = 40;
  r.HitRate = 250;
  r.WalkRate = 80;
  r.HitByPitchRate = 10;
  r.StrikeoutRate = 200;
  StackRates(r);
  EXPECT_DOUBLE_EQ(r.DoubleRate, 80);
  EXPECT_DOUBLE_EQ(r.StrikeoutRate, 540);
  struct Case {
    int n;
    const char* code;
  };
  const Case cases[] = {{1, "HR"},    {35, "HR"},   {36, "T"},  {40, "T"},  {41, "D"},
                        {80, "D"},    {81, "S"},    {250, "S"}, {251, "W"}, {330, "W"},
                        {331, "HBP"}, {340, "HBP"}, {341, "K"}, {540, "K"}, {541, ""}};
  for (const Case& c : cases) EXPECT_EQ(StackedResultOf(r, c.n), c.code) << c.n;
}

TEST(PlateAppearanceDraw, InfieldHitAllowance) {
  EXPECT_EQ(InfieldHitAllowanceFor(9, 1, Bases{}, 0), 24);
  EXPECT_EQ(InfieldHitAllowanceFor(9, 1, Bases{1, 3}, 1), 0);  // a runner on third, fewer than two out
  EXPECT_EQ(InfieldHitAllowanceFor(9, 1, Bases{1, 3}, 2), 24);
  EXPECT_EQ(InfieldHitAllowanceFor(9, 1, Bases{1, 2}, 0), 24);
  EXPECT_EQ(InfieldHitAllowanceFor(0, 2, Bases{}, 0), 3);  // at least 3
  // Each hand keeps its own allowance of a rating, asked in any order.
  EXPECT_EQ(InfieldHitAllowanceFor(9, 2, Bases{}, 0), 14);
  EXPECT_EQ(InfieldHitAllowanceFor(9, 1, Bases{}, 0), 24);
  EXPECT_EQ(InfieldHitAllowanceFor(9, 2, Bases{}, 0), 14);
  EXPECT_EQ(InfieldHitAllowanceFor(-1, 1, Bases{}, 0), 3);  // outside the stored ratings
  EXPECT_EQ(InfieldHitAllowanceFor(300, 2, Bases{}, 0), 1167);
}

TEST(PlateAppearanceDraw, ModesAndRulesLimitTheCodes) {
  DrawFixture f;
  Program p;
  p.rng.Seed(77);
  f.c.PitchByPitch = true;
  std::map<std::string, int> counts;
  for (int i = 0; i < 20000; ++i) {
    OutcomeRates r = f.rates;
    ++counts[DrawPlateAppearance(p, f.c, r).PlayResult];
  }
  EXPECT_EQ(counts.count("W"), 0u);
  EXPECT_EQ(counts.count("K"), 0u);
  EXPECT_EQ(counts.count("IF-CHANCE"), 0u);
  EXPECT_EQ(counts.count("OF-CHANCE"), 0u);
  EXPECT_GT(counts["GB"], 0);

  f.c.PitchByPitch = false;
  f.c.DiveAndRiskyPlay = true;
  counts.clear();
  for (int i = 0; i < 20000; ++i) {
    OutcomeRates r = f.rates;
    ++counts[DrawPlateAppearance(p, f.c, r).PlayResult];
  }
  // The numbers 901..906 are the outfield chance; the infield chance sits on the strikeouts.
  EXPECT_NEAR(counts["OF-CHANCE"] / 20000.0, 0.006, 0.003);
  EXPECT_GT(counts["IF-CHANCE"], 0);
}

TEST(PlateAppearanceDraw, ScoringStopTakesHitsAndWalksAwayOnceInThree) {
  DrawFixture f;
  f.c.BattingRuns = 36;
  Program p;
  p.rng.Seed(5);
  int zeroed = 0;
  const int n = 30000;
  for (int i = 0; i < n; ++i) {
    OutcomeRates r = f.rates;
    DrawPlateAppearance(p, f.c, r);
    if (r.HitRate == 0 && r.WalkRate == 0) ++zeroed;  // stacked: hits and walks both 0
  }
  EXPECT_NEAR(zeroed / double(n), 1.0 / 3, 0.015);
}

TEST(PlateAppearanceDraw, FloorsForABatterWithAlmostNoAtBats) {
  DrawFixture f;
  f.batter.CombinedBattingLine.AtBats = 9;
  OutcomeRates low;
  struct Case {
    int batterHand, pitcherHand;
    double hits, walks, doubles;
  };
  const Case cases[] = {{1, 1, 90, 3, 3}, {1, 2, 130, 6, 8}, {2, 1, 120, 4, 7}, {2, 2, 110, 4, 4}};
  for (const Case& c : cases) {
    f.c.PitcherSplit = c.batterHand;
    f.c.BatterSplit = c.pitcherHand;
    OutcomeRates r = low;
    r.HomeRunRate = -5;
    ApplyPlateAppearanceFloors(f.c, r);
    EXPECT_DOUBLE_EQ(r.HitRate, c.hits);
    EXPECT_DOUBLE_EQ(r.WalkRate, c.walks);
    EXPECT_DOUBLE_EQ(r.DoubleRate, c.doubles);
    EXPECT_DOUBLE_EQ(r.HomeRunRate, 0);
  }
}

}  // namespace
}  // namespace bb
