// The player database's ratings for each of its two builds: the season a player is
// rated in, the games he was there for, his position, durability and clutch rating.
#include "reports/database/player_ratings.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "program/era_state.h"

namespace bb::player_database {
namespace {

// The defaults match a 162-game row of Era() and are accepted by both builds, so neither replaces
// them.
PlayerRecord Player(int year = 1985, int league = 1) {
  PlayerRecord r;
  r.StatYear = static_cast<std::int16_t>(year);
  r.StatLeague = static_cast<std::int16_t>(league);
  return r;
}

// Kinds count from 1 and the array from 0. The reference points into r, so writes through it
// change the caller's record.
PitchingTotalsLine& Pitching(PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1]; }

// A second call on the same record overwrites the batting figures but keeps the earlier position's
// games: twoWay below ends with 30 games at position 7 and 31 at position 8. Plate appearances are
// entered as at bats over two split lines, the second taking an odd one.
void Fielder(PlayerRecord& r, int position, int games, int plateAppearances) {
  r.BattingExtrasByKind[kRealKind - 1].GamesPlayed = static_cast<std::int16_t>(games);
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition =
      static_cast<std::int16_t>(games);
  BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = static_cast<std::int16_t>(plateAppearances / 2);
  BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = static_cast<std::int16_t>(plateAppearances - plateAppearances / 2);
}

// Innings are stored as outs, so 210 become 630; games and starts must fit a byte.
void Pitcher(PlayerRecord& r, int games, int starts, int innings) {
  Pitching(r).GamesPitched = static_cast<std::uint8_t>(games);
  Pitching(r).GamesStarted = static_cast<std::uint8_t>(starts);
  Pitching(r).OutsPitched = static_cast<std::int16_t>(innings * 3);
}

// The index order is league, then year. The six game counts all differ, so the season length shows
// which row was read; 162 is the exception, being also the result for a season without a row.
EraRecordTable Era() {
  EraRecordTable era;
  era(1, 1985).EraSeasonGames = 162;
  era(2, 1985).EraSeasonGames = 154;
  era(1, 2000).EraSeasonGames = 150;
  era(1, 2020).EraSeasonGames = 60;
  era(5, 1930).EraSeasonGames = 140;
  era(3, 1985).EraSeasonGames = 100;
  return era;
}

// The hub replaces year and league together as soon as one is out of its range. The game count is
// looked up after the replacement: 2060 in league 2 becomes 2000 in league 1 with 150 games for
// the hub, but stays as it is for the main window and gets 162.
TEST(RatingSeasonOf, EachBuildFallsBackToItsOwnYearAndLeague) {
  const EraRecordTable era = Era();
  struct Case {
    int year, league;
    RatingSeason hub, main;
  } cases[] = {
      {1985, 1, {1985, 1, 162}, {1985, 1, 162}},
      {1985, 2, {1985, 2, 154}, {1985, 2, 154}},
      // League 3: outside the hub's two leagues (both replaced), inside the main window's five.
      {1985, 3, {2000, 1, 150}, {1985, 3, 100}},
      {1930, 5, {2000, 1, 150}, {1930, 5, 140}},
      // League 6: the main window replaces the league alone.
      {1985, 6, {2000, 1, 150}, {1985, 1, 162}},
      // Year 0: the hub takes 2000, the main window 2020; 1878 is early for the main window only.
      {0, 1, {2000, 1, 150}, {2020, 1, 60}},
      {1878, 1, {1878, 1, 162}, {2020, 1, 60}},
      {2060, 2, {2000, 1, 150}, {2060, 2, 162}},
      // No era row: the common 162 games.
      {1990, 1, {1990, 1, 162}, {1990, 1, 162}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.league));
    const PlayerRecord r = Player(c.year, c.league);
    const RatingSeason hub = RatingSeasonOf(r, era, kHubDatabaseRatings);
    const RatingSeason main = RatingSeasonOf(r, era, kMainDatabaseRatings);
    EXPECT_EQ((std::array{hub.year, hub.league, hub.seasonGames}), (std::array{c.hub.year, c.hub.league, c.hub.seasonGames}));
    EXPECT_EQ((std::array{main.year, main.league, main.seasonGames}),
              (std::array{c.main.year, c.main.league, c.main.seasonGames}));
  }
}

