/*
 * Checks the range and fielding percentage that RatePositions gives a player at the nine
 * positions, and how RateFieldingPositions stores them for a player in a slot. PlaysAt builds a
 * record with games at one position, and RatePositions turns it into both tables from the era's
 * errors, the outfield rule and a position number, with no program needed. The last test does need
 * one: the era row, the slot and the player are in place before the routine runs, and its results
 * are read from the working tables.
 */
#include "store/gameday/fielding_positions.h"

#include <gtest/gtest.h>

#include "store/gameday_fixtures.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::RealFielding;

// A fielder with real games and chances at one position and his own range there.
PlayerRecord PlaysAt(int pos, int rating, int games, int putouts = 0, int assists = 0, int errors = 0) {
  PlayerRecord r;
  r.StatYear = 2010;
  // FieldingRange counts positions from 0, so shortstop, position 6, is entry 5. RealFielding
  // takes the position number itself.
  r.FieldingRange[static_cast<std::size_t>(pos - 1)] = static_cast<std::uint8_t>(rating);
  FieldingLine& l = RealFielding(r, pos);
  l.GamesAtPosition = static_cast<std::uint8_t>(games);
  l.Putouts = static_cast<std::int16_t>(putouts);
  l.Assists = static_cast<std::int16_t>(assists);
  l.FieldingErrors = static_cast<std::uint8_t>(errors);
  return r;
}

