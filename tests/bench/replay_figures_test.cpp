// The season replay's arithmetic against a table worked by hand.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "replay_figures.h"

namespace bench {
namespace {

// Four team-games scoring 1, 3, 7 and 9 runs; 100 at-bats with 30 hits (20 singles,
// 5 doubles, 2 triples, 3 home runs), 10 walks, 20 strikeouts, 2 hit batters and
// 3 sacrifice flies (115 plate appearances); 6 steals, 4 caught stealing, 3 double
// plays, 8 errors and 2 outfield assists.
LeagueCounts HandTable() {
  LeagueCounts c;
  c.games = 4;
  c.runs = 20;
  c.runsSquared = 1 + 9 + 49 + 81;
  c.atBats = 100;
  c.hits = 30;
  c.doubles = 5;
  c.triples = 2;
  c.homeRuns = 3;
  c.walks = 10;
  c.strikeouts = 20;
  c.hitByPitch = 2;
  c.sacrificeFlies = 3;
  c.stolenBases = 6;
  c.errors = 8;
  c.caughtStealing = 4;
  c.doublePlays = 3;
  c.outfieldAssists = 2;
  return c;
}

TEST(ReplayFigures, RatesAndStandardErrorsOfAHandWorkedTable) {
  const LeagueCounts c = HandTable();
  struct Row {
    Rate rate;
    double value, error;
  };
  const Row rows[] = {
      // The runs' own spread: mean 5, mean square 35, variance 10 over 4 games.
      {Rate::RunsPerGame, 5.0, std::sqrt(10.0 / 4)},
      {Rate::Average, 0.300, std::sqrt(0.3 * 0.7 / 100)},
      // 42 times on base in 115 plate appearances.
      {Rate::OnBase, 42.0 / 115, std::sqrt((42.0 / 115) * (73.0 / 115) / 115)},
      // 48 total bases; squares (20 + 4*5 + 9*2 + 16*3) / 100 = 1.06.
      {Rate::Slugging, 0.480, std::sqrt((1.06 - 0.48 * 0.48) / 100)},
      {Rate::Doubles, 50.0, 1000 * std::sqrt(0.05 * 0.95 / 100)},
      {Rate::Triples, 20.0, 1000 * std::sqrt(0.02 * 0.98 / 100)},
      {Rate::HomeRuns, 30.0, 1000 * std::sqrt(0.03 * 0.97 / 100)},
      {Rate::Walks, 100.0, 1000 * std::sqrt(0.1 * 0.9 / 100)},
      {Rate::Strikeouts, 200.0, 1000 * std::sqrt(0.2 * 0.8 / 100)},
      {Rate::HomeRunsPerPa, 3000.0 / 115, 1000 * std::sqrt((3.0 / 115) * (112.0 / 115) / 115)},
      {Rate::WalksPerPa, 10000.0 / 115, 1000 * std::sqrt((10.0 / 115) * (105.0 / 115) / 115)},
      {Rate::StrikeoutsPerPa, 20000.0 / 115, 1000 * std::sqrt((20.0 / 115) * (95.0 / 115) / 115)},
      {Rate::HitByPitchPerPa, 2000.0 / 115, 1000 * std::sqrt((2.0 / 115) * (113.0 / 115) / 115)},
      {Rate::StolenBases, 1.5, std::sqrt(6.0) / 4},
      {Rate::CaughtStealing, 1.0, std::sqrt(4.0) / 4},
      {Rate::DoublePlays, 0.75, std::sqrt(3.0) / 4},
      {Rate::Errors, 2.0, std::sqrt(8.0) / 4},
      {Rate::OutfieldAssists, 0.5, std::sqrt(2.0) / 4},
  };
  ASSERT_EQ(std::size(rows), kRates.size());
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(RateName(r.rate)));
    EXPECT_NEAR(RateOf(c, r.rate), r.value, 1e-9);
    EXPECT_NEAR(StandardError(c, r.rate), r.error, 1e-9);
  }
  // Without the games' spread, runs per game are taken as a Poisson count.
  LeagueCounts noSpread = c;
  noSpread.runsSquared = 0;
  EXPECT_NEAR(StandardError(noSpread, Rate::RunsPerGame), std::sqrt(20.0) / 4, 1e-9);
  // An empty league has no rate and no error rather than a division by zero.
  for (Rate rate : kRates) {
    EXPECT_EQ(RateOf(LeagueCounts{}, rate), 0.0);
    EXPECT_EQ(StandardError(LeagueCounts{}, rate), 0.0);
  }
}

