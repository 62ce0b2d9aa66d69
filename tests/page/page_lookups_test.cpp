/*
 * Calls the page's lookups at both ends of their ranges and just beyond, with state set straight
 * into a program in memory. A number outside a range gives a neutral result (0, a null pointer,
 * false or an empty text) instead of a neighbour's data. The era lookup differs for its year,
 * which is moved to the nearest end of the table.
 */
#include "page/page_lookups.h"

#include <gtest/gtest.h>

#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(PageLookups, TheLeagueOfATeamNumberAndZeroOutsideTheNumbersThePageShows) {
  // The pairs stand at range ends: 1 to 40 and 201 to 220 give league 1, 41 to 80 and 221 to 240
  // give league 2. 701 and 702 are single numbers, so 700 and 703 give 0.
  struct Case {
    int team, league;
  } cases[] = {{1, 1},    {40, 1},   {41, 2},   {80, 2},   {201, 1}, {220, 1}, {221, 2}, {240, 2},
               {701, 1},  {702, 2},  {0, 0},    {-1, 0},   {81, 0},  {99, 0},  {141, 0}, {200, 0},
               {241, 0},  {700, 0},  {703, 0},  {777, 0}};
  for (const Case& c : cases) EXPECT_EQ(PageLeagueOfTeam(c.team), c.league) << c.team;
}

TEST(PageLookups, TeamRecordsAndFavouritesOnlyForTeamsOfTheDirectory) {
  test::TestProgram t;
  Program& p = t.p();
  p.directory->TeamTable[80].TeamCity = "Lakeside";
  p.directory->TeamTable[201].TeamCity = "Harbor";
  // Team n has its flag at n - 1, so index 239 is team 240. Both 255 and 1 count as marked.
  p.rules->LeagueRules.FavouriteTeams[0] = 255;
  p.rules->LeagueRules.FavouriteTeams[239] = 1;
  ASSERT_NE(PageTeamRecord(p, 80), nullptr);
  EXPECT_EQ(PageTeamRecord(p, 80)->TeamCity, "Lakeside");
  ASSERT_NE(PageTeamRecord(p, 201), nullptr);
  EXPECT_EQ(PageTeamRecord(p, 201)->TeamCity, "Harbor");
  for (int team : {0, 81, 99, 200, 241, 701, 777, -5}) EXPECT_EQ(PageTeamRecord(p, team), nullptr) << team;

  EXPECT_TRUE(IsFavoriteTeam(p, 1));
  EXPECT_TRUE(IsFavoriteTeam(p, 240));
  EXPECT_FALSE(IsFavoriteTeam(p, 2));
  for (int team : {0, 241, 701, -1}) EXPECT_FALSE(IsFavoriteTeam(p, team)) << team;
}

TEST(PageLookups, MonthParkAndEncyclopediaNamesAreEmptyOutOfRange) {
  test::TestProgram t;
  Program& p = t.p();
  BuildStatLabels(p);
  EXPECT_EQ(PageMonthName(p, 1), "Jan");
  EXPECT_EQ(PageMonthName(p, 12), "Dec");
  for (int m : {0, 13, -1}) EXPECT_EQ(PageMonthName(p, m), "") << m;

  // Four rows make parks 1 to 3: row 0 is not a park and 4 is the first number past the end.
  p.catalog->BallparkTable.assign(4, BallparkRecord{});
  // The name is stored with trailing blanks, and the lookup must return it without them.
  p.catalog->BallparkTable[3].ParkName = "Riverside Field" + std::string(15, ' ');
  EXPECT_EQ(PageParkName(p, 3), "Riverside Field");
  EXPECT_NE(PageBallpark(p, 1), nullptr);
  for (int park : {0, 4, 9999, -2}) {
    EXPECT_EQ(PageBallpark(p, park), nullptr) << park;
    EXPECT_EQ(PageParkName(p, park), "") << park;
  }

  // Stored positions start at 0 and the page's numbers at 1, so position 49 answers to 50.
  p.settings->record.Set(setting::EncyclopediaNames, 0, "Career");
  p.settings->record.Set(setting::EncyclopediaNames, 49, "Last One");
  EXPECT_EQ(PageEncyclopediaName(p, 1), "Career");
  EXPECT_EQ(PageEncyclopediaName(p, 50), "Last One");
  for (int n : {0, 51, -1}) EXPECT_EQ(PageEncyclopediaName(p, n), "") << n;
}

TEST(PageLookups, AnEraYearOutsideTheTableIsHeldToItsEndsOnBothSides) {
  test::TestProgram t;
  Program& p = t.p();
  p.era->EraTable(2, kEraFirstYear).EraSeasonGames = 140;
  p.era->EraTable(2, kEraLastYear).EraSeasonGames = 162;
  p.era->EraTable(2, 1990).EraSeasonGames = 150;
  struct Case {
    int year, games;
  } cases[] = {{1800, 140}, {kEraFirstYear - 1, 140}, {kEraFirstYear, 140}, {1990, 150},
               {kEraLastYear, 162}, {kEraLastYear + 1, 162}, {9999, 162}};
  for (const Case& c : cases) {
    const EraRecord* row = PageEraRow(p, 2, c.year);
    ASSERT_NE(row, nullptr) << c.year;
    EXPECT_EQ(row->EraSeasonGames, c.games) << c.year;
  }
  // Unlike the year, a wrong league is not moved to the nearest one.
  for (int league : {0, kEraLeagueCount + 1, -1}) EXPECT_EQ(PageEraRow(p, league, 1990), nullptr) << league;
}

}  // namespace
}  // namespace bb
