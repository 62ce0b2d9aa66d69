#include "engine/ratings/batting_ratings.h"

#include <gtest/gtest.h>

#include "engine/ratings/rating_fixture.h"
#include "support/stat_lines.h"

namespace bb {
namespace {

using test::Fielding;
using test::Player;
using test::RatingFixture;

using test::Line;

BattingExtraLine& Extras(PlayerRecord& r) { return r.BattingExtrasByKind[0]; }

TEST(BaseRunningRating, BandsOfRunningEventsPerTimeOnBase) {
  struct Case {
    int year, hits, walks, doubles, triples, steals, caught, middleGames;
    int want;
  };
  const Case cases[] = {
      // e = 31.5 + 9 + 5 = 45.5 over n = 201: .226 -> 8
      {1990, 150, 50, 20, 5, 30, 10, 0, 8},
      // a middle infielder gets one more event: 46.5 / 201 = .231 -> 8; with 55 / 201 -> 9
      {1990, 150, 50, 20, 5, 38, 10, 40, 9},
      // before 1900 doubles and three times the triples count: (10.5 + 0 + 15 + 20) x .5 = 22.75
      // over 111 = .205 -> 8, times 1.35 = 10.8 -> 10
      {1880, 100, 10, 20, 5, 10, 0, 0, 10},
      // few times on base: n = 8 + 35, e = 0 + 1: .023 -> 4
      {1990, 5, 2, 0, 0, 0, 0, 0, 4},
      // nothing at all over many times on base -> 1
      {1990, 150, 50, 0, 0, 0, 0, 0, 1},
      // 1920 halves: (10.5 + 3) x .5 / 161 = .042 -> 5
      {1920, 120, 40, 0, 3, 10, 0, 0, 5},
  };
  for (const Case& c : cases) {
    PlayerRecord r = Player(c.year);
    r.CombinedBattingLine = Line(500, c.hits, c.doubles, c.triples, 0, c.walks);
    Extras(r).StolenBases = static_cast<std::uint8_t>(c.steals);
    Extras(r).CaughtStealing = static_cast<std::uint8_t>(c.caught);
    Fielding(r, 6).GamesAtPosition = static_cast<std::uint8_t>(c.middleGames);
    RateBaseRunning(r);
    EXPECT_EQ(r.BaseRunningRating, c.want) << c.year << " " << c.hits << " " << c.steals;
  }
}

TEST(BaseRunningRating, ImplausibleSecondBaseGamesAreCleared) {
  PlayerRecord r = Player();
  Fielding(r, 4).GamesAtPosition = 210;
  RateBaseRunning(r);
  EXPECT_EQ(Fielding(r, 4).GamesAtPosition, 0);
  EXPECT_EQ(r.BaseRunningRating, 4);  // n = 36, e = 1 (no middle-infield bonus left)
}

// A league row whose sacrifice rate is 10 / 1100.
struct Bunting : ::testing::Test {
  RatingFixture f;
  Bunting() { f.Row(1, 1990); f.Row(2, 1985); f.Row(1, 2009); }
};

TEST_F(Bunting, FreeAgentGetsNoSacrificeRatingButABuntHitRating) {
  PlayerRecord r = Player(1990, 1, 99);
  r.BaseRunningRating = 8;
  r.CombinedBattingLine = Line(400, 120, 10, 5, 2, 30);
  r.CombinedBattingLine.SacrificeHits = 12;
  RealBatting(r, 2).SacrificeHits = 12;
  RealBatting(r, 2).AtBats = 400;
  RatePlayerBunting(r, f.ctx);
  EXPECT_EQ(r.BuntSacRating, 100);
  // singles 103 / 401 against .187 a league at-bat: 6.87, x 8 / 5 = 10.99, cut to his running 8
  EXPECT_EQ(r.BuntHitRating, 108);
}

TEST_F(Bunting, ZeroLeagueSacrificeRateFallsBackOnBaseRunning) {
  f.era(1, 1990).EraSacrificeHits = 0;
  PlayerRecord r = Player(1990, 1, 5);
  r.BaseRunningRating = 6;
  Fielding(r, 4).GamesAtPosition = 50;
  RatePlayerBunting(r, f.ctx);
  EXPECT_EQ(r.BuntSacRating, 107);
  Fielding(r, 3).GamesAtPosition = 10;
  Fielding(r, 2).GamesAtPosition = 10;
  RatePlayerBunting(r, f.ctx);
  EXPECT_EQ(r.BuntSacRating, 105);
}

TEST_F(Bunting, DesignatedHitterLeaguePitcherWithFewTripsGetsTheMiddle) {
  PlayerRecord r = Player(1985, 2, 45);
  Fielding(r, 1).GamesAtPosition = 30;
  RealBatting(r, 1).AtBats = 3;  // p = 3 + 1 = 4
  RatePlayerBunting(r, f.ctx);
  EXPECT_EQ(r.BuntSacRating, 105);
  r.PlayerTeamNumber = 5;  // a league-1 team keeps his computed 0
  RatePlayerBunting(r, f.ctx);
  EXPECT_EQ(r.BuntSacRating, 100);
}

TEST_F(Bunting, FewSeasonSacrificesCapTheRating) {
  PlayerRecord r = Player(1990, 1, 5);
  RealBatting(r, 1) = Line(100, 25, 0, 0, 0, 19);
  RealBatting(r, 1).SacrificeHits = 2;  // p = 122: ((2 / 122) / (10 / 1100))^.8 x 5 = 8.01 -> 8
  struct Case {
    int seasonSacrifices, want;
  };
  for (Case c : {Case{2, 104}, Case{0, 100}, Case{1, 103}, Case{3, 105}, Case{4, 108}}) {
    r.CombinedBattingLine.SacrificeHits = static_cast<std::uint8_t>(c.seasonSacrifices);
    RatePlayerBunting(r, f.ctx);
    EXPECT_EQ(r.BuntSacRating, c.want) << c.seasonSacrifices;
  }
  r.CombinedBattingLine.SacrificeHits = 4;
  r.PitchingTotals[0].GamesPitched = 11;  // halved: 4
  RatePlayerBunting(r, f.ctx);
  EXPECT_EQ(r.BuntSacRating, 104);
  RealBatting(r, 2).SacrificeHits = 51;  // an impossible split count: nothing
  RatePlayerBunting(r, f.ctx);
  EXPECT_EQ(r.BuntSacRating, 100);
}

TEST_F(Bunting, SplitAtBatsAboveAThousandAreCleared) {
  PlayerRecord r = Player(1990, 1, 5);
  RealBatting(r, 1).AtBats = 1500;
  RealBatting(r, 1).SacrificeHits = 2;
  r.CombinedBattingLine.SacrificeHits = 2;
  RatePlayerBunting(r, f.ctx);
  EXPECT_EQ(RealBatting(r, 1).AtBats, 0);
  EXPECT_EQ(r.BuntSacRating, 104);  // 2 of 3 trips: far above the league, capped at 4
}

TEST_F(Bunting, BuntForHitFollowsBaseRunningCaps) {
  struct Case {
    int running, position;
    int want;
  };
  // singles 92 per 500 at-bats against .187: 4.92 before his running counts.
  const Case cases[] = {{5, 6, 103}, {7, 6, 107}, {4, 6, 102}, {3, 6, 101}, {7, 1, 104}, {10, 6, 110}};
  for (const Case& c : cases) {
    PlayerRecord r = Player(1990, 1, 5);
    r.BaseRunningRating = static_cast<std::uint8_t>(c.running);
    r.CombinedBattingLine = Line(499, 92, 0, 0, 0, 40);
    r.CombinedBattingLine.SacrificeHits = 5;  // j = .01: no cut
    Fielding(r, c.position).GamesAtPosition = 100;
    RatePlayerBunting(r, f.ctx);
    EXPECT_EQ(r.BuntHitRating, c.want) << c.running << " " << c.position;
  }
}

TEST_F(Bunting, BuntForHitOfANonBunterIsHalved) {
  PlayerRecord r = Player(1990, 1, 5);
  r.BaseRunningRating = 10;
  r.CombinedBattingLine = Line(499, 92, 0, 0, 0, 40);
  RatePlayerBunting(r, f.ctx);
  EXPECT_EQ(r.BuntHitRating, 105);  // 4.92 x 2 = 9.84, halved 4.92 -> 5
  r.CombinedBattingLine.BaseHits = 500;  // implausible totals: nothing
  RatePlayerBunting(r, f.ctx);
  EXPECT_EQ(r.BuntHitRating, 100);
}

TEST(BatterGroundFly, HomeRunsPerHitAgainstTheLeague) {
  RatingFixture f;
  f.Row(1, 2000);  // 20 / 260 home runs per hit
  struct Case {
    int atBats, hits, homeRuns, want;
  };
  const Case cases[] = {{500, 150, 30, 104}, {500, 150, 16, 103}, {500, 150, 12, 100},
                        {500, 150, 9, 102},  {500, 150, 5, 101},  {29, 10, 9, 100}};
  for (const Case& c : cases) {
    PlayerRecord r = Player(1998, 3);  // the league-1 row of 2000
    r.CombinedBattingLine = Line(c.atBats, c.hits, 0, 0, c.homeRuns, 40);
    RateBatterGroundFly(r, f.ctx);
    EXPECT_EQ(r.GroundBallTendency, c.want) << c.homeRuns;
  }
  PlayerRecord none = Player(1990, 1);  // no row: neutral
  none.CombinedBattingLine = Line(500, 150, 0, 0, 30, 40);
  RateBatterGroundFly(none, f.ctx);
  EXPECT_EQ(none.GroundBallTendency, 100);
}

// A player of a league beyond 1..2 whose season has its own era row is measured
// against that row; without one, against league 1 of 2000 as before.
TEST(BatterGroundFly, OldMajorLeagueAgainstItsOwnSeason) {
  RatingFixture f;
  f.Row(1, 2000);                          // 20 / 260 home runs per hit
  EraRecord& aa = f.Row(3, 1882);
  aa.EraHits = 243;
  aa.EraHomeRuns = 3;                      // 3 / 243 home runs per hit
  struct Case {
    int league, year, homeRuns, want;
  };
  const Case cases[] = {
      {3, 1882, 2, 100},  // 2 / 151 against 3 / 243: 1.07
      {3, 1882, 3, 104},  // 1.61: a fly-ball hitter of his day
      {3, 1882, 0, 101},  // no home runs at all
      {3, 1883, 2, 101},  // no row for 1883: against 2000, .17
      {4, 1882, 2, 101},  // no row for league 4: against 2000
  };
  for (const Case& c : cases) {
    PlayerRecord r = Player(c.year, c.league);
    r.CombinedBattingLine = Line(500, 150, 0, 0, c.homeRuns, 40);
    RateBatterGroundFly(r, f.ctx);
    EXPECT_EQ(r.GroundBallTendency, c.want) << c.league << " " << c.year << " " << c.homeRuns;
  }
}

TEST(BattingType, StrikeoutsAndHomeRunsPerAtBat) {
  struct Case {
    int atBats, hits, homeRuns, strikeouts, want;
  };
  const Case cases[] = {
      {499, 130, 4, 300, 0},   // fewer than 5 home runs
      {499, 165, 20, 180, 1},  // x = .5 but a .330 hitter drops a step
      {499, 130, 20, 180, 2},  {499, 130, 10, 130, 1}, {499, 130, 10, 100, 0}, {29, 10, 10, 20, 0},
      {499, 170, 40, 100, 2},  // 40 home runs keep the step: x = (140 + 100) / 500 = .48
  };
  for (const Case& c : cases) {
    PlayerRecord r = Player();
    r.CombinedBattingLine = Line(c.atBats, c.hits, 0, 0, c.homeRuns, 0, c.strikeouts);
    RateBattingType(r);
    EXPECT_EQ(r.BatterType, c.want) << c.hits << " " << c.homeRuns << " " << c.strikeouts;
  }
}

TEST(HitAndRun, ContactAgainstTheLeague) {
  RatingFixture f;
  f.Row(1, 2009);  // contact 850 / 1085
  struct Case {
    int atBats, walks, strikeouts, want;
  };
  const Case cases[] = {
      {1000, 85, 150, 5},  // exactly the league's rates
      {500, 40, 40, 7},    // k = 460 / 540 = .852: 5 (.852 / .783)^4 = 6.99
      {20, 0, 0, 6},       // 13.3 capped at 6 for 16..30 at-bats
      {10, 0, 0, 5},       {5, 0, 0, 4},  {500, 40, 300, 0},
  };
  for (const Case& c : cases) {
    PlayerRecord r = Player(1998, 4);  // the Year 2009 rule
    r.CombinedBattingLine = Line(c.atBats, 100, 0, 0, 0, c.walks, c.strikeouts);
    r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(c.atBats / 4);
    RateHitAndRun(r, f.ctx);
    EXPECT_EQ(r.HitAndRunRating, c.want) << c.atBats << " " << c.strikeouts;
  }
  PlayerRecord wild = Player(2009, 1);
  wild.CombinedBattingLine.RunsBattedIn = 1200;
  wild.HitAndRunRating = 5;
  RateHitAndRun(wild, f.ctx);
  EXPECT_EQ(wild.HitAndRunRating, 0);
}

TEST(StealJump, AttemptsPerTimeOnFirst) {
  struct Case {
    int steals, caught, walks;
    int want;
  };
  const Case cases[] = {
      {2, 0, 0, 105},   // a = 3, f = 10: 9.43 cut to 5 (a is not below 3)
      {1, 0, 0, 104},   // a = 1.5: cut to 4
      {6, 0, 0, 110},   // a = 9: 35.2, no cut
      {4, 1, 0, 106},   // a = 5: 17.4 cut to 6
      {0, 0, 0, 100},
  };
  for (const Case& c : cases) {
    PlayerRecord r = Player();
    r.CombinedBattingLine = Line(30, 9, 0, 0, 0, c.walks);  // f = 9 + 0 + 0 + 1 = 10
    r.BattingExtrasByKind[0].StolenBases = static_cast<std::uint8_t>(c.steals);
    r.BattingExtrasByKind[0].CaughtStealing = static_cast<std::uint8_t>(c.caught);
    RateStealJump(r);
    EXPECT_EQ(r.StealJumpRating, c.want) << c.steals;
  }
}

TEST(Durability, GamesAsAShareOfTheSeason) {
  RatingFixture f;
  f.Row(1, 1990);
  PlayerRecord starter = Player(1990, 1);
  starter.PitchingTotals[0].GamesPitched = 34;  // g = 136 of n = 163: 8.34
  RateDurability(starter, f.ctx);
  EXPECT_EQ(starter.Durability, 8);

  PlayerRecord summer = Player(1990, 1);
  summer.BattingExtrasByKind[0].GamesPlayed = 60;
  RealBatting(summer, 2).AtBats = 240;
  summer.AvailableFromMonth = 6;
  summer.AvailableToMonth = 8;  // n = 163 x .75 x .75 = 91.7: 6.54
  RateDurability(summer, f.ctx);
  EXPECT_EQ(summer.Durability, 7);

  PlayerRecord partTime = Player(1990, 1);
  partTime.BattingExtrasByKind[0].GamesPlayed = 100;
  RealBatting(partTime, 1).AtBats = 120;  // 1.2 a game: g x 1.4 = 140 of 163 -> 8.6
  RateDurability(partTime, f.ctx);
  EXPECT_EQ(partTime.Durability, 9);

  PlayerRecord noSeason = Player(1950, 3);  // a row without a season length: n = 45
  noSeason.BattingExtrasByKind[0].GamesPlayed = 30;
  RateDurability(noSeason, f.ctx);
  EXPECT_EQ(noSeason.Durability, 7);

  PlayerRecord noGames = Player(1990, 1);  // at-bats but no games: nothing to scale
  RealBatting(noGames, 1).AtBats = 200;
  RateDurability(noGames, f.ctx);
  EXPECT_EQ(noGames.Durability, 0);
}

TEST(BattingGenerators, RateEveryRecordOfTheList) {
  RatingFixture f;
  f.Row(1, 1990);
  PlayerRecord fast = Player();
  fast.CombinedBattingLine = Line(500, 150, 20, 5, 0, 50);
  fast.BattingExtrasByKind[0].StolenBases = 30;
  fast.BattingExtrasByKind[0].CaughtStealing = 10;
  PlayerRecord empty = Player();
  PlayerList list = test::ListOf({fast, empty});
  GenerateBaseRunningRatings(list, f.ctx);
  GenerateStealJumpRatings(list, f.ctx);
  GenerateBattingTypeRatings(list, f.ctx);
  EXPECT_EQ(list[1].BaseRunningRating, 8);
  EXPECT_EQ(list[2].BaseRunningRating, 4);  // n = 36, e = 1: .028
  EXPECT_GT(list[1].StealJumpRating, 100);
  EXPECT_EQ(list[2].StealJumpRating, 100);
  EXPECT_EQ(list[0].BaseRunningRating, 0);  // element 0 is never rated
}

}  // namespace
}  // namespace bb
