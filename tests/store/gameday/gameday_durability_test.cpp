/*
 * Checks how games, innings and dates turn into season lengths, durability ratings, pitcher tiers
 * and catching limits. The table tests call the plain formulas with records built by Fielder and
 * Pitcher. The other tests put such records into a team slot or the league table and check what
 * the routines store there. The season games stored by the rating step are what the catching limit
 * later divides by, so the catching test fills them in by hand.
 */
#include "store/gameday/durability.h"

#include <gtest/gtest.h>

#include "store/gameday/game_day_inputs.h"
#include "store/gameday_fixtures.h"
#include "store/gameday/pitcher_roles.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::Fielder;
using test::Pitcher;

// A month of 0 means no limit on that side. The result never drops below 30 games in a full
// season, which is why both 20 April and 30 September give 30. In 2020 the 60 games stand as they
// are with scale 1.0, while 60 x 2.7 = 162 brings back the 94 of a full season from 15 June.
TEST(GamedayDurability, AvailableSeasonGamesFollowTheWindowAndTheRules) {
  struct Case {
    const char* name;
    int fromMonth, fromDay, toMonth, toDay;
    int periodStartMonth, periodStartDay, periodEndMonth, periodEndDay;
    int year, eraGames;
    SeasonLengthRules rules;
    int expected;
  };
  // In order: the scale for a short season, whether the dates are used, and whether inactive
  // periods are ignored.
  const SeasonLengthRules on{1.0, 1, 0};
  const Case cases[] = {
      {"full season", 0, 0, 0, 0, 0, 0, 0, 0, 2010, 162, on, 162},
      {"from 15 June", 6, 15, 0, 0, 0, 0, 0, 0, 2010, 162, on, 94},
      {"from 15 June, dates not used", 6, 15, 0, 0, 0, 0, 0, 0, 2010, 162, {1.0, 0, 0}, 162},
      {"from 10 April", 4, 10, 0, 0, 0, 0, 0, 0, 2010, 162, on, 153},
      {"until 15 September", 0, 0, 9, 15, 0, 0, 0, 0, 2010, 162, on, 151},
      {"until 15 May", 0, 0, 5, 15, 0, 0, 0, 0, 2010, 162, on, 43},
      {"until 20 April", 0, 0, 4, 20, 0, 0, 0, 0, 2010, 162, on, 30},
      {"inactive 10 May to 20 June", 0, 0, 0, 0, 5, 10, 6, 20, 2010, 162, on, 125},
      {"inactive within one month", 0, 0, 0, 0, 5, 1, 5, 30, 2010, 162, on, 162},
      {"inactive periods ignored", 0, 0, 0, 0, 5, 10, 6, 20, 2010, 162, {1.0, 1, 1}, 162},
      {"from 30 September, at least 30", 9, 30, 0, 0, 0, 0, 0, 0, 2010, 162, on, 30},
      {"short 2020 season as it is", 6, 15, 0, 0, 0, 0, 0, 0, 2020, 60, on, 60},
      {"short 2020 season scaled up", 6, 15, 0, 0, 0, 0, 0, 0, 2020, 60, {2.7, 1, 0}, 94},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRecord r = Fielder(6, 100, 4.0, c.year);
    r.AvailableFromMonth = static_cast<std::uint8_t>(c.fromMonth);
    r.AvailableFromDay = static_cast<std::uint8_t>(c.fromDay);
    r.AvailableToMonth = static_cast<std::uint8_t>(c.toMonth);
    r.AvailableToDay = static_cast<std::uint8_t>(c.toDay);
    // The period goes into entry 2 and not the first one, so a routine that looked only at the
    // first would miss it.
    r.InactiveStartMonth[2] = static_cast<std::uint8_t>(c.periodStartMonth);
    r.InactiveStartDay[2] = static_cast<std::uint8_t>(c.periodStartDay);
    r.InactiveStopMonth[2] = static_cast<std::uint8_t>(c.periodEndMonth);
    r.InactiveStopDay[2] = static_cast<std::uint8_t>(c.periodEndDay);
    EXPECT_EQ(AvailableSeasonGames(r, c.year, c.eraGames, c.rules), c.expected);
  }
}