// Each month cut away costs 27 games. A start on July 15 leaves 162 - 15 + 1 - 3 x 27 = 67. An end
// on August 10 leaves 162 + 10 + 1 - 2 x 27 = 119, and one on April 20 leaves 162 + 20 + 1 - 6 x
// 27 = 21, which is raised to the minimum of 30. An absence from June 10 to July 20 takes off 27 +
// 20 - 10 = 37 games, leaving 125.
TEST(AvailableGames, TheWindowAndInactivePeriodsCutTheSeasonWithinThirtyTo162) {
  struct Case {
    const char* what;
    // A month and day of 0 leave that limit unset, so the first row keeps the whole season.
    int fromMonth, fromDay, toMonth, toDay;
    int inactiveStart, inactiveStartDay, inactiveStop, inactiveStopDay;
    int season, expected;
  } cases[] = {
      {"all season", 0, 0, 0, 0, 0, 0, 0, 0, 162, 162},
      {"from April 10", 4, 10, 0, 0, 0, 0, 0, 0, 162, 153},
      {"from July 15", 7, 15, 0, 0, 0, 0, 0, 0, 162, 162 - 15 + 1 - 81},
      {"to April 20", 0, 0, 4, 20, 0, 0, 0, 0, 162, 30},
      {"to August 10", 0, 0, 8, 10, 0, 0, 0, 0, 162, 162 + 10 + 1 - 54},
      {"May 5 to September 20", 5, 5, 9, 20, 0, 0, 0, 0, 162, 162 - 5 + 1 - 27 + 20 + 1 - 27},
      {"inactive June 10 to July 20", 0, 0, 0, 0, 6, 10, 7, 20, 162, 162 - 27 - 20 + 10},
      {"inactive within one month counts nothing", 0, 0, 0, 0, 6, 1, 6, 28, 162, 162},
      {"a short season is kept", 0, 0, 0, 0, 0, 0, 0, 0, 60, 60},
      {"a cut short season still at least 30", 8, 1, 0, 0, 0, 0, 0, 0, 60, 30},
      {"October start changes nothing", 10, 1, 0, 0, 0, 0, 0, 0, 162, 162},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord r = Player();
    r.AvailableFromMonth = static_cast<std::uint8_t>(c.fromMonth);
    r.AvailableFromDay = static_cast<std::uint8_t>(c.fromDay);
    r.AvailableToMonth = static_cast<std::uint8_t>(c.toMonth);
    r.AvailableToDay = static_cast<std::uint8_t>(c.toDay);
    r.InactiveStartMonth[0] = static_cast<std::uint8_t>(c.inactiveStart);
    r.InactiveStartDay[0] = static_cast<std::uint8_t>(c.inactiveStartDay);
    r.InactiveStopMonth[0] = static_cast<std::uint8_t>(c.inactiveStop);
    r.InactiveStopDay[0] = static_cast<std::uint8_t>(c.inactiveStopDay);
    EXPECT_EQ(AvailableGames(r, c.season), c.expected);
  }
}

// Without games anywhere the answer is 10, outside the nine fielding positions. The pitcher's
// games are the mark to beat: 30 games at position 7 against 30 pitched stays 1, while 31 at
// position 8 wins.
TEST(PrimaryPosition, PitchingFirstThenStrictlyMoreGamesAtAPosition) {
  PlayerRecord none = Player();
  EXPECT_EQ(PrimaryPosition(none), 10);
  PlayerRecord twoWay = Player();
  Pitcher(twoWay, 30, 0, 40);
  Fielder(twoWay, 7, 30, 100);
  EXPECT_EQ(PrimaryPosition(twoWay), 1);  // a tie keeps the pitcher
  Fielder(twoWay, 8, 31, 100);
  EXPECT_EQ(PrimaryPosition(twoWay), 8);
  PlayerRecord catcher = Player();
  Fielder(catcher, 2, 50, 180);
  EXPECT_EQ(PrimaryPosition(catcher), 2);
}

