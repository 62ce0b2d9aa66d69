#include "engine/ratings/league_average_rating.h"

#include <gtest/gtest.h>

#include "engine/ratings/rating_fixture.h"
#include "engine/ratings/rating_generation.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::Fielding;
using test::RatingFixture;

// A fast, powerful right fielder who also bunts: enough statistics that every family
// the re-rating makes moves away from its default.
PlayerRecord Slugger(int year, int league) {
  PlayerRecord r = test::Player(year, league, 5);
  for (int split = 1; split <= 2; ++split) {
    StatLine& s = RealBatting(r, split);
    s.AtBats = 300;
    s.BaseHits = 95;
    s.Doubles = 20;
    s.Triples = 5;
    s.HomeRuns = 18;
    s.BasesOnBalls = 30;
    s.Strikeouts = 60;
    s.SacrificeHits = 4;
  }
  r.CombinedBattingLine = CombinedLine(r.SplitBattingLines, kRealKind);
  r.BattingExtrasByKind[0].StolenBases = 35;
  r.BattingExtrasByKind[0].CaughtStealing = 8;
  Fielding(r, 9) = {140, 280, 14};
  r.FieldingRange[8] = 7;  // right field
  return r;
}

class LeagueAverageRating : public ::testing::Test {
 protected:
  LeagueAverageRating() {
    p.era->EraTable(1, 2020) = f.Row(1, 2020);
    // A thinner-hitting season, so a player measured against it rates otherwise.
    EraRecord& thin = p.era->EraTable(1, 2000) = f.Row(1, 2000);
    thin.EraHits = 200;
    thin.EraHomeRuns = 8;
    thin.EraDoubles = 30;
  }
  // The default generators' ratings of the record over the league table, without
  // the range: what the re-rating must give.
  PlayerRecord ByDefaultRoutine(const PlayerRecord& r) {
    p.working->LeaguePlayerTable = test::ListOf({r});
    DefaultRatingChoices c;
    c.OutfieldArm = c.DoublePlayPivot = c.CatcherArm = c.PassedBall = c.PitcherType = c.PitcherHold = true;
    c.BattingType = c.BatterGroundFly = c.BaseRunning = c.Bunting = c.HitAndRun = c.Power = c.StealJump = true;
    RatingInputs inputs;
    DefaultRoutine(p, c, inputs);
    return p.working->LeaguePlayerTable[1];
  }
  PlayerRecord Rerated(PlayerRecord r) {
    PlayerExtraRecord extra;
    RateVersusLeagueAverage(p, r, extra);
    return r;
  }

  test::TestProgram t;
  Program& p = t.p();
  RatingFixture f;
};

TEST_F(LeagueAverageRating, GivesTheDefaultGeneratorsRatingsAndKeepsRangeAndSeason) {
  const PlayerRecord before = Slugger(2020, 1);
  const PlayerRecord rerated = Rerated(before);
  EXPECT_EQ(EncodePlayerRecord(rerated), EncodePlayerRecord(ByDefaultRoutine(before)));
  EXPECT_NE(EncodePlayerRecord(rerated), EncodePlayerRecord(before));
  EXPECT_NE(rerated.PowerRating, before.PowerRating);
  EXPECT_NE(rerated.BaseRunningRating, before.BaseRunningRating);
  EXPECT_EQ(rerated.FieldingRange, before.FieldingRange);
  EXPECT_EQ(rerated.StatYear, 2020);
  EXPECT_EQ(rerated.StatLeague, 1);
}

// A season the table cannot hold is measured against league 1 of 2020, never against
// the row the generators' own fallback would pick (2000), and keeps its stored season.
TEST_F(LeagueAverageRating, ASeasonOutsideTheRangeCountsAsLeagueOneOf2020) {
  const Bytes of2020 = EncodePlayerRecord(Rerated(Slugger(2020, 1)));
  ASSERT_NE(of2020, EncodePlayerRecord(Rerated(Slugger(2000, 1))));
  struct Case {
    int year, league;
  } cases[] = {{2020, 7}, {2020, 0}, {1850, 1}, {2150, 1}, {1879, 6}};
  for (const Case& c : cases) {
    PlayerRecord r = Rerated(Slugger(c.year, c.league));
    EXPECT_EQ(r.StatYear, c.year);
    EXPECT_EQ(r.StatLeague, c.league);
    r.StatYear = 2020;
    r.StatLeague = 1;
    EXPECT_EQ(EncodePlayerRecord(r), of2020) << c.year << " league " << c.league;
  }
}

}  // namespace
}  // namespace bb