TEST(GamedayDurability, RatingsFromRealLines) {
  struct Case {
    const char* name;
    PlayerRecord player;
    int seasonGames;
    double shortSeasonScale;
    int expected;
  };
  // Pitchers are given as games, starts and outs, so 225 outs are 75 innings; fielders as
  // position, games and plate appearances per game. Rows that differ in one value show its effect:
  // 90 games rate 7 for a catcher and 5 for a shortstop.
  const Case cases[] = {
      {"reliever, 70 games and 75 innings", Pitcher(70, 0, 225), 162, 1.0, 10},
      {"55 games and 12 innings: capped, then floored by appearances", Pitcher(55, 0, 36), 162, 1.0, 8},
      {"45 games and 12 innings", Pitcher(45, 0, 36), 162, 1.0, 1},
      {"workhorse starter", Pitcher(33, 33, 660), 162, 1.0, 9},
      {"spot starter, 20 games and 60 innings", Pitcher(20, 8, 180), 162, 1.0, 5},
      {"spot starter, 20 games and 30 innings", Pitcher(20, 8, 90), 162, 1.0, 3},
      {"short 2020 season as it is", Pitcher(12, 12, 210, 2020), 60, 1.0, 8},
      {"every game of the season", Fielder(6, 162), 162, 1.0, 10},
      {"150 of 162 games", Fielder(6, 150), 162, 1.0, 9},
      {"half the season", Fielder(6, 81), 162, 1.0, 5},
      {"120 games", Fielder(6, 120), 162, 1.0, 7},
      {"120 games with few plate appearances", Fielder(6, 120, 2.0), 162, 1.0, 8},
      {"catcher, 90 games", Fielder(2, 90, 3.5), 162, 1.0, 7},
      {"shortstop, 90 games", Fielder(6, 90, 3.5), 162, 1.0, 5},
      {"catcher, 130 games", Fielder(2, 130, 3.5), 162, 1.0, 9},
      {"no games at all", Fielder(6, 0), 162, 1.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same length is passed for both season arguments, so these players were available all
    // year; the slot test below has the two differ.
    EXPECT_EQ(DurabilityFromStats(c.player, c.seasonGames, c.seasonGames, c.shortSeasonScale, DurabilityFormula::Slot),
              c.expected);
  }
}

TEST(GamedayDurability, DatabaseFormulaWeighsPlateAppearancesMore) {
  // 81 games with 2 plate appearances a game: 1 + (4 - 2) * 0.3 = 1.6 against 1.075.
  PlayerRecord r = Fielder(6, 81, 2.0);
  // Half a season rates about 5. Times 1.075 that is 5.4 and stays 5, times 1.6 it is 8.
  EXPECT_EQ(DurabilityFromStats(r, 162, 162, 1.0, DurabilityFormula::Slot), 5);
  EXPECT_EQ(DurabilityFromStats(r, 162, 162, 1.0, DurabilityFormula::Database), 8);
}

TEST(GamedayDurability, EarlyLeagueRatingComesFromTheTeamsGames) {
  struct Case {
    PlayerRecord player;
    int teamGames;
    int expected;
  };
  // The last row has no games: 1.5 x (1 + 0) = 1.5, and the half goes to the even 2. In the row
  // with no team games, 50 games over 1 run far past the top and are held at 10.
  const Case cases[] = {
      {Pitcher(30, 20, 450, 1930, 5), 154, 10},  // 1.5 * (1 + 8), at most 10
      {Pitcher(8, 0, 40, 1930, 5), 154, 4},      // 1.5 * (1 + 2) = 4.5, halves to even
      {Fielder(8, 50, 4.0, 1930, 5), 154, 6},    // 1.5 * (1 + 3)
      {Fielder(8, 50, 4.0, 1930, 5), 0, 10},     // no team games: counted as one
      {Fielder(8, 0, 4.0, 1930, 5), 0, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(EarlyLeagueDurabilityFromStats(c.player, c.teamGames), c.expected);
}

TEST(GamedayDurability, SlotRoutineStoresSeasonGamesAndDurability) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetEraRow(p, 1, 2010, 162);
  // Without this switch the date of 15 June would be ignored and 162 games stored instead of 94.
  p.rules->LeagueRules.UseTransactionDates = 1;
  PlayerRecord late = Fielder(6, 90);
  late.AvailableFromMonth = 6;
  late.AvailableFromDay = 15;
  test::PutInSlot(p, 2, 7, late);
  RateSlotPlayerFromStats(p, 2, 7);
  EXPECT_EQ(p.working->PlayerSeasonGames[2][7], 94);
  EXPECT_EQ(p.working->PlayerTable[2][7].Durability, 9);  // 90 of 94 games, but under 97 % of the league season
}

// League 0 must end the routine before either value is written. The 3 and the 77 are values it
// would not produce here, since 162 games would rate 10.
TEST(GamedayDurability, SlotRoutineLeavesPlayersWithoutALeagueAlone) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetEraRow(p, 1, 2010, 162);
  PlayerRecord r = Fielder(6, 162);
  r.StatLeague = 0;
  r.Durability = 3;
  test::PutInSlot(p, 1, 1, r);
  p.working->PlayerSeasonGames[1][1] = 77;
  RateSlotPlayerFromStats(p, 1, 1);
  EXPECT_EQ(p.working->PlayerTable[1][1].Durability, 3);
  EXPECT_EQ(p.working->PlayerSeasonGames[1][1], 77);
}

TEST(GamedayDurability, EmptyEraRowCountsAsAFullSeason) {
  test::TestProgram t;
  Program& p = t.p();  // no era row at all
  // The ratings match those of a 162-game season in the table above: 5 for half the games, 10 for
  // the busy reliever.
  test::PutInSlot(p, 1, 1, Fielder(6, 81, 4.0, 1950, 7));
  test::PutInSlot(p, 1, 2, Pitcher(70, 0, 225, 1950, 7));
  RateSlotPlayerFromStats(p, 1, 1);
  RateSlotPlayerFromStats(p, 1, 2);
  EXPECT_EQ(p.working->PlayerSeasonGames[1][1], 162);
  EXPECT_EQ(p.working->PlayerTable[1][1].Durability, 5);
  EXPECT_EQ(p.working->PlayerTable[1][2].Durability, 10);
}

// The team's games are its real wins and losses, 80 + 74 = 154, found through the team number of
// the slot. Then 50 games give 1.5 x (1 + 3) = 6, as in the table for the formula itself.
TEST(GamedayDurability, EarlyLeaguePlayerTakesTheRatingFromHisTeamsGames) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetEraRow(p, 5, 1930, 154);
  p.working->SlotTeamNumber[1] = 12;
  p.directory->TeamTable[12].RealWins = 80;
  p.directory->TeamTable[12].RealLosses = 74;
  test::PutInSlot(p, 1, 3, Fielder(8, 50, 4.0, 1930, 5));
  RateSlotPlayerFromStats(p, 1, 3);
  EXPECT_EQ(p.working->PlayerTable[1][3].Durability, 6);
}