TEST(ReplayFigures, RealClubsAreWeightedByTheGamesTheReplayPlayed) {
  // Club A played 10 real games and the replay 5 of them; club B 20 and 20.
  LeagueCounts a, b;
  a.games = 10, a.runs = 50, a.atBats = 300, a.hits = 90;
  b.games = 20, b.runs = 60, b.atBats = 600, b.hits = 150;
  LeagueCounts real;
  real.Add(a, 5.0 / 10);
  real.Add(b, 20.0 / 20);
  EXPECT_NEAR(real.games, 25, 1e-12);
  EXPECT_NEAR(RateOf(real, Rate::RunsPerGame), 85.0 / 25, 1e-12);  // not 110 / 30
  EXPECT_NEAR(RateOf(real, Rate::Average), 195.0 / 750, 1e-12);

  // Three replays of the hand table: their rate is the table's, and the error of one
  // replay comes from a third of the counts.
  LeagueCounts three;
  for (int i = 0; i < 3; ++i) three.Add(HandTable());
  const LeagueCounts one = three.Per(3);
  const Comparison c = Compare(three, one, real, Rate::RunsPerGame);
  EXPECT_NEAR(c.replay, 5.0, 1e-12);
  EXPECT_NEAR(c.real, 3.4, 1e-12);
  EXPECT_NEAR(c.differencePercent, 100 * 1.6 / 3.4, 1e-9);
  EXPECT_NEAR(c.standardError, std::sqrt(10.0 / 4), 1e-9);
  EXPECT_NEAR(c.differenceInErrors, 1.6 / std::sqrt(10.0 / 4), 1e-9);
  // Against all three replays' counts the error would be smaller by the root of 3.
  EXPECT_NEAR(StandardError(three, Rate::RunsPerGame) * std::sqrt(3.0), c.standardError, 1e-9);

  const Comparison avg = Compare(three, one, real, Rate::Average);
  EXPECT_NEAR(avg.differencePercent, 100 * (0.3 - 0.26) / 0.26, 1e-9);
  EXPECT_NEAR(avg.differenceInErrors, 0.04 / std::sqrt(0.21 / 100), 1e-9);
  // A real rate of 0 gives no percentage.
  EXPECT_EQ(Compare(three, one, LeagueCounts{}, Rate::Average).differencePercent, 0.0);
}

TEST(ReplayFigures, ToleranceIsThreeErrorsOrTheRatesBand) {
  struct Row {
    Rate rate;
    double replay, real, error;
    bool within;
  };
  const Row rows[] = {
      // Runs per game: 2 % of 5.00 is 0.10, above three errors of 0.02.
      {Rate::RunsPerGame, 5.09, 5.0, 0.02, true},
      {Rate::RunsPerGame, 4.89, 5.0, 0.02, false},
      // Three errors of 0.05 beat the band.
      {Rate::RunsPerGame, 5.14, 5.0, 0.05, true},
      {Rate::RunsPerGame, 5.16, 5.0, 0.05, false},
      // The average: .003 either way when the error is small.
      {Rate::Average, 0.2629, 0.260, 0.0005, true},
      {Rate::Average, 0.2569, 0.260, 0.0005, false},
      // Walks per plate appearance: 5 % of 80 is 4.
      {Rate::WalksPerPa, 83.9, 80, 0.5, true},
      {Rate::WalksPerPa, 75.9, 80, 0.5, false},
      // Per at-bat and per game figures have no band: three errors only.
      {Rate::Walks, 81.4, 80, 0.5, true},
      {Rate::Walks, 81.6, 80, 0.5, false},
      {Rate::DoublePlays, 0.71, 0.85, 0.05, true},
      {Rate::DoublePlays, 0.69, 0.85, 0.05, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(RateName(r.rate)) + " " + std::to_string(r.replay));
    Comparison c;
    c.replay = r.replay;
    c.real = r.real;
    c.standardError = r.error;
    EXPECT_EQ(WithinTolerance(r.rate, c), r.within);
  }
}

TEST(ReplayFigures, RanksAndCorrelations) {
  EXPECT_EQ(Ranks({10, 20, 20, 5}), (std::vector<double>{2, 3.5, 3.5, 1}));
  EXPECT_EQ(Ranks({7, 7, 7}), (std::vector<double>{2, 2, 2}));

  // Pearson by hand: deviations (-1, 0, 1) and (-7/3, -1/3, 8/3).
  EXPECT_NEAR(Correlation({1, 2, 3}, {2, 4, 7}), 5.0 / std::sqrt(2.0 * 114.0 / 9.0), 1e-12);
  // Spearman with a tie: ranks (1..5) against (1, 2, 3.5, 5, 3.5), 8 / sqrt(10 * 9.5).
  EXPECT_NEAR(RankCorrelation({1, 2, 3, 4, 5}, {5, 6, 7, 8, 7}), 8.0 / std::sqrt(95.0), 1e-12);
  // Any increasing relation is a rank correlation of 1, a decreasing one of -1.
  EXPECT_NEAR(RankCorrelation({0.1, 0.5, 0.9, 0.95}, {1, 100, 1000, 1e6}), 1.0, 1e-12);
  EXPECT_NEAR(RankCorrelation({0.1, 0.5, 0.9}, {3, 2, 1}), -1.0, 1e-12);
  // No spread, too few values or different sizes: no correlation.
  EXPECT_EQ(Correlation({1, 2, 3}, {4, 4, 4}), 0.0);
  EXPECT_EQ(Correlation({1}, {2}), 0.0);
  EXPECT_EQ(Correlation({1, 2}, {1, 2, 3}), 0.0);
}

}  // namespace
}  // namespace bench
