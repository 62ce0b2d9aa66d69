/*
 * PinchHitterWeight is checked against formulas that start from the batter's own runs created, and
 * SetDefaultPinchHitterOrder against the ranking it stores. Both tests begin with BenchBat, which
 * turns one bench player into a known left-handed hitter; each weight case may then alter him
 * before his runs created are read. Hand 1 means left-handed pitchers and 2 right-handed ones,
 * while the stored choices are indexed from 0.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/stats/batter_rates.h"
#include "engine/stats/rate_text.h"
#include "manager/default_manager.h"
#include "manager/profiles/default_weights.h"
#include "manager/profiles/profile_test_tools.h"

namespace bb {
namespace {

using test::ProfileTeam;

constexpr int kBench = 10;

// His runs created per 27 outs against pitchers of `hand`, as the rate statistics show them.
double RunsCreated(ProfileTeam& t, int r, int hand) {
  // The figure is parsed from the displayed text, rounding included, so the narrow tolerance below
  // holds only while the weight starts from the same number.
  RateStatContext ctx;
  return ParseStatText(CalcBatterRateStats(t.p(), 1, r, 1, ctx).SplitRcText[static_cast<std::size_t>(hand)]);
}

// A left-handed bench bat: 60 at-bats (40 against right-handers) in 49 games, 1.2 a game.
void BenchBat(ProfileTeam& t) {
  // Clearing comes first so that the fixture's own fielding games do not add to the 20 set next.
  t.ClearFieldingGames(kBench);
  t.SetGamesAt(kBench, 7, 20);
  t.SetGamesPlayed(kBench, 49);
  t.SetBatting(kBench, 1, 20, 5, 0, 0);
  t.SetBatting(kBench, 2, 40, 12, 2, 0);
  t.Player(kBench).Bats = 'L';
  t.SetPitching(kBench, 0, 0, 0, 0, 0);
}

struct PinchCase {
  const char* name;
  int hand;
  // Runs after BenchBat, so a case states only what differs; null keeps him as he is. With 4 runs
  // created, the first case gives 5 x 4 + 10 = 30, then 30 x 6 + 6 = 186; from 6 runs on, the
  // inner limit of 40 holds it at 246.
  void (*adjust)(ProfileTeam&);
  // The expected weight from his runs created against that hand.
  double (*expected)(double rc);
};

TEST(DefaultPinchHitters, WeightsOfACase) {
  const PinchCase cases[] = {
      {"the platoon edge on the bench", 2, nullptr, [](double rc) { return std::min(5 * rc + 10, 40.0) * 6 + 6; }},
      {"the same side, under 30 at-bats", 1, nullptr, [](double rc) { return std::min(rc * 0.25, 40.0) * 6 + 6; }},
      {"a pitcher never", 2, [](ProfileTeam& t) { t.SetPitching(kBench, 1, 0, 0, 3, 0); }, [](double) { return 0.0; }},
      {"four games are too few", 2, [](ProfileTeam& t) { t.SetGamesPlayed(kBench, 4); }, [](double) { return 0.0; }},
      {"a utility infielder", 2,
       [](ProfileTeam& t) {
         // Five games at each of the three positions bring the factor of 0.05: 4 runs created give
         // 186 x 0.05 = 9.3.
         for (int pos : {4, 5, 6}) t.SetGamesAt(kBench, pos, 5);
       },
       [](double rc) { return (std::min(5 * rc + 10, 40.0) * 6 + 6) * 0.05; }},
      {"a catcher twice over", 2, [](ProfileTeam& t) { t.SetGamesAt(kBench, 2, 51); },
       [](double rc) { return (std::min(5 * rc + 10, 40.0) * 6 + 6) * 0.04; }},
      {"under 40 games halves, under 20 again", 2, [](ProfileTeam& t) { t.SetGamesPlayed(kBench, 19); },
       // 60 at-bats in 19 games: 3 a game.
       [](double rc) { return (5 * rc + 10) * 0.8 * 0.25; }},
      {"a regular with 600 at-bats and 4.2 a game", 2,
       [](ProfileTeam& t) {
         // At-bats alone make 600 / 150 = 4.0 a game; the last arguments, 10 and 24, raise it to
         // 634 / 150 = 4.2.
         t.SetBatting(kBench, 1, 200, 60, 10, 10);
         t.SetBatting(kBench, 2, 400, 120, 20, 24);
         t.SetGamesPlayed(kBench, 150);
         // A switch hitter has no platoon edge or handicap, so the expected weight starts from the
         // plain runs created.
         t.Player(kBench).Bats = 'S';
       },
       [](double rc) { return rc * 0.6 * 0.2; }},
  };
  for (const PinchCase& c : cases) {
    ProfileTeam t;
    BenchBat(t);
    if (c.adjust) c.adjust(t);
    // Read only after the adjustment, since a case may change his batting line.
    double rc = RunsCreated(t, kBench, c.hand);
    ASSERT_GT(rc, 0) << c.name;
    EXPECT_NEAR(PinchHitterWeight(t.p(), 1, kBench, c.hand), std::min(255.0, c.expected(rc)), 1e-9) << c.name;
  }
}

TEST(DefaultPinchHitters, FifteenPlacesAtMostAndNoPitchers) {
  ProfileTeam t;
  BenchBat(t);
  // 20 lies above the top place of 15, so an entry the call failed to rewrite would break the
  // checks below.
  for (int r = 1; r <= 100; ++r) t.Player(r).PinchHitterChoice = {20, 20};
  SetDefaultPinchHitterOrder(t.p(), 1);
  for (int hand = 0; hand < 2; ++hand) {
    std::vector<int> places;
    for (int r = 1; r <= 100; ++r) {
      int v = t.Player(r).PinchHitterChoice[static_cast<std::size_t>(hand)];
      if (r >= 14) {
        EXPECT_EQ(v, 0) << r;  // pitchers and empty places
      }
      if (v > 0) places.push_back(v);
    }
    std::sort(places.begin(), places.end());
    ASSERT_FALSE(places.empty());
    ASSERT_LT(places.size(), 15u);  // thirteen position players: the lower places stay empty
    // The best man gets 15 and the rest follow downwards without gaps: thirteen ranked men would
    // hold 3 to 15, as 16 - 13 + 0 = 3.
    for (std::size_t k = 0; k < places.size(); ++k) EXPECT_EQ(places[k], static_cast<int>(16 - places.size() + k));
  }
  // The left-handed bench bat leads against right-handers.
  EXPECT_EQ(t.Player(kBench).PinchHitterChoice[1], 15);
}

}  // namespace
}  // namespace bb