TEST(GamedayDurability, DatabaseRoutinesWorkOnTheLeagueTable) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetEraRow(p, 1, 2010, 162);
  // Four entries make 3 the last valid index. Index 0 is not rated either.
  p.working->LeaguePlayerTable.resize(4);
  p.working->LeaguePlayerTable[3] = Fielder(6, 162);
  p.working->LeaguePlayerTable[3].StatLeague = 9;  // outside 1..6: season of league 1
  RateDatabasePlayerFromStats(p, 3);
  EXPECT_EQ(p.working->DatabasePlayerSeasonGames[3], 162);
  EXPECT_EQ(p.working->LeaguePlayerTable[3].Durability, 10);
  RateDatabasePlayerFromStats(p, 4);  // past the table: nothing happens
  RateDatabasePlayerFromStats(p, 0);
}

// Each tier runs from 0 to 2. Eight starts in 40 games are enough for starter tier 1, and three
// saves in 50 for closer tier 1. The starter with 32 starts in 34 games has two relief games and
// one save, which puts him in the top closer tier and lifts his relief tier with it.
TEST(GamedayRoles, PitcherTiersFromRealUsage) {
  struct Case {
    const char* name;
    int games, starts, saves;
    int starter, relief, closer;
  };
  const Case cases[] = {
      {"pure starter", 30, 30, 0, 2, 0, 0},
      {"closer", 60, 0, 30, 0, 2, 2},
      {"swing man", 40, 8, 0, 1, 2, 0},
      {"occasional saves", 50, 0, 3, 0, 2, 1},
      {"starter who saved one", 34, 32, 1, 2, 2, 2},  // relief raised to the closer tier
      {"no pitching", 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRecord r = Pitcher(c.games, c.starts, 300);
    test::RealPitching(r).Saves = static_cast<std::uint8_t>(c.saves);
    // 7 is no tier, so a rating that was left unset would show, also where 0 is expected.
    r.StarterRating = r.ReliefRating = r.CloserRating = 7;
    SetUsageTiers(r);
    EXPECT_EQ(r.StarterRating, c.starter);
    EXPECT_EQ(r.ReliefRating, c.relief);
    EXPECT_EQ(r.CloserRating, c.closer);
  }
}

TEST(GamedayRoles, UsageFlagsOnlyForTheTeamBeingLoaded) {
  test::TestProgram t;
  Program& p = t.p();
  p.working->CurrentTeam = 5;
  PlayerRecord ours = Pitcher(30, 30, 600);
  ours.PlayerTeamNumber = 5;
  // A copy with another team number, so only the team can explain the different result.
  PlayerRecord theirs = ours;
  theirs.PlayerTeamNumber = 6;
  test::PutInSlot(p, 3, 1, ours);
  test::PutInSlot(p, 3, 2, theirs);
  SetPlayerUsageFlags(p, 3);
  EXPECT_EQ(p.working->PlayerTable[3][1].StarterRating, 2);
  EXPECT_EQ(p.working->PlayerTable[3][2].StarterRating, 0);
}

TEST(GamedayRoles, CatchingStreakLimits) {
  struct Case {
    int caught, seasonGames;
    double expected;
  };
  const Case cases[] = {
      {161, 162, 199},
      {160, 162, 12 + 500 * (160.0 / 162 - 0.9)},
      {150, 162, 12 + 500 * (150.0 / 162 - 0.9)},
      {120, 162, 9},
      {5, 162, 3},
      {60, 162, 5},  // r = 0.37: the floor lifts the formula's 0.88
      {0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caught);
    EXPECT_NEAR(CatchingStreakLimitFor(c.caught, c.seasonGames), c.expected, 1e-9);
  }
}

TEST(GamedayRoles, PlayingTimeFactorStoresTheLimit) {
  test::TestProgram t;
  Program& p = t.p();
  test::PutInSlot(p, 1, 4, Fielder(2, 120));
  // The share is taken from this stored value, so it has to be set before the call: 120 of 162
  // gives 9.
  p.working->PlayerSeasonGames[1][4] = 162;
  EXPECT_DOUBLE_EQ(ComputePlayingTimeFactor(p, 1, 4), 9);
  EXPECT_DOUBLE_EQ(p.working->CatchingStreakLimit[1][4], 9);

  test::PutInSlot(p, 1, 5, Fielder(2, 0));
  p.working->PlayerSeasonGames[1][5] = 0;
  ComputePlayingTimeFactor(p, 1, 5);
  // A season of 0 games is replaced by 1 in the table itself, so later readers see the 1 too.
  EXPECT_EQ(p.working->PlayerSeasonGames[1][5], 1);

  PlayerRecord unknown = Fielder(2, 100);
  // Without a year no limit is worked out, and what is stored decides. Slot 4 still holds the 9
  // from above, because putting a new player there does not clear it, while slot 6 has nothing
  // stored and gets 199.
  unknown.StatYear = 0;
  test::PutInSlot(p, 1, 4, unknown);
  EXPECT_DOUBLE_EQ(ComputePlayingTimeFactor(p, 1, 4), 9);  // keeps the limit it had
  test::PutInSlot(p, 1, 6, unknown);
  EXPECT_DOUBLE_EQ(ComputePlayingTimeFactor(p, 1, 6), 199);  // none was ever worked out
}

}  // namespace
}  // namespace bb
