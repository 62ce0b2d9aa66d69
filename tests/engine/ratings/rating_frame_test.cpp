/*
 * Checks the helpers that the rating generators share, from the choice of the league row to the
 * stored power rating. A league and year are first corrected by a rule, then looked up in the era
 * table, where a null result means there is nothing to measure against. Slugging passes between
 * the steps as text, one string per split, and the power rating compares it with the slugging of
 * the row found. The last test runs that whole path over a list.
 */
#include "engine/ratings/rating_frame.h"

#include <gtest/gtest.h>

#include "engine/ratings/batting_ratings.h"
#include "engine/ratings/rating_fixture.h"

namespace bb {
namespace {

using test::Player;
using test::RatingFixture;

// The rules differ in whether league and year fall back together. Under Standard a league outside
// 1..2 replaces the year too, so 3/1998 becomes 1/2000. SacrificeBunt corrects each on its own:
// 5/1870 keeps league 5 and 6/1990 keeps 1990.
TEST(RatingFrame, CorrectsTheSeasonByEachRule) {
  struct Case {
    EraRule rule;
    int league, year;
    int wantLeague, wantYear;
  };
  const Case cases[] = {
      {EraRule::Standard, 3, 1998, 1, 2000},      {EraRule::Standard, 0, 1998, 1, 2000},
      {EraRule::Standard, 2, 1878, 2, 1878},      {EraRule::Standard, 1, 2051, 1, 2000},
      {EraRule::Standard, 1, 0, 1, 2000},         {EraRule::StandardFloor, 1, 1878, 1, 1880},
      {EraRule::StandardFloor, 1, 0, 1, 2000},    {EraRule::StandardFloor, 3, 1870, 1, 2000},
      {EraRule::Year2009, 3, 1998, 1, 2009},      {EraRule::Year2009, 2, 1998, 2, 1998},
      {EraRule::ThreeLeagues, 3, 1998, 3, 1998},  {EraRule::ThreeLeagues, 4, 1998, 1, 2000},
      {EraRule::SacrificeBunt, 5, 1870, 5, 2020}, {EraRule::SacrificeBunt, 6, 1990, 1, 1990},
      {EraRule::SacrificeBunt, 0, 2101, 1, 2020}, {EraRule::BuntForHit, 3, 1865, 3, 1865},
      {EraRule::BuntForHit, 4, 1990, 1, 2009},    {EraRule::BuntForHit, 1, 1859, 1, 2009},
  };
  for (const Case& c : cases) {
    LeagueSeason s = CorrectLeagueSeason(c.league, c.year, c.rule);
    EXPECT_EQ(s.league, c.wantLeague) << c.league << "/" << c.year;
    EXPECT_EQ(s.year, c.wantYear) << c.league << "/" << c.year;
  }
}

// The two roundings differ only at exact halves: 2.5 is stored as 2, but RoundHalfUp makes it 3.
// Exchanging them would shift such ratings by one.
TEST(RatingFrame, StoresClampedWithHalvesToEven) {
  EXPECT_EQ(StoreRating(2.5, 0, 10), 2);
  EXPECT_EQ(StoreRating(3.5, 0, 10), 4);
  EXPECT_EQ(StoreRating(6.5, 0, 10), 6);
  EXPECT_EQ(StoreRating(-3, 0, 10), 0);
  EXPECT_EQ(StoreRating(12.4, 0, 10), 10);
  EXPECT_EQ(StoreRating(95, 100, 110), 100);
  EXPECT_EQ(RoundHalfUp(2.5), 3);
  EXPECT_EQ(RoundHalfUp(2.49), 2);
}

TEST(RatingFrame, RowOfAMissingOrEmptySeasonIsNone) {
  RatingFixture f;
  f.Row(1, 2000);
  PlayerRecord r = Player(1998, 3);
  // Compares addresses, so it proves which row was picked even if another held equal rates.
  EXPECT_EQ(EraRowOf(f.ctx, r, EraRule::Standard), &f.era(1, 2000));
  r = Player(1870, 1);  // passes the Standard rule but the table starts in 1876
  EXPECT_EQ(EraRowOf(f.ctx, r, EraRule::Standard), nullptr);
  r = Player(1950, 1);  // a row without rates
  EXPECT_EQ(EraRowOf(f.ctx, r, EraRule::Standard), nullptr);
}

// Position 6 is filled before 4, so the tie at 40 games is settled by position number and not by
// the order of entry.
TEST(RatingFrame, PrimaryPositionIsTheLowestOfTheMostGames) {
  PlayerRecord r = Player();
  EXPECT_EQ(PrimaryPosition(r), 0);
  test::Fielding(r, 6).GamesAtPosition = 40;
  test::Fielding(r, 4).GamesAtPosition = 40;
  EXPECT_EQ(PrimaryPosition(r), 4);
  test::Fielding(r, 9).GamesAtPosition = 41;
  EXPECT_EQ(PrimaryPosition(r), 9);
}

struct SluggingCase {
  int atBats, hits, doubles, triples, homeRuns;
  const char* text;
};

// Slugging is (hits + doubles + 2 x triples + 3 x home runs) / at-bats: 300 + 57 + 10 + 90 = 457
// in 1000. A leading blank stands in for the zero, which keeps the texts five characters wide, and
// the third decimal is rounded, as .0049 shows.
TEST(RatingFrame, SluggingTextsOfBothSplits) {
  const SluggingCase cases[] = {
      {1000, 300, 57, 5, 30, " .457"}, {0, 0, 0, 0, 0, " .000"},    {1000, 50, 0, 0, 0, " .050"},
      {10000, 49, 0, 0, 0, " .005"},   {100, 50, 20, 0, 10, "1.000"}, {100, 50, 20, 5, 15, "1.250"},
      {10, 5, 3, 0, 4, "2.000"},
  };
  for (const SluggingCase& c : cases) {
    PlayerRecord r = Player();
    StatLine& line = RealBatting(r, 2);
    line.AtBats = static_cast<std::int16_t>(c.atBats);
    line.BaseHits = static_cast<std::int16_t>(c.hits);
    line.Doubles = static_cast<std::uint8_t>(c.doubles);
    line.Triples = static_cast<std::uint8_t>(c.triples);
    line.HomeRuns = static_cast<std::uint8_t>(c.homeRuns);
    auto texts = ComputeDerivedStats(r, 1);
    EXPECT_EQ(texts[2], c.text) << c.atBats << " " << c.hits;
    EXPECT_EQ(texts[1], " .000");
  }
}

// The cut is written back to the record before the division: 300 / 600 = .500, where 350 hits
// would give .583. The replay line has at-bats but no hits, so reading it by mistake would give "
// .000".
TEST(RatingFrame, SluggingCutsSplitHitsAt300AndReadsRealLinesForAnUnknownKind) {
  PlayerRecord r = Player();
  RealBatting(r, 1) = StatLine{};
  RealBatting(r, 1).AtBats = 600;
  RealBatting(r, 1).BaseHits = 350;
  BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats = 10;
  auto texts = ComputeDerivedStats(r, 5);
  EXPECT_EQ(RealBatting(r, 1).BaseHits, 300);
  EXPECT_EQ(texts[1], " .500");
}

TEST(RatingFrame, PowerIsFiveTimesTheSquaredRatioToLeagueSlugging) {
  RatingFixture f;
  f.Row(1, 1990);  // league slugging (260 + 45 + 16 + 60) / 1000 = .381
  struct Case {
    const char* slugging;
    int power;
  };
  const Case cases[] = {{" .381", 5}, {" .457", 7}, {" .229", 2}, {" .539", 10}, {" .000", 0}, {"1.000", 10}};
  for (const Case& c : cases) {
    PlayerRecord r = Player(1990, 1);
    // The first text rates index 0 and the second index 1. Holding the second at the league's own
    // figure shows that the splits do not affect each other.
    RatePowerFromSlugging(r, f.ctx, c.slugging, " .381", false);
    EXPECT_EQ(r.PowerRating[0], c.power) << c.slugging;
    EXPECT_EQ(r.PowerRating[1], 5);
  }
}

// The rows slug .381, .321 and .441, so taking the wrong one changes the result. The last argument
// decides whether a year before 1880 is raised to 1880 or keeps its own row.
TEST(RatingFrame, PowerMeasuresAgainstTheCorrectedRow) {
  RatingFixture f;
  f.Row(1, 2000);
  f.Row(1, 1880).EraHomeRuns = 0;  // league slugging .321
  f.Row(1, 1878).EraHits = 320;    // league slugging .441
  PlayerRecord league3 = Player(1998, 3);
  RatePowerFromSlugging(league3, f.ctx, " .381", " .381", false);
  EXPECT_EQ(league3.PowerRating[0], 5);  // the 2000 row of league 1

  PlayerRecord early = Player(1878, 1);
  RatePowerFromSlugging(early, f.ctx, " .321", " .321", true);  // the 1880 row
  EXPECT_EQ(early.PowerRating[0], 5);
  RatePowerFromSlugging(early, f.ctx, " .321", " .321", false);  // its own 1878 row
  EXPECT_EQ(early.PowerRating[0], 3);                            // 5 (.321 / .441)^2 = 2.65
  RatePowerFromSlugging(early, f.ctx, " .381", " .381", true);
  EXPECT_EQ(early.PowerRating[0], 7);  // 5 (.381 / .321)^2 = 7.04
}

// Both texts give 5 here, even " .000", which rates 0 once there is a row to compare with.
TEST(RatingFrame, PowerWithoutALeagueRowIsNeutral) {
  RatingFixture f;  // no rows at all
  PlayerRecord r = Player(1990, 1);
  RatePowerFromSlugging(r, f.ctx, " .600", " .000", false);
  EXPECT_EQ(r.PowerRating[0], 5);
  EXPECT_EQ(r.PowerRating[1], 5);
}

TEST(RatingFrame, PowerGeneratorRatesEveryRecordFromItsRealSplits) {
  RatingFixture f;
  f.Row(1, 1990);
  PlayerRecord a = Player();
  RealBatting(a, 1).AtBats = 1000;  // 250 + 40 + 16 + 75 = .381
  RealBatting(a, 1).BaseHits = 250;
  RealBatting(a, 1).Doubles = 40;
  RealBatting(a, 1).Triples = 8;
  RealBatting(a, 1).HomeRuns = 25;
  RealBatting(a, 2).AtBats = 1000;
  RealBatting(a, 2).BaseHits = 300;
  RealBatting(a, 2).Doubles = 57;
  RealBatting(a, 2).Triples = 5;
  RealBatting(a, 2).HomeRuns = 30;
  PlayerRecord b = Player();
  // Nines that the generator must replace, although this record has no at-bats.
  b.PowerRating = {9, 9};
  PlayerList list = test::ListOf({a, b});
  GeneratePowerRatings(list, f.ctx);
  EXPECT_EQ(list[1].PowerRating[0], 5);
  EXPECT_EQ(list[1].PowerRating[1], 7);
  EXPECT_EQ(list[2].PowerRating[0], 0);  // no at-bats: " .000"
  EXPECT_EQ(list[2].PowerRating[1], 0);
}

}  // namespace
}  // namespace bb
