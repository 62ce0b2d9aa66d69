/*
 * Checks the runs per game worked out for a league and for a park in a given year. Helpers fill an
 * era row and a small park table in the Program, and the calculation writes its figures into a
 * RunEnvironment owned by the caller. Park figures 1 and 2 belong to the two batting hands and 3
 * blends them. Several tests reuse or preload that environment, because some paths leave old
 * values in place.
 */
#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/stats/run_environment.h"
#include "records/park/ballpark_record.h"
#include "program/catalog_state.h"
#include "program/era_state.h"

namespace bb {
namespace {

EraRecord& Row(Program& p, int league, int year) { return p.era->EraTable(league, year); }

// The worked league: H 260, 2B 45, 3B 6, HR 25, BB 90, K 160, HBP 8, SH 10, SF 8, SB 20, GIDP 20.
void FillLeague(EraRecord& e) {
  e.EraHits = 260, e.EraDoubles = 45, e.EraTriples = 6, e.EraHomeRuns = 25;
  e.EraWalks = 90, e.EraStrikeouts = 160, e.EraHitByPitch = 8;
  e.EraSacrificeHits = 10, e.EraSacrificeFlies = 8, e.EraStolenBases = 20, e.EraDoublePlays = 20;
}

// Parks 1..3: park 1 neutral, park 2 neutral too, park 3 a hitters' park for right-handers.
void FillParks(Program& p, int year) {
  // Parks are numbered from 1, so four entries are needed and entry 0 stays unused. Assigning
  // afresh also drops factors set for another year.
  p.catalog->BallparkTable.assign(4, BallparkRecord{});
  for (int park = 1; park <= 3; ++park)
    for (int table = 0; table < 4; ++table)
      for (int hand = 1; hand <= 2; ++hand)
        p.catalog->BallparkTable[park].ParkYearFactors[table][ParkFactorIndex(hand, year)] = 100;
  for (int table = 0; table < 4; ++table) p.catalog->BallparkTable[3].ParkYearFactors[table][ParkFactorIndex(2, year)] = 140;
}

TEST(RunEnvironment, WorkedLeagueInTheNeutralPark) {
  Program p;
  FillLeague(Row(p, 1, 1990));
  FillParks(p, 1990);
  RunEnvironment env;
  CalcLeagueRunEnvironment(p, 1990, 1, 1, env);
  // 129.76 / 29.62 is 4.381, so the exact 4.4 shows that the figure is rounded to tenths.
  EXPECT_DOUBLE_EQ(env.LeagueRunsPerGame, 4.4);  // 129.76 runs over 29.62 games
  EXPECT_DOUBLE_EQ(env.ParkRunsPerGame[1], 4.4);
  EXPECT_DOUBLE_EQ(env.ParkRunsPerGame[2], 4.4);
  EXPECT_DOUBLE_EQ(env.ParkRunsPerGame[3], 4.4);
}

TEST(RunEnvironment, NeutralTablesEqualTheLeagueAndAHittersParkRaisesItsHand) {
  Program p;
  FillLeague(Row(p, 2, 1990));
  FillParks(p, 1990);
  RunEnvironment env;
  CalcLeagueRunEnvironment(p, 1990, 2, 2, env);
  EXPECT_DOUBLE_EQ(env.ParkRunsPerGame[3], env.LeagueRunsPerGame);
  CalcLeagueRunEnvironment(p, 1990, 2, 3, env);
  EXPECT_DOUBLE_EQ(env.ParkRunsPerGame[1], 4.4);
  EXPECT_GT(env.ParkRunsPerGame[2], 4.4);
  // The blend counts the second hand twice. Only that hand's factors were raised to 140, so the
  // first stays at the league's 4.4.
  EXPECT_DOUBLE_EQ(env.ParkRunsPerGame[3], (env.ParkRunsPerGame[1] + 2 * env.ParkRunsPerGame[2]) / 3);
}

TEST(RunEnvironment, YearsOutsideTheTablesChangeNothing) {
  for (int year : {1875, 2051}) {
    Program p;
    RunEnvironment env;
    env.LeagueRunsPerGame = 3.3;
    // Nonzero starting figures make the zeroing visible: the park values are cleared even for a
    // bad year, while the league value of 3.3 survives.
    env.ParkRunsPerGame = {0, 1, 2, 3};
    CalcLeagueRunsPerGame(p, year, 1, env);
    EXPECT_DOUBLE_EQ(env.LeagueRunsPerGame, 3.3) << year;
    CalcLeagueRunEnvironment(p, year, 1, 1, env);
    EXPECT_DOUBLE_EQ(env.LeagueRunsPerGame, 3.3) << year;
    EXPECT_DOUBLE_EQ(env.ParkRunsPerGame[3], 0) << year;  // the park figures are zeroed first
  }
}

// No counts and no parks are filled in, and both figures still come out as 2 instead of zero or
// NaN.
TEST(RunEnvironment, EmptyEraRowGivesTheFloorOfTwo) {
  Program p;
  RunEnvironment env;
  CalcLeagueRunEnvironment(p, 1950, 1, 1, env);
  EXPECT_DOUBLE_EQ(env.LeagueRunsPerGame, 2);
  EXPECT_DOUBLE_EQ(env.ParkRunsPerGame[3], 2);
}

TEST(RunEnvironment, UnknownLeagueOrParkIsQuiet) {
  Program p;
  RunEnvironment env;
  env.LeagueRunsPerGame = 5;
  // League 21 leaves the earlier 5 untouched, so a caller reusing an environment keeps its old
  // league figure.
  CalcLeagueRunEnvironment(p, 1950, 21, 1, env);
  EXPECT_DOUBLE_EQ(env.LeagueRunsPerGame, 5);
  FillLeague(Row(p, 1, 1950));
  // With a known league but park 1001, the league figure is still computed and only the park
  // figures stay at zero.
  CalcLeagueRunEnvironment(p, 1950, 1, 1001, env);
  EXPECT_DOUBLE_EQ(env.LeagueRunsPerGame, 4.4);
  EXPECT_DOUBLE_EQ(env.ParkRunsPerGame[3], 0);
}

}  // namespace
}  // namespace bb
