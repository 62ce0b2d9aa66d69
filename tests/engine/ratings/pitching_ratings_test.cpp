/*
 * Pins the pitcher ratings to values worked out by hand from a league row with known rates. A test
 * that measures against the league fills the row first, because the generators read it through
 * f.ctx, which refers to the fixture's own tables. It then sets the counts allowed, rates the
 * record in place and compares the stored field. Clutch pitching takes no context for a single
 * record, so its cases need no row.
 */
#include "engine/ratings/pitching_ratings.h"

#include <gtest/gtest.h>

#include "engine/ratings/rating_fixture.h"

namespace bb {
namespace {

using test::Player;
using test::RatingFixture;

// A pitcher whose two real lines against left- and right-handed batters add up to
// the given counts allowed (all in the line against right-handers).
PlayerRecord Pitcher(char throws, int atBats, int hits, int walks, int strikeouts) {
  PlayerRecord r = Player(1990, 1);
  r.Throws = throws;
  r.PitchingTotals[0].GamesPitched = 30;
  StatLine& s = RealPitching(r, 2);
  s.AtBats = static_cast<std::int16_t>(atBats);
  s.BaseHits = static_cast<std::int16_t>(hits);
  s.BasesOnBalls = static_cast<std::int16_t>(walks);
  s.Strikeouts = static_cast<std::int16_t>(strikeouts);
  return r;
}

// The share weighed is (walks + strikeouts) / (at-bats - hits), set against the league's and
// multiplied by 20; a share above the league's lowers the rating. A line with neither count needs
// its own rule: the formula would give the left-hander 7 + 20 x .3176 = 13.35, not his start
// value.
TEST(PitcherHold, StartsByHandAndLosesForStrikeoutsAndWalksPerOutInPlay) {
  RatingFixture f;
  f.Row(1, 1990);  // (85 + 150) / (1000 - 260) = .3176
  struct Case {
    char throws;
    int atBats, hits, walks, strikeouts;
    int want;
  };
  const Case cases[] = {
      {'L', 800, 200, 50, 150, 7},  // 200 / 600 = .3333: 7 - 20 x .0157 = 6.69
      {'R', 800, 200, 100, 200, 1}, // 300 / 600: 4 - 20 x .1824 = .35, raised to 1
      {'L', 800, 200, 0, 0, 7},     // nothing to weigh: the start value
      {'R', 800, 200, 30, 100, 6},  // 130 / 600 = .2167: 4 + 20 x .1009 = 6.02
      {'X', 800, 200, 0, 0, 4},     // no recorded hand: a right-hander's start
  };
  for (const Case& c : cases) {
    PlayerRecord r = Pitcher(c.throws, c.atBats, c.hits, c.walks, c.strikeouts);
    RatePitcherHold(r, f.ctx);
    EXPECT_EQ(r.HoldRunnersRating, c.want) << c.throws << " " << c.walks << " " << c.strikeouts;
  }
  // Without any pitching the result is 0, and the 6 set beforehand shows that an old rating is
  // overwritten.
  PlayerRecord fielder = Player(1990, 1);
  fielder.HoldRunnersRating = 6;
  RatePitcherHold(fielder, f.ctx);
  EXPECT_EQ(fielder.HoldRunnersRating, 0);
}

// Rating also repairs the statistics it reads. Too many walks are only cut back, but 1300 at-bats
// in one line clear both lines and the earned runs, so the sound line against right-handers is
// lost too.
TEST(PitcherHold, RepairsDamagedLinesAgainstLeftHandedBatters) {
  RatingFixture f;
  f.Row(1, 1990);
  PlayerRecord r = Pitcher('L', 800, 200, 50, 150);
  RealPitching(r, 1).BasesOnBalls = 400;
  RatePitcherHold(r, f.ctx);
  EXPECT_EQ(RealPitching(r, 1).BasesOnBalls, 350);

  PlayerRecord broken = Pitcher('L', 800, 200, 50, 150);
  RealPitching(broken, 1).AtBats = 1300;
  broken.PitchingTotals[0].EarnedRuns = 70;
  RatePitcherHold(broken, f.ctx);
  EXPECT_EQ(RealPitching(broken, 1).AtBats, 0);
  EXPECT_EQ(RealPitching(broken, 2).AtBats, 0);
  EXPECT_EQ(RealPitching(broken, 2).Strikeouts, 0);
  EXPECT_EQ(broken.PitchingTotals[0].EarnedRuns, 0);
  EXPECT_EQ(broken.HoldRunnersRating, 7);  // no outs in play left: the start value
}

// The share is (doubles + home runs) / (hits + 1), divided by the league's share; triples stay
// out. At-bats matter as well: the same 22 long hits give 101, 102 and 100 with 700, 120 and 29
// at-bats.
TEST(PitcherGroundFly, LongHitsPerHitAgainstTheLeague) {
  RatingFixture f;
  f.Row(1, 2000);  // (20 + 45) / 260 = .25
  struct Case {
    int atBats, hits, doubles, homeRuns, want;
  };
  const Case cases[] = {
      {700, 200, 40, 20, 105},  // (60 / 201) / .25 = 1.19
      {120, 200, 12, 10, 102},  // .44 with fewer than 150 at-bats
      {700, 200, 12, 10, 101},  {29, 200, 12, 10, 100}, {700, 200, 60, 20, 108}, {700, 200, 45, 5, 100},
  };
  for (const Case& c : cases) {
    PlayerRecord r = Player(0, 0);  // the 2000 row
    r.CombinedPitchingLine.AtBats = static_cast<std::int16_t>(c.atBats);
    r.CombinedPitchingLine.BaseHits = static_cast<std::int16_t>(c.hits);
    r.CombinedPitchingLine.Doubles = static_cast<std::uint8_t>(c.doubles);
    r.CombinedPitchingLine.HomeRuns = static_cast<std::uint8_t>(c.homeRuns);
    RatePitcherGroundFly(r, f.ctx);
    EXPECT_EQ(r.PitcherType, c.want) << c.atBats << " " << c.doubles << " " << c.homeRuns;
  }
  // League 1 of 1990 is a valid season, so it is not swapped for 2000, and its empty row gives the
  // neutral 100. Against the 2000 row his 60 / 201 / .25 = 1.19 would have given 105.
  PlayerRecord noRow = Player(1990, 1);
  noRow.CombinedPitchingLine.AtBats = 700;
  noRow.CombinedPitchingLine.BaseHits = 200;
  noRow.CombinedPitchingLine.HomeRuns = 60;
  RatePitcherGroundFly(noRow, f.ctx);
  EXPECT_EQ(noRow.PitcherType, 100);
}

// A pitcher of a league beyond 1..2 whose season has its own era row is measured
// against that row; without one, against league 1 of 2000 as before.
TEST(PitcherGroundFly, OldMajorLeagueAgainstItsOwnSeason) {
  RatingFixture f;
  f.Row(1, 2000);  // (20 + 45) / 260 = .25
  // A reference into the fixture's table, so the writes below change the very row the generator
  // reads.
  EraRecord& aa = f.Row(3, 1882);
  aa.EraHits = 243;
  aa.EraDoubles = 32;
  aa.EraHomeRuns = 3;  // 35 / 243 = .144
  struct Case {
    int league, year, doubles, homeRuns, want;
  };
  const Case cases[] = {
      {3, 1882, 27, 2, 100},  // 29 / 201 = .144: the league's own share
      {3, 1882, 40, 5, 108},  // 45 / 201 = .224: 1.55 times the league's
      {4, 1882, 27, 2, 102},  // no row for league 4: .144 / .25 = .58
  };
  for (const Case& c : cases) {
    PlayerRecord r = Player(c.year, c.league);
    r.CombinedPitchingLine.AtBats = 700;
    r.CombinedPitchingLine.BaseHits = 200;
    r.CombinedPitchingLine.Doubles = static_cast<std::uint8_t>(c.doubles);
    r.CombinedPitchingLine.HomeRuns = static_cast<std::uint8_t>(c.homeRuns);
    RatePitcherGroundFly(r, f.ctx);
    EXPECT_EQ(r.PitcherType, c.want) << c.league << " " << c.doubles << " " << c.homeRuns;
  }
}

// The line holds what left-handers did over 660 outs, or 220 innings, so 80 earned runs make an
// ERA of 80 x 9 / 220 = 3.27.
PlayerRecord ClutchPitcher(int earnedRuns, int saves) {
  PlayerRecord r = Player(1990, 1);
  StatLine& s = RealPitching(r, 1);
  s.AtBats = 800;
  s.BaseHits = 200;
  s.Doubles = 40;
  s.Triples = 5;
  s.HomeRuns = 20;
  s.BasesOnBalls = 60;
  s.HitByPitch = 5;
  s.SacrificeHits = 8;
  s.SacrificeFlies = 6;
  r.PitchingTotals[0].EarnedRuns = static_cast<std::int16_t>(earnedRuns);
  r.PitchingTotals[0].OutsPitched = 660;
  r.PitchingTotals[0].Saves = static_cast<std::uint8_t>(saves);
  return r;
}

TEST(ClutchPitching, EarnedRunsAgainstRunsCreatedAllowed) {
  struct Case {
    int earnedRuns, saves, want;
  };
  // The runs created stay the same, so r moves inversely with the earned runs: 1.035 x 80 / 60 =
  // 1.38. Without earned runs the saves alone decide.
  const Case cases[] = {
      {80, 0, 5},   // ERA 3.27, runs created 100.7, a = 3.638, r = 1.035
      {0, 0, 0},    // no earned runs
      {0, 45, 7},   {0, 35, 6}, {0, 25, 5},
      {60, 0, 10},  // ERA 2.45: r = 1.38
      {70, 25, 8},  // ERA 2.86: r = 1.183 gives 8, which the saves rule leaves alone
      {100, 25, 5}, // ERA 4.09: r = .827 gives 2; 21..30 saves make it 5
  };
  for (const Case& c : cases) {
    PlayerRecord r = ClutchPitcher(c.earnedRuns, c.saves);
    r.ClutchEdited = 1;  // the generator rates edited pitchers too
    RateClutchPitching(r);
    EXPECT_EQ(r.ClutchPitchingRating, c.want) << c.earnedRuns << " " << c.saves;
  }
}

// The same record is rated three times and its stored speed is replaced each time. Three more
// years of age cost one unit; without games he drops to 75.
TEST(PitchVelocity, ReliefRightHanderOfModernSeason) {
  RatingFixture f;
  f.Row(1, 2005);
  PlayerRecord r = Player(2005, 1);
  r.Throws = 'R';
  r.Age = 28;
  r.SpecialtyPitch = 100;
  StatLine& s = RealPitching(r, 2);
  s.AtBats = 999;  // n = 1000: exactly the league's strikeouts, walks and hits
  s.Strikeouts = 150;
  s.BasesOnBalls = 85;
  s.BaseHits = 260;
  r.PitchingTotals[0].OutsPitched = 90;
  r.PitchingTotals[0].GamesPitched = 60;
  RatePitchVelocity(r, f.ctx);
  EXPECT_EQ(r.FastballSpeed, 93);
  r.Age = 31;
  RatePitchVelocity(r, f.ctx);
  EXPECT_EQ(r.FastballSpeed, 92);
  r.PitchingTotals[0].GamesPitched = 0;
  RatePitchVelocity(r, f.ctx);
  EXPECT_EQ(r.FastballSpeed, 75);
}

TEST(PitchVelocity, NameTableGivesAKnownPitchersSpeed) {
  RatingFixture f;
  f.Row(1, 2005);
  // The key is last name, comma, first name in capitals, which matches the fixture's Sam Tester.
  // The context points to the vector itself, so a row added after construction is found.
  f.throwers.push_back({"TESTER,SAM", 99});
  PlayerRecord r = Player(2005, 1);
  r.PitchingTotals[0].OutsPitched = 600;
  r.PitchingTotals[0].GamesPitched = 30;
  r.Age = 25;
  RatePitchVelocity(r, f.ctx);
  EXPECT_EQ(r.FastballSpeed, 99);
}

TEST(PitchingGenerators, RateEveryRecordOfTheList) {
  RatingFixture f;
  f.Row(1, 1990);
  PlayerList list = test::ListOf({Pitcher('L', 800, 200, 50, 150), Player(1990, 1)});
  GeneratePitcherHoldRatings(list, f.ctx);
  GenerateClutchPitchingRatings(list, f.ctx);
  EXPECT_EQ(list[1].HoldRunnersRating, 7);
  EXPECT_EQ(list[2].HoldRunnersRating, 0);
  EXPECT_EQ(list[2].ClutchPitchingRating, 0);
}

}  // namespace
}  // namespace bb
