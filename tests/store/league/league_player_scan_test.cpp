/*
 * Checks the facts that one pass over a league's player file works out: whether the season fits
 * the teams' real parks, a scale for 2020, two fielding shares and a running rating. Small tables
 * of players are encoded into a player file, scanned, and compared with figures that can be worked
 * out by hand. The facts differ in which teams count and in the least amount of data they need,
 * and a share without enough data is 0.
 */
#include "store/league/league_player_scan.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The cases fill this by position, so the order of the fields matters: a field put in the middle
// would silently shift the numbers of the tables below.
struct Player {
  int team, year, park, games = 0;
  // Real fielding: putouts in left and centre field, assists at pitcher and short,
  // assists behind the plate; and replay putouts in right field.
  int leftPutouts = 0, centrePutouts = 0, pitcherAssists = 0, shortAssists = 0, catcherAssists = 0;
  int replayRightPutouts = 0;
  // Real putouts behind the plate and real strikeouts pitched; replay catcher putouts.
  int catcherPutouts = 0, strikeouts = 0, replayCatcherPutouts = 0;
  // Real at-bats and the base-running rating.
  int atBats = 0, running = 0;
};

// A new program for each call keeps one league's file from reaching the next case. Teams 1, 2 and
// 201 have home parks 7, 8 and 9; a player with another park number is away from his team's park.
LeaguePlayerFacts Scan(const std::vector<Player>& players) {
  test::TestProgram t;
  Program& p = t.p();
  p.directory->TeamTable[1].TeamHomeParkNumber = 7;
  p.directory->TeamTable[2].TeamHomeParkNumber = 8;
  p.directory->TeamTable[201].TeamHomeParkNumber = 9;
  Bytes file;
  for (const Player& pl : players) {
    PlayerRecord r;
    r.PlayerTeamNumber = static_cast<std::int16_t>(pl.team);
    r.StatYear = static_cast<std::int16_t>(pl.year);
    r.StatParkNumber = static_cast<std::int16_t>(pl.park);
    r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(pl.games);
    // Picks the fielding line of a kind and position; it returns a reference into the record, so
    // the assignments below change what is encoded.
    auto line = [&](int kind, int pos) -> FieldingLine& {
      return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, pos))];
    };
    line(kRealKind, 7).Putouts = static_cast<std::int16_t>(pl.leftPutouts);
    line(kRealKind, 8).Putouts = static_cast<std::int16_t>(pl.centrePutouts);
    line(kRealKind, 1).Assists = static_cast<std::int16_t>(pl.pitcherAssists);
    line(kRealKind, 6).Assists = static_cast<std::int16_t>(pl.shortAssists);
    line(kRealKind, 2).Assists = static_cast<std::int16_t>(pl.catcherAssists);
    line(kReplayKind, 9).Putouts = static_cast<std::int16_t>(pl.replayRightPutouts);
    line(kRealKind, 2).Putouts = static_cast<std::int16_t>(pl.catcherPutouts);
    line(kReplayKind, 2).Putouts = static_cast<std::int16_t>(pl.replayCatcherPutouts);
    r.CombinedPitchingLine.Strikeouts = static_cast<std::int16_t>(pl.strikeouts);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(pl.atBats);
    r.BaseRunningRating = static_cast<std::uint8_t>(pl.running);
    Bytes b = EncodePlayerRecord(r);
    file.insert(file.end(), b.begin(), b.end());
  }
  WriteWholeFile(p.LeagueFile(kPlayerFileName), file);
  return ScanLeaguePlayers(p);
}

