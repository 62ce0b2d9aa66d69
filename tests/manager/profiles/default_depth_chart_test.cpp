#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "manager/default_manager.h"
#include "manager/profiles/default_weights.h"
#include "manager/profiles/profile_test_tools.h"

namespace bb {
namespace {

using test::ProfileTeam;

constexpr int kPlayer = 10;  // a bench player of the fixture, reshaped by each case

// A switch hitter with on-base .300 and slugging .600 against both hands (so the
// platoon factor is 1) and range 5 everywhere.
void Shape(ProfileTeam& t, int catcherGames, int gamesPlayed) {
  PlayerRecord& r = t.Player(kPlayer);
  t.ClearFieldingGames(kPlayer);
  t.SetGamesAt(kPlayer, 2, catcherGames);
  t.SetGamesPlayed(kPlayer, gamesPlayed);
  for (int hand = 1; hand <= 2; ++hand) t.SetBatting(kPlayer, hand, 100, 30, 10, 0);
  r.Bats = 'S';
  r.NeverHitVsLefty = r.NeverHitVsRighty = 0;
  r.FieldingRange.fill(5);
}

void UtilityMan(ProfileTeam& t) {
  t.SetGamesAt(kPlayer, 5, 27);
  t.SetGamesAt(kPlayer, 3, 24);
  t.SetGamesAt(kPlayer, 6, 10);
  t.SetGamesAt(kPlayer, 4, 7);
  t.p().working->PlayerSeasonGames[1][kPlayer] = 140;
}

struct DepthCase {
  const char* name;
  int catcherGames, gamesPlayed;
  int hand, pos;
  double expected;
  void (*adjust)(ProfileTeam&);
};

TEST(DefaultDepthChart, WeightsOfACase) {
  const DepthCase cases[] = {
      {"a regular catcher: his games played, times 1.3", 130, 140, 2, 2, 182, nullptr},
      {"81 to 100 games: times 1.1", 100, 140, 2, 2, 154, nullptr},
      {"few games played: his games at the position", 60, 110, 2, 2, 60, nullptr},
      {"a right-handed batter against a right-hander", 130, 140, 2, 2, 145.6,
       [](ProfileTeam& t) { t.Player(kPlayer).Bats = 'R'; }},
      {"never against left-handers", 130, 140, 1, 2, 1.82,
       [](ProfileTeam& t) { t.Player(kPlayer).NeverHitVsLefty = 1; }},
      {"player quality: 162 from ten games on", 130, 140, 2, 2, 162,
       [](ProfileTeam& t) { t.SetQualityUsage(true); }},
      {"a short season scales up, held to 255", 130, 140, 2, 2, 255,
       [](ProfileTeam& t) { t.p().working->PlayerSeasonGames[1][kPlayer] = 81; }},
      {"range 2 at catcher", 130, 140, 2, 2, 182 * 12.0 / 15, [](ProfileTeam& t) { t.Player(kPlayer).FieldingRange[1] = 2; }},
      {"one game at third is at least 1", 130, 140, 2, 5, 1, [](ProfileTeam& t) { t.SetGamesAt(kPlayer, 5, 1); }},
      // A 140-game player, 100 of them behind the plate and 40 at third: his games
      // played count where he mostly played, his 40 where he filled in.
      {"filling in at third: his 40 games there, times 1.2", 100, 140, 2, 5, 48,
       [](ProfileTeam& t) { t.SetGamesAt(kPlayer, 5, 40); }},
      {"and at catcher his games played, times 1.1", 100, 140, 2, 2, 154,
       [](ProfileTeam& t) { t.SetGamesAt(kPlayer, 5, 40); }},
      {"no games at a position: nothing", 130, 140, 2, 3, 0, nullptr},
      // A utility man of a 140-game season (105 games: 36 caught, 27 at third, 24 at
      // first, 10 at short, 7 at second): no position holds half his games, so his games
      // played count wherever he played 30 or more on a 162-game scale.
      {"a utility man behind the plate: his games played, scaled, times 1.2", 36, 105, 2, 2, 105 * 162.0 / 140 * 1.2,
       UtilityMan},
      {"and at third: 27 games, 31 on the full scale", 36, 105, 2, 5, 105 * 162.0 / 140, UtilityMan},
      {"but at first his own 24 games: 28 on the full scale", 36, 105, 2, 3, 24 * 162.0 / 140, UtilityMan},
      {"a whole 80-game season behind the plate weighs as a whole 162-game one", 80, 80, 2, 2, 162 * 1.3,
       [](ProfileTeam& t) { t.p().working->PlayerSeasonGames[1][kPlayer] = 80; }},
      {"a pure designated hitter: 457.5 held to 255", 0, 150, 1, 10, 255, nullptr},
      {"a pure designated hitter has no place in the field", 0, 150, 1, 7, 0, nullptr},
      {"a regular's designated-hitter figure: 3 x 10 + 7", 130, 140, 2, 10, 37, nullptr},
  };
  for (const DepthCase& c : cases) {
    ProfileTeam t;
    Shape(t, c.catcherGames, c.gamesPlayed);
    if (c.adjust) c.adjust(t);
    EXPECT_NEAR(DepthChartWeight(t.p(), 1, kPlayer, c.hand, c.pos), c.expected, 1e-6) << c.name;
  }
}

TEST(DefaultDepthChart, SeasonGamesAreRaisedToThirty) {
  ProfileTeam t;
  Shape(t, 20, 25);
  t.p().working->PlayerSeasonGames[1][kPlayer] = 12;
  // 25 games played over a 30-game season count as 135 of 162, and his 20 caught as
  // 108: a regular's, times 1.2.
  EXPECT_NEAR(DepthChartWeight(t.p(), 1, kPlayer, 2, 2), 162, 1e-6);
  EXPECT_EQ(t.p().working->PlayerSeasonGames[1][kPlayer], 30);
}

TEST(DefaultDepthChart, SevenPlacesByHandWithAPureDesignatedHitterFirst) {
  ProfileTeam t;
  Shape(t, 0, 150);
  t.Player(1).NeverHitVsLefty = 1;  // the regular catcher never bats against left-handers
  for (int r = 1; r <= 100; ++r) t.Player(r).DepthChartChoice.fill(9);
  SetDefaultDepthChart(t.p(), 1);
  auto depth = [&](int r, int hand, int pos) { return t.Player(r).DepthChartChoice[static_cast<std::size_t>((hand - 1) * 9 + pos - 2)]; };
  for (int hand = 1; hand <= 2; ++hand) {
    EXPECT_EQ(depth(kPlayer, hand, 10), 7) << hand;
    for (int pos = 2; pos <= 9; ++pos) EXPECT_EQ(depth(kPlayer, hand, pos), 0) << hand << " " << pos;
    for (int pos = 2; pos <= 10; ++pos) {
      std::vector<int> places;
      for (int r = 1; r <= 100; ++r)
        if (depth(r, hand, pos) > 0) places.push_back(depth(r, hand, pos));
      std::sort(places.begin(), places.end());
      ASSERT_FALSE(places.empty()) << hand << " " << pos;
      ASSERT_LE(places.size(), 7u) << hand << " " << pos;
      // The places run down from 7 without gaps.
      for (std::size_t k = 0; k < places.size(); ++k) EXPECT_EQ(places[k], static_cast<int>(8 - places.size() + k));
    }
    // Nobody of another slot or no team holds a place.
    for (int r = 26; r <= 100; ++r)
      for (int pos = 2; pos <= 10; ++pos) EXPECT_EQ(depth(r, hand, pos), 0);
  }
  // The regular catcher leads against right-handers; against left-handers he is all but
  // gone, below the bench catchers.
  EXPECT_EQ(depth(1, 2, 2), 7);
  EXPECT_LT(depth(1, 1, 2), 7);
}

}  // namespace
}  // namespace bb
