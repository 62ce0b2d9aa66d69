/*
 * Rolls a player's alternate ratings many times and checks the spread and the mean, because a
 * single roll is random. Roll hands a record and the program's era table to the routine under
 * test, and Range gathers the results. The era rows set up by the fixture decide which league
 * rates a season is measured against, so the years used in the tests matter.
 */
#include "store/gameday/alternate_ratings.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "store/gameday_fixtures.h"
#include "support/test_program.h"

namespace bb {
namespace {

// A regular of `year` with 600 at-bats at about the league's rates.
PlayerRecord Regular(int year = 2010) {
  PlayerRecord r = test::Fielder(7, 150, 4.0, year);
  StatLine& s = r.CombinedBattingLine;
  // 153 hits in 600 at-bats are .255 and 18 home runs are 30 per 1000, so each index comes out
  // near 100.
  s.AtBats = 600;
  s.BaseHits = 153;
  s.Doubles = 30;
  s.Triples = 3;
  s.HomeRuns = 18;
  s.BasesOnBalls = 54;
  s.Strikeouts = 126;
  r.Durability = 8;
  return r;
}

// The extremes start the wrong way round so that the first value added sets both. Mean needs at
// least one value, since it divides by the count.
struct Range {
  int low = 32767, high = -32768;
  double sum = 0;
  int n = 0;
  void Add(int v) {
    low = std::min(low, v);
    high = std::max(high, v);
    sum += v;
    ++n;
  }
  double Mean() const { return sum / n; }
};

class GamedayAlternateRatings : public ::testing::Test {
 protected:
  GamedayAlternateRatings() {
    // Only 2010 and 1940 get a row; a test with another year meets an empty one.
    test::SetEraRow(t.p(), 1, 2010, 162);
    test::SetEraRow(t.p(), 1, 1940, 154);
  }
  // The extra record is new on each call, so no rating is carried over from the roll before.
  PlayerExtraRecord Roll(const PlayerRecord& r) {
    PlayerExtraRecord x;
    RollAlternateRealityRatings(t.p(), r, x, t.p().era->EraTable);
    return x;
  }
  test::TestProgram t;
};

TEST_F(GamedayAlternateRatings, PlayerWithoutPitchingGetsPoorPitchingRatings) {
  Range hits, walks, strikeouts;
  for (int i = 0; i < 2000; ++i) {
    PlayerExtraRecord x = Roll(Regular());
    hits.Add(x.AltPitHits);
    walks.Add(x.AltPitWalks);
    strikeouts.Add(x.AltPitStrikeouts);
  }
  EXPECT_GE(hits.low, 110);
  // An exact match: 2000 rolls are expected to reach the top value at least once and never to pass
  // it.
  EXPECT_EQ(hits.high, 130);
  // The walks lie within 24 of 200 and the strikeouts within 24 of 10, so a strikeout rating may
  // be negative.
  EXPECT_GE(walks.low, 176);
  EXPECT_LE(walks.high, 224);
  EXPECT_GE(strikeouts.low, -14);
  EXPECT_LE(strikeouts.high, 34);
  EXPECT_NEAR(strikeouts.Mean(), 10, 2);
}

TEST_F(GamedayAlternateRatings, TinySampleIsHeldToCautiousValues) {
  PlayerRecord r = Regular();
  // The whole line is cleared first, otherwise the regular's 600 at-bats and extra-base hits would
  // remain. The bound follows as (90 + 35) x 0.9405 = 117.6.
  r.CombinedBattingLine = StatLine{};
  r.CombinedBattingLine.AtBats = 3;
  r.CombinedBattingLine.BaseHits = 3;  // an index of about 400
  Range hits;
  for (int i = 0; i < 2000; ++i) hits.Add(Roll(r).AltBatHits);
  // Capped at 90, spread by at most 6 + 9 + 20, then damped by 0.99 x 0.95.
  EXPECT_LE(hits.high, 118);
  EXPECT_NEAR(hits.Mean(), 90 * 0.99 * 0.95, 3);
}

// Above 250 only 0.6 of the excess counts for the 2010 player: 333 becomes 250 + 49.8, about 300.
// The same line in 1940 keeps its 333.
TEST_F(GamedayAlternateRatings, HomeRunIndexAboveTheTailIsPulledBackAfter1949) {
  PlayerRecord modern = Regular(2010);
  modern.CombinedBattingLine.HomeRuns = 60;  // 100 per 1000 at-bats against 30: index 333
  PlayerRecord early = Regular(1940);
  early.CombinedBattingLine.HomeRuns = 60;
  Range tailed, kept;
  for (int i = 0; i < 2000; ++i) {
    tailed.Add(Roll(modern).AltBatHomeRuns);
    kept.Add(Roll(early).AltBatHomeRuns);
  }
  EXPECT_NEAR(tailed.Mean(), 250 + 0.6 * 83, 4);
  EXPECT_NEAR(kept.Mean(), 333, 4);
  EXPECT_LE(tailed.high, 800);
}

TEST_F(GamedayAlternateRatings, PitchersDurabilityIsUsuallyRaised) {
  PlayerRecord pitcher = test::Pitcher(30, 30, 600);
  pitcher.Durability = 5;
  int raised = 0;
  Range all;
  for (int i = 0; i < 2000; ++i) {
    int d = Roll(pitcher).AltDurability;
    all.Add(d);
    // Only a strict rise counts, and more than 1400 of the 2000 rolls must show one.
    if (d > 5) ++raised;
  }
  EXPECT_GE(all.low, 1);
  EXPECT_LE(all.high, 10);
  EXPECT_GT(raised, 2000 * 0.7);
}

// Two rolls may agree by chance, so up to five are compared with the first on three ratings, and
// one difference is enough.
TEST_F(GamedayAlternateRatings, RerollsDiffer) {
  PlayerExtraRecord a = Roll(Regular());
  bool differs = false;
  for (int i = 0; i < 5 && !differs; ++i) {
    PlayerExtraRecord b = Roll(Regular());
    differs = a.AltBatHits != b.AltBatHits || a.AltBatWalks != b.AltBatWalks || a.AltPitHits != b.AltPitHits;
  }
  EXPECT_TRUE(differs);
}

TEST_F(GamedayAlternateRatings, EmptyEraRowTakesTheLeagueRate) {
  PlayerRecord r = Regular(1990);  // no era row for 1990
  Range hits, walks, doubles;
  for (int i = 0; i < 500; ++i) {
    PlayerExtraRecord x = Roll(r);
    hits.Add(x.AltBatHits);
    walks.Add(x.AltBatWalks);
    doubles.Add(x.AltBatDoubles);
  }
  // Hits are damped by 0.99 even for a full season, walks and doubles are not.
  EXPECT_NEAR(hits.Mean(), 100 * 0.99, 3);
  EXPECT_NEAR(walks.Mean(), 100, 4);
  EXPECT_NEAR(doubles.Mean(), 100, 4);
  EXPECT_GE(hits.low, 50);
}

TEST_F(GamedayAlternateRatings, SlotRoutineFillsTheExtraRecord) {
  test::PutInSlot(t.p(), 2, 9, Regular());
  RollAlternateRealityRatings(t.p(), 2, 9);
  const PlayerExtraRecord& x = t.p().working->PlayerExtraTable[2][9];
  EXPECT_NE(x.AltBatHits, 0);
  EXPECT_GE(x.AltDurability, 1);
  EXPECT_LE(x.AltDurability, 10);
  // Nothing is checked afterwards; the call only has to return.
  RollAlternateRealityRatings(t.p(), 4, 9);  // no such slot: nothing happens
}

}  // namespace
}  // namespace bb