TEST(LeaguePlayerScan, RealParksSeasonNeedsOneSeasonInTheTeamsOwnParks) {
  struct Case {
    const char* what;
    std::vector<Player> players;
    int realParks;
  };
  // The first player of a league team sets the year and the others may lie up to three years to
  // either side: from 1884, both 1881 and 1887 pass and 1888 fails. Teams 99 and 101 neither set
  // the year nor fail the park test, but team 201 takes part.
  const Case cases[] = {
      {"one season, own parks", {{1, 1884, 7}, {2, 1884, 8}, {201, 1885, 9}}, 1},
      {"within three years of the first", {{1, 1884, 7}, {2, 1887, 8}, {2, 1881, 8}}, 1},
      {"four years from the first", {{1, 1884, 7}, {2, 1888, 8}}, 0},
      {"a player of 1999 is not compared", {{1, 1884, 7}, {2, 1999, 8}}, 1},
      {"a park other than his team's", {{1, 1884, 7}, {2, 1884, 7}}, 0},
      {"free agents and former players do not count", {{99, 1950, 1}, {101, 1960, 2}, {1, 1884, 7}}, 1},
      {"the first league player sets the year", {{99, 1950, 1}, {2, 1990, 8}, {1, 1884, 7}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Scan(c.players).RealParksSeason, c.realParks) << c.what;
}

TEST(LeaguePlayerScan, ShortSeasonScaleWhenA2020PlayerPlayedSeventyFiveGames) {
  EXPECT_EQ(Scan({{1, 2020, 7, 60}}).Season2020Scale, 1.0);
  // One player at 75 games is enough, whatever the others played; 60 games alone leave the scale
  // at 1.0.
  EXPECT_EQ(Scan({{1, 2020, 7, 60}, {2, 2020, 8, 75}}).Season2020Scale, 2.7);
  EXPECT_EQ(Scan({{201, 2020, 9, 80}}).Season2020Scale, 1.0);  // teams 1..80 only
  EXPECT_EQ(Scan({{1, 2019, 7, 150}}).Season2020Scale, 1.0);
}

// A table of leagues and the share each gives.
struct ShareCase {
  const char* what;
  std::vector<Player> players;
  double share;
};

// The member pointer names the fact to compare, so one loop serves the tables of all three tests
// below.
void ExpectShares(const std::vector<ShareCase>& cases, double LeaguePlayerFacts::*share) {
  for (const ShareCase& c : cases) EXPECT_DOUBLE_EQ(Scan(c.players).*share, c.share) << c.what;
}

TEST(LeaguePlayerScan, FlyBallShareIsOutfieldPutoutsOverThemAndTheInfieldAssists) {
  // In the first case the outfield has 300 + 300 = 600 putouts and pitcher and shortstop have 200
  // + 700 = 900 assists, a share of 600 / 1500 = 0.4. Both sums must be above 500, so exactly 500
  // gives 0.
  ExpectShares({
      {"every record counts, free agents too",
       {{1, 1887, 7, 0, 300, 0, 200, 0}, {99, 1887, 1, 0, 0, 300, 0, 700}},
       600.0 / 1500.0},
      {"outfield putouts of 500 are too few", {{1, 1887, 7, 0, 250, 250, 0, 900}}, 0},
      {"infield assists of 500 are too few", {{1, 1887, 7, 0, 600, 0, 250, 250}}, 0},
      {"the catcher's assists are not infield assists", {{1, 1887, 7, 0, 600, 0, 0, 400, 300}}, 0},
      {"replay putouts do not count", {{1, 1887, 7, 0, 400, 0, 0, 900, 0, 400}}, 0},
      {"no fielding at all", {{1, 1887, 7}}, 0},
  }, &LeaguePlayerFacts::FlyBallShare);
}

TEST(LeaguePlayerScan, CatcherFlyShareIsTheCatchersOutsBeyondStrikeoutsOverAllOutsBeyondThem) {
  // Fields: team, year, park, games, left and centre putouts, pitcher, short and
  // catcher assists, replay right putouts, catcher putouts, strikeouts, replay catcher putouts.
  ExpectShares({
      {"a catcher and a pitcher of another record, a free agent's putouts too",
       {{1, 1884, 7, 0, 700, 0, 0, 0, 0, 0, 900, 0}, {99, 1884, 1, 0, 0, 300, 0, 0, 0, 0, 0, 600}},
       300.0 / 1300.0},
      {"catchers' putouts of 500 are too few", {{1, 1884, 7, 0, 2000, 0, 0, 0, 0, 0, 500, 100}}, 0},
      {"outs beyond the strikeouts of 500 are too few", {{1, 1884, 7, 0, 200, 0, 0, 0, 0, 0, 900, 600}}, 0},
      {"more strikeouts than catchers' putouts give no share", {{1, 1884, 7, 0, 2000, 0, 0, 0, 0, 0, 600, 700}}, 0},
      {"assists are not outs", {{1, 1884, 7, 0, 1000, 0, 900, 0, 900, 0, 800, 600}}, 200.0 / 1200.0},
      {"replay putouts do not count", {{1, 1884, 7, 0, 1000, 0, 0, 0, 0, 900, 800, 600, 900}}, 200.0 / 1200.0},
  }, &LeaguePlayerFacts::CatcherFlyShare);
}

// The league's running rating is its batters' mean at their real at-bats: a regular
// counts for more than a man of a few at-bats, and only players of league teams count.
TEST(LeaguePlayerScan, RunningRatingIsTheBattersMeanAtTheirRealAtBats) {
  // Gives teams 1, 2 and 201 their own home parks and anyone else park 1, so that at-bats and
  // rating are what differ between the cases.
  auto batter = [](int team, int atBats, int running) {
    Player pl{team, 1887, team == 2 ? 8 : team == 201 ? 9 : team == 1 ? 7 : 1};
    pl.atBats = atBats;
    pl.running = running;
    return pl;
  };
  // The first mean is (600 * 9 + 200 * 5 + 400 * 6) / 1200 = 7.33, where a plain mean of the
  // ratings would be 6.67. The at-bats must exceed 1000: 1100 give a rating and exactly 1000 give
  // 0, which also covers a league with none to divide by.
  ExpectShares({
      {"weighted by at-bats", {batter(1, 600, 9), batter(2, 200, 5), batter(201, 400, 6)}, (5400.0 + 1000 + 2400) / 1200},
      {"a free agent does not count", {batter(1, 1100, 8), batter(99, 500, 1)}, 8},
      {"1000 at-bats are too few", {batter(1, 600, 9), batter(2, 400, 5)}, 0},
      {"no at-bats at all", {batter(1, 0, 9)}, 0},
  }, &LeaguePlayerFacts::RunningRating);
}

}  // namespace
}  // namespace bb
