/*
 * Rates hand-built player records against a small league held in a RatingFixture and compares each
 * rating with a figure worked out by hand. The tests put league averages and correction rows into
 * the fixture first, because the rating functions read them through its context. The Generate
 * functions take a whole list, whose first player is at index 1, and two of them derive the league
 * figure from that same list, while the Rate functions work on one record. Many records carry old
 * ratings beforehand, to tell a rating that is reset to 0 from one that is left alone.
 */
#include "engine/ratings/fielding_ratings.h"

#include <gtest/gtest.h>

#include "engine/ratings/rating_fixture.h"
#include "store/corrections/correction_data.h"

namespace bb {
namespace {

using test::Fielding;
using test::Player;
using test::RatingFixture;

PlayerRecord AtPosition(int position, int games, int putouts, int assists, int year = 2005) {
  PlayerRecord r = Player(year);
  // Games go into an unsigned byte, so a test can ask for at most 255; putouts and assists have 16
  // bits.
  Fielding(r, position).GamesAtPosition = static_cast<std::uint8_t>(games);
  Fielding(r, position).Putouts = static_cast<std::int16_t>(putouts);
  Fielding(r, position).Assists = static_cast<std::int16_t>(assists);
  return r;
}

TEST(OutfieldArm, AssistsPerGameAgainstTheLeagueByOutfieldPosition) {
  RatingFixture f;
  // League: 40 assists in 400 outfield games, a figure of .101.
  PlayerList list = test::ListOf({AtPosition(9, 149, 300, 10), AtPosition(7, 149, 300, 10),
                                  AtPosition(8, 102, 250, 20), Player()});
  // An old arm of 6 on a player without outfield games: the generator must overwrite it with 0,
  // since the league itself does have outfield games.
  list[4].OutfieldArm = 6;
  GenerateOutfieldArmRatings(list, f.ctx);
  EXPECT_EQ(list[1].OutfieldArm, 4);  // 5 x .0667 / .101 = 3.3 -> 3, x 1.25 = 3.75
  EXPECT_EQ(list[2].OutfieldArm, 2);  // 3 x .75 = 2.25
  EXPECT_EQ(list[3].OutfieldArm, 9);  // 9.6 -> 10, held to 9
  EXPECT_EQ(list[4].OutfieldArm, 0);  // no outfield games
}

TEST(OutfieldArm, LeagueWithoutOutfieldGamesChangesNothing) {
  RatingFixture f;
  // The only player is a catcher, so there is no league figure to divide by. The generator then
  // leaves the old 6 standing instead of writing 0.
  PlayerList list = test::ListOf({AtPosition(2, 100, 600, 60)});
  list[1].OutfieldArm = 6;
  GenerateOutfieldArmRatings(list, f.ctx);
  EXPECT_EQ(list[1].OutfieldArm, 6);
}

TEST(CatcherArm, ThenPassedBallsWhoseRuleWins) {
  RatingFixture f;
  // The rates divide by games plus one, so 99 games make a round 100: 60 assists give .60 a game.
  PlayerRecord catcher = AtPosition(2, 99, 600, 60);
  catcher.PassedBalls[0] = 2;
  PlayerRecord other = AtPosition(2, 100, 600, 40);
  // A shortstop with 300 assists. They must stay out of the league figure, which is the catchers'
  // 100 assists over 199 games, or .5025.
  PlayerRecord fielder = AtPosition(6, 100, 200, 300);
  fielder.PassedBallRate = 4;
  PlayerList list = test::ListOf({catcher, other, fielder});
  GenerateCatcherArmRatings(list, f.ctx);
  EXPECT_EQ(list[1].PassedBallRate, 9);  // 13 - 200 / 100 = 11, held to 9
  EXPECT_EQ(list[1].CatcherArm, 6);      // league .5025: 5 x (60 / 100) / .5026 = 5.97
  EXPECT_EQ(list[2].CatcherArm, 4);      // 5 x .396 / .5026 = 3.94
  EXPECT_EQ(list[3].CatcherArm, 0);
  EXPECT_EQ(list[3].PassedBallRate, 4);  // the arm rule leaves non-catchers' rate alone
  // The arm generator has already written a passed-ball rate for the catchers, and this call
  // replaces it. The order decides the result: the first catcher goes from 9 to 10, and the
  // shortstop's old 4, kept until now, becomes 0.
  GeneratePassedBallRatings(list, f.ctx);
  EXPECT_EQ(list[1].PassedBallRate, 10);  // .25 / (2 / 99) = 12.4
  EXPECT_EQ(list[2].PassedBallRate, 8);   // no passed balls in 100 games
  EXPECT_EQ(list[3].PassedBallRate, 0);
}

TEST(PassedBalls, CleanCatchersByGamesCaught) {
  struct Case {
    int games, passed, want;
  };
  const Case cases[] = {{121, 0, 10}, {120, 0, 9}, {80, 0, 8}, {50, 0, 7}, {30, 0, 6},
                        {10, 0, 5},   {20, 1, 5},  {40, 8, 1}, {0, 3, 0}};
  // Without passed balls the rating depends on games alone, and 121 games earn the 10 that 120 do
  // not. With passed balls it is .25 over the rate per game: 1 in 20 games gives .25 / .05 = 5,
  // and 8 in 40 gives 1.25, so 1. No games give 0 even with passed balls on record.
  for (const Case& c : cases) {
    PlayerRecord r = AtPosition(2, c.games, 100, 10);
    r.PassedBalls[0] = static_cast<std::uint8_t>(c.passed);
    RatePassedBalls(r);
    EXPECT_EQ(r.PassedBallRate, c.want) << c.games << " " << c.passed;
  }
}

TEST(DoublePlayPivot, DoublePlaysPerGameWithFloorsAndCaps) {
  struct Case {
    int second, shortstop, doublePlays, want;
  };
  const Case cases[] = {
      {0, 100, 60, 6},    // 2.8 raised to the floor of 90..119 games
      {0, 15, 14, 5},     // 12.2, above 6 in 10..19 games: 5
      {0, 0, 0, 0},       {150, 0, 100, 7}, {3, 0, 3, 3}, {0, 8, 8, 4},
      {0, 150, 140, 10},  // 5 + (140 / 151 - .66) / .03 = 13.9
  };
  for (const Case& c : cases) {
    PlayerRecord r = Player();
    Fielding(r, 4).GamesAtPosition = static_cast<std::uint8_t>(c.second);
    Fielding(r, 6).GamesAtPosition = static_cast<std::uint8_t>(c.shortstop);
    // The double plays are credited at second base if he has games there, otherwise at short.
    Fielding(r, c.second > 0 ? 4 : 6).DoublePlaysTurned = static_cast<std::uint8_t>(c.doublePlays);
    RateDoublePlayPivot(r);
    EXPECT_EQ(r.DoublePlayPivot, c.want) << c.second << " " << c.shortstop << " " << c.doublePlays;
  }
  // 150 games at each of two positions cannot fit in one season, so the rating clears both counts
  // in the record itself before it computes anything.
  PlayerRecord absurd = Player();
  Fielding(absurd, 4).GamesAtPosition = 150;
  Fielding(absurd, 6).GamesAtPosition = 150;
  RateDoublePlayPivot(absurd);
  EXPECT_EQ(Fielding(absurd, 4).GamesAtPosition, 0);
  EXPECT_EQ(Fielding(absurd, 6).GamesAtPosition, 0);
  EXPECT_EQ(absurd.DoublePlayPivot, 0);  // n = 1: 5 - 22 capped at 3, then 0
}

TEST(FieldingRange, ChancesPerGameAgainstTheLeagueAverage) {
  RatingFixture f;
  // The league averages are indexed by position number, but FieldingRange by position minus one:
  // first base is 3 here and 2 in the ratings below.
  f.chances[3] = 9;
  struct Case {
    int putouts, want;
  };
  // 140 games at first base in 2005: chances per game over 9.
  const Case cases[] = {{1560, 9}, {1400, 7}, {1290, 5}, {1200, 4}, {1100, 3}, {1000, 2}, {900, 2}};  // 1, lifted to 2 over four games
  for (const Case& c : cases) {
    PlayerRecord r = AtPosition(3, 140, c.putouts, 0);
    // The rating follows the ratio to the league: 1400 putouts are 10 a game, 10 / 9 = 1.11, which
    // gives 7, and 1290 are 9.2 a game, 1.02, which gives the middle value 5.
    RateFieldingRange(r, f.ctx);
    EXPECT_EQ(r.FieldingRange[2], c.want) << c.putouts;
  }
}

TEST(FieldingRange, ShortSeasonsScaleGamesBeforeTheFewGamesCaps) {
  RatingFixture f;
  f.chances[3] = 9;
  // Both records have 12.5 chances a game against 9, a ratio of 1.39, so the caps for few games
  // decide the result. Only the year differs: 1981 scales the 8 games up and so escapes the
  // stricter cap.
  PlayerRecord strike = AtPosition(3, 8, 100, 0, 1981);  // B = 11.76: only the cap of 7, then 6
  RateFieldingRange(strike, f.ctx);
  EXPECT_EQ(strike.FieldingRange[2], 6);
  PlayerRecord full = AtPosition(3, 8, 100, 0, 1980);  // B = 8: one off and at most 5
  RateFieldingRange(full, f.ctx);
  EXPECT_EQ(full.FieldingRange[2], 5);
}

TEST(FieldingRange, SecondaryPositionsFollowTheMainOne) {
  RatingFixture f;
  f.chances[4] = 5;
  f.chances[5] = 3;
  f.chances[6] = 4;
  PlayerRecord r = AtPosition(6, 150, 250, 410);  // 4.4 a game: 1.1 -> 7
  Fielding(r, 5).GamesAtPosition = 12;             // 32 / 12 = 2.67 against 3: 3
  Fielding(r, 5).Putouts = 32;
  Fielding(r, 4).GamesAtPosition = 25;             // 7 a game: 9
  Fielding(r, 4).Putouts = 175;
  // Short, with the most games, is the main position. The other two are held between his rating
  // there less 2 and that rating itself, here between 5 and 7.
  RateFieldingRange(r, f.ctx);
  EXPECT_EQ(r.FieldingRange[5], 7);
  EXPECT_EQ(r.FieldingRange[4], 5);  // raised to 7 - 2
  EXPECT_EQ(r.FieldingRange[3], 7);  // lowered to 7
  EXPECT_EQ(r.FieldingRange[0], 0);  // no games: 0
}

TEST(FieldingRange, AnEmptyLeagueAverageBecomesFiveAndStays) {
  RatingFixture f;
  PlayerRecord r = AtPosition(3, 140, 700, 0);  // 5 a game against 5
  // The fixture has no average for first base. The call writes 5 into the shared table, so later
  // players are measured against it too.
  RateFieldingRange(r, f.ctx);
  EXPECT_EQ(f.chances[3], 5);
  EXPECT_EQ(r.FieldingRange[2], 5);
  f.ctx.FieldingRangePerInning = 1;  // per inning: 700 chances in 139 + 1 innings against 5
  r.RealInningsAtPosition[2] = 139;
  RateFieldingRange(r, f.ctx);
  EXPECT_EQ(r.FieldingRange[2], 5);
  r.RealInningsAtPosition[2] = 99;  // 7 an inning: 9
  RateFieldingRange(r, f.ctx);
  EXPECT_EQ(r.FieldingRange[2], 9);
}

TEST(FieldingRange, PitchersByInningsPerGame) {
  RatingFixture f;
  f.chances[1] = 1.5;
  // 150 outs are 50 innings in 60 games, less than one a game. Chances per game would make such a
  // pitcher look idle, hence the factor of 4, while long outings are scaled down.
  PlayerRecord reliever = AtPosition(1, 60, 5, 10);  // .25 a game, x 4 for short outings = 1
  reliever.PitchingTotals[0].GamesPitched = 60;
  reliever.PitchingTotals[0].OutsPitched = 150;
  RateFieldingRange(reliever, f.ctx);
  EXPECT_EQ(reliever.FieldingRange[0], 3);  // .667: 1, raised to 3 with more than 30 games
  PlayerRecord starter = AtPosition(1, 33, 20, 40);  // 1.82 a game at 6.7 innings: x .6
  starter.PitchingTotals[0].GamesPitched = 33;
  starter.PitchingTotals[0].OutsPitched = 680;
  RateFieldingRange(starter, f.ctx);
  EXPECT_EQ(starter.FieldingRange[0], 3);  // 1.09 / 1.5 = .73: 1, raised to 3
}

TEST(FieldingRange, HistoricalStepRunsBeforeTheFinalCaps) {
  RatingFixture f;
  CorrectionTableSet set = EmptyCorrectionTableSet();
  ReadCorrectionTableText(set, kFieldingOverridesFileName, "Key FirstLast SamTester | Set FieldingRange(1) 10\n");
  // The rows must be in the fixture before the call, because the historical step runs inside
  // RateFieldingRange.
  f.overrides = set.FieldingOverrides;
  PlayerRecord outfielder = AtPosition(9, 120, 250, 4);
  RateFieldingRange(outfielder, f.ctx);
  EXPECT_EQ(outfielder.FieldingRange[0], 0);  // patched to 10, but he never pitched
  // This arm comes from the historical step's floor for right fielders, which shows that the step
  // ran although the final caps wiped out the range.
  EXPECT_EQ(outfielder.OutfieldArm, 5);       // more than 100 games in right field
}

TEST(FieldingGenerators, RangeGeneratorRatesEveryRecord) {
  RatingFixture f;
  PlayerList list = test::ListOf({AtPosition(3, 140, 700, 0), Player()});
  // Old fives at all nine positions: without games each must come back as 0.
  list[2].FieldingRange = {5, 5, 5, 5, 5, 5, 5, 5, 5};
  GenerateFieldingRangeRatings(list, f.ctx);
  EXPECT_EQ(list[1].FieldingRange[2], 5);
  for (int pos = 0; pos < 9; ++pos) EXPECT_EQ(list[2].FieldingRange[static_cast<std::size_t>(pos)], 0);
}

}  // namespace
}  // namespace bb