// Games count as a share of those he was available for, so 30 of 60 weigh more than 45 of 162. Few
// innings cap the result however many games he pitched: 70 games rate 10 with 60 innings but 4
// with 40. Both builds must agree on each row.
TEST(Durability, PitchersByShareOfGamesStartsAndInnings) {
  struct Case {
    const char* what;
    int games, starts, innings, available, expected;
  } cases[] = {
      {"a reliever of 70 games with 75 innings", 70, 0, 75, 162, 10},
      {"a reliever of 70 games with 60 innings: no cap needing fewer games", 70, 0, 60, 162, 10},
      {"a reliever of 70 games with 40 innings: the 45-inning cap", 70, 0, 40, 162, 4},
      {"a reliever of 45 games with 70 innings", 45, 0, 70, 162, 7},
      {"a starter of 33 starts and 210 innings", 33, 33, 210, 162, 9},
      {"a starter of 25 starts and 150 innings", 25, 25, 150, 162, 7},
      {"a starter of 21 starts and 120 innings", 21, 21, 120, 162, 6},
      {"a pitcher of 10 innings", 12, 0, 10, 162, 1},
      {"a pitcher of 20 innings", 20, 0, 20, 162, 2},
      {"a short availability makes a share of games large", 30, 0, 80, 60, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord r = Player();
    Pitcher(r, c.games, c.starts, c.innings);
    EXPECT_EQ(Durability(r, c.available, 162, kHubDatabaseRatings), c.expected);
    EXPECT_EQ(Durability(r, c.available, 162, kMainDatabaseRatings), c.expected);
  }
}

// The base is 10 x games / available games: 50 of 162 gives 3.09, so the outfielder rates 3, while
// a catcher with the same figures rates 7. A player without games still gets 1, and a season
// length of 0 does no harm: 100 of 162 gives 6.17, rated 6.
TEST(Durability, PositionPlayersByGamesWithTheCatchersBonusAndEachBuildsRounding) {
  struct Case {
    const char* what;
    int position, games, plateAppearances, available, season;
    int hub, main;
  } cases[] = {
      {"159 of 162 games: an everyday player", 6, 159, 650, 162, 162, 10, 10},
      {"150 of 162 games", 6, 150, 620, 162, 162, 9, 9},
      {"never played", 7, 0, 0, 162, 162, 1, 1},
      {"a catcher of 50 games", 2, 50, 180, 162, 162, 7, 7},
      {"an outfielder of 50 games", 7, 50, 180, 162, 162, 3, 3},
      {"a catcher of 150 games is capped at 10", 2, 150, 600, 162, 162, 10, 10},
      {"a catcher of 80 games", 2, 80, 300, 162, 162, 7, 7},
      // Every game he was there for, but half the season: 10 is not kept.
      {"81 games of 81 available in 162", 6, 81, 400, 81, 162, 9, 9},
      // 10 x 1 x 27 / 30 = 9 exactly: the hub adds 0.1 and keeps 9; the main window
      // divides by 30.1 and drops to 8.
      {"the rounding apart: 27 of 30 available", 6, 27, 112, 30, 162, 9, 8},
      {"a fielder whose season has no era row", 6, 100, 400, 162, 0, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord r = Player();
    Fielder(r, c.position, c.games, c.plateAppearances);
    EXPECT_EQ(Durability(r, c.available, c.season, kHubDatabaseRatings), c.hub);
    EXPECT_EQ(Durability(r, c.available, c.season, kMainDatabaseRatings), c.main);
  }
}

// The line against him is the same in each row, so the ratio moves with earned runs alone: 18 in
// 60 innings is an ERA of 2.70, and 3.5144 / 2.70 = 1.30. Saves then adjust the rating: at 29
// earned runs, 45 saves turn a 2 into a 7. An ERA of 0 cannot be divided by and gives 0.
TEST(ClutchRating, TheRunsHisLinesWouldMakeAgainstHisAverageAndACloserSaves) {
  // A line against: 200 at bats, 50 hits (10 doubles, 1 triple, 5 home runs), 20 walks.
  auto withLine = [](int earnedRuns, int innings, int saves) {
    PlayerRecord r = Player();
    Pitcher(r, 60, 0, innings);
    Pitching(r).EarnedRuns = static_cast<std::int16_t>(earnedRuns);
    Pitching(r).Saves = static_cast<std::uint8_t>(saves);
    StatLine& l = BlockLine(r.SplitPitchingLines, 1, kRealKind);
    l.AtBats = 200;
    l.BaseHits = 50;
    l.Doubles = 10;
    l.Triples = 1;
    l.HomeRuns = 5;
    l.BasesOnBalls = 20;
    return r;
  };
  // A1 = 70, TB = 50 + 10 + 2 + 15 = 77, B1 = 77 + 5.2 = 82.2, PA = 220, runs = 26.155;
  // games = 150 / 26 = 5.769; component = 3.778; component / 1.075 = 3.5144.
  struct Case {
    const char* what;
    int earnedRuns, innings, saves, expected;
  } cases[] = {
      {"ERA 2.70: ratio 1.30", 18, 60, 0, 10},
      {"ERA 2.85: ratio 1.233", 19, 60, 0, 9},
      {"ERA 3.30: ratio 1.065", 22, 60, 0, 6},
      {"ERA 3.60: ratio 0.976", 24, 60, 0, 5},
      {"ERA 4.35: ratio 0.808", 29, 60, 0, 2},
      {"ERA 6.00: ratio 0.586", 40, 60, 0, 1},
      {"ERA 0: no rating", 0, 60, 0, 0},
      {"a closer of 45 saves with a low ratio", 29, 60, 45, 7},
      {"35 saves raise a 2 to 6", 29, 60, 35, 6},
      {"25 saves take a 6 down to 5", 22, 60, 25, 5},
      {"25 saves leave a 9", 19, 60, 25, 9},
      {"20 saves change nothing", 29, 60, 20, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ClutchRating(withLine(c.earnedRuns, c.innings, c.saves)), c.expected);
  }
  PlayerRecord batter = Player();
  Fielder(batter, 6, 150, 600);
  EXPECT_EQ(ClutchRating(batter), 0);
}

// The ratings are written into the record itself, so rating it again for the other build
// overwrites the first result, as shortSeason shows.
TEST(RateDatabasePlayer, StoresBothRatingsFromTheBuildsSeason) {
  const EraRecordTable era = Era();
  PlayerRecord r = Player(1985, 1);
  Fielder(r, 6, 159, 650);
  RateDatabasePlayer(r, era, kMainDatabaseRatings);
  EXPECT_EQ(r.Durability, 10);
  EXPECT_EQ(r.ClutchPitchingRating, 0);
  // In a 2020 season of 60 games the main window rates his 59 games against 60.
  PlayerRecord shortSeason = Player(0, 1);
  Fielder(shortSeason, 6, 59, 240);
  RateDatabasePlayer(shortSeason, era, kMainDatabaseRatings);
  EXPECT_EQ(shortSeason.Durability, 10);
  // 10 x 59 / 150 is 3.93; the hub's added 0.1 makes it 4.03, which is cut to 4.
  RateDatabasePlayer(shortSeason, era, kHubDatabaseRatings);  // the hub's 2000: 150 games
  EXPECT_EQ(shortSeason.Durability, 4);
}

}  // namespace
}  // namespace bb::player_database