// The expected rows are indexed by position number, so entry 0 is filler that the loop skips. The
// shortstop rated 8 keeps his 8 at position 6 and gets 3 at second and 2 at third.
TEST(GamedayFielding, RangesAwayFromHisPositions) {
  struct Case {
    const char* name;
    PlayerRecord player;
    bool rule;
    int positionNumber;
    std::array<int, 10> expected;
  };
  PlayerRecord utility = PlaysAt(4, 6, 40);
  // Entry 4 is position 5. A rating without games still counts in full: he gets his 4 at third,
  // but 2 at shortstop, where he has no rating.
  utility.FieldingRange[4] = 4;  // third base rating, no games there
  const Case cases[] = {
      {"shortstop rated 8", PlaysAt(6, 8, 150), false, 0, {0, 0, 0, 1, 3, 2, 8, 1, 1, 1}},
      {"centre fielder rated 6", PlaysAt(8, 6, 150), false, 0, {0, 0, 0, 0, 0, 0, 0, 3, 6, 3}},
      {"centre fielder rated 6, outfielders anywhere", PlaysAt(8, 6, 150), true, 0, {0, 0, 0, 0, 0, 0, 0, 5, 6, 5}},
      {"left fielder rated 7, outfielders anywhere", PlaysAt(7, 7, 150), true, 0, {0, 0, 0, 0, 0, 0, 0, 7, 3, 5}},
      {"second baseman with a third-base rating", utility, false, 0, {0, 0, 0, 1, 6, 4, 2, 1, 1, 1}},
      {"catcher", PlaysAt(2, 5, 120), true, 0, {0, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldingRatings f = RatePositions(c.player, 12, c.rule, c.positionNumber);
    for (int pos = 1; pos <= 9; ++pos) EXPECT_EQ(f.range[pos], c.expected[pos]) << "position " << pos;
  }
}

TEST(GamedayFielding, InfielderRatedInTheOutfieldWithoutGamesThere) {
  // Rated 5 in centre but never played the outfield: under the rule the corners
  // come from his centre-field rating, except the spot a screen is handling.
  PlayerRecord r = PlaysAt(6, 7, 100);
  r.FieldingRange[7] = 5;
  // The last argument names left field as the handled position, which is why left and right field
  // come out differently here.
  FieldingRatings handled = RatePositions(r, 12, true, 7);
  EXPECT_EQ(handled.range[7], 2);  // 5 x 0.5 from the centre-field rating, halves to even
  EXPECT_EQ(handled.range[9], 4);  // 5 - 1
  EXPECT_EQ(handled.range[8], 5);
}

TEST(GamedayFielding, PercentagesByExperience) {
  struct Case {
    const char* name;
    PlayerRecord player;
    int pos;
    double eraErrors;
    double expected;
  };
  // The floor at second for a man with no games there, about 0.9449. An era with 30 errors instead
  // of 12 takes another 0.99 of it, about 0.9355.
  const double ssAt2b = 0.984 * 0.97 * 0.99;
  // Games played decide which lower limit applies. At third, 60 of 80 chances is 0.75 and over 40
  // games is raised to about 0.831, while 60 of 100 over 160 games is raised only to 0.751.
  const Case cases[] = {
      {"regular keeps a low real percentage", PlaysAt(6, 5, 155, 200, 400, 40), 6, 12, 600.0 / 640},
      {"shortstop with no games at second: the floor", PlaysAt(6, 5, 155, 200, 400, 40), 4, 12, ssAt2b},
      {"shortstop with no games at pitcher", PlaysAt(6, 5, 155, 200, 400, 40), 1, 12, 0.951 * 0.97 * 0.99},
      {"shortstop with no games at catcher", PlaysAt(6, 5, 155, 200, 400, 40), 2, 12, 0.992 * 0.97 * 0.99 - 0.051},
      {"errors-heavy era", PlaysAt(6, 5, 155, 200, 400, 40), 4, 30, ssAt2b * 0.99},
      {"25 flawless games are held to .991", PlaysAt(6, 5, 25, 40, 60, 0), 6, 12, 0.991},
      {"one flawless game at second", PlaysAt(4, 5, 1, 2, 3, 0), 4, 12, 0.984 - 1.5 * 0.011},
      {"five flawless games in left", PlaysAt(7, 5, 5, 9, 0, 0), 7, 12, 0.985 - 0.005 + 0.005 * 3 / 8},
      {"twelve games in left", PlaysAt(7, 5, 12, 20, 1, 0), 7, 12, 0.985 + 0.0075 * 12 / 30},
      {"a poor fielder with few games is raised to the floor", PlaysAt(5, 3, 40, 20, 40, 20), 5, 12,
       0.952 * 0.97 * 0.9},
      {"never below .751", PlaysAt(5, 3, 160, 20, 40, 40), 5, 12, 0.751},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(RatePositions(c.player, c.eraErrors, false, 0).pct[c.pos], c.expected, 1e-12);
  }
}

TEST(GamedayFielding, OutfieldPercentageFromAllOutfieldPlayUnderTheRule) {
  PlayerRecord r = PlaysAt(8, 6, 150, 380, 10, 10);
  FieldingRatings f = RatePositions(r, 12, true, 0);
  // 390 of 400 chances in centre is 0.975, and left field takes 0.98 of that, 0.9555. With the
  // rule off, the same man gets about 0.946 there.
  EXPECT_NEAR(f.pct[7], 390.0 / 400 * 0.98, 1e-12);
  EXPECT_NEAR(f.pct[8], 390.0 / 400, 1e-12);
  FieldingRatings off = RatePositions(r, 12, false, 0);
  EXPECT_NEAR(off.pct[7], 0.985 * 0.97 * 0.99, 1e-12);  // no games there: the floor
}

TEST(GamedayFielding, SlotRoutineWritesTheTables) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetEraRow(p, 1, 2010, 162);
  p.era->EraTable(1, 2010).EraErrors = 30;
  test::PutInSlot(p, 2, 5, PlaysAt(6, 8, 150, 200, 400, 40));
  // The routine must replace this 3: StatSet is 1 after the call.
  p.working->StatSet = 3;
  RateFieldingPositions(p, 2, 5);
  EXPECT_EQ(p.working->PositionRange[2][5][4], 3);
  EXPECT_EQ(p.working->PositionRange[2][5][6], 8);
  EXPECT_NEAR(p.working->FieldingPct[2][5][4], 0.984 * 0.97 * 0.99 * 0.99, 1e-12);
  EXPECT_EQ(p.working->StatSet, 1);
  RateFieldingPositions(p, 0, 5);    // out of range: nothing
  RateFieldingPositions(p, 2, 101);
}

}  // namespace
}  // namespace bb
