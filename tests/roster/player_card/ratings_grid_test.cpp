/*
 * Checks the ratings tab by writing fields into a player record, his extra record and the league
 * rules, building the view with DisplayRatings and comparing the text of its cells and labels.
 * Building the view can also change those records: the tests see a durability, a pitcher type, a
 * specialty pitch and a capped rating stored back. What one build stores is therefore input to the
 * next, and tests that build repeatedly reset the fields they depend on.
 */
#include "roster/player_card/ratings_grid.h"

#include <gtest/gtest.h>

#include "roster/player_card/card_fixture.h"

namespace bb {
namespace {

class RatingsGridTest : public test::CardFixture {
 protected:
  RatingsView Show() { return DisplayRatings(p(), 1, 1, 2000, 0x112233, 0x445566); }
  // Builds the whole view again on each call, so any value the display stores back is already in
  // the record when the next call reads it.
  std::string Value(int row) { return Show().RatingsGrid.Cell(row, 1); }
  // A pitcher's real line against: `hits` with `extraBases` doubles and home runs.
  void PitcherLine(int atBats, int hits, int doubles, int homeRuns) {
    // Works on the fixture's record in place. Thirty real games pitched are what fill the pitching
    // rows. Doubles and home runs are narrowed to eight bits, so figures above 255 would wrap.
    PlayerRecord& r = Player();
    r.PitchingTotals[0].GamesPitched = 30;
    r.CombinedPitchingLine.AtBats = static_cast<std::int16_t>(atBats);
    r.CombinedPitchingLine.BaseHits = static_cast<std::int16_t>(hits);
    r.CombinedPitchingLine.Doubles = static_cast<std::uint8_t>(doubles);
    r.CombinedPitchingLine.HomeRuns = static_cast<std::uint8_t>(homeRuns);
  }
};

TEST_F(RatingsGridTest, RowsOfABatterAndRunner) {
  PlayerRecord& r = Player();
  r.Durability = 7;
  r.GroundBallTendency = 102;
  r.BatterType = 1;
  r.BaseRunningRating = 4;
  r.StealJumpRating = 95;
  r.BuntSacRating = 103;
  r.BuntHitRating = 100;
  r.HitAndRunRating = 3;
  const RatingsView v = Show();
  const TextGrid& g = v.RatingsGrid;
  EXPECT_EQ(g.Cell(0, 0), "Age");
  EXPECT_EQ(g.Cell(0, 1), "27");
  EXPECT_EQ(g.Cell(1, 1), "7");
  EXPECT_EQ(g.Cell(3, 1), "GB/Pull");
  // Rows 5 to 7 print the distance from 100: 95 gives -5, 103 gives 3 and 100 gives 0. Row 8
  // prints its stored 3 unchanged.
  EXPECT_EQ(g.Cell(5, 1), "-5");
  EXPECT_EQ(g.Cell(6, 1), "3");
  EXPECT_EQ(g.Cell(7, 1), "0");
  EXPECT_EQ(g.Cell(8, 1), "3");
  EXPECT_EQ(g.Cell(13, 1), "");  // no real games pitched: the pitching rows are empty
  EXPECT_EQ(v.BatsLabel.text, " Bats: L ");
  EXPECT_EQ(g.columnWidths, (std::vector<int>{1100, 940}));
}

TEST_F(RatingsGridTest, DurabilityRuleAndHiddenRealStats) {
  Player().Durability = 7;
  // A nonzero option takes the place of the player's own 7 and adds the suffix. It is a league
  // setting rather than a real statistic, so hiding the real figures leaves it standing.
  Rules().LeagueRuleOptions[180] = 5;
  EXPECT_EQ(Value(1), "5-Rule");
  HideRealStats();
  EXPECT_EQ(Value(1), "5-Rule");
  Rules().LeagueRuleOptions[180] = 0;
  // With the rule off, nothing covers the hidden figures any more: rows 1 to 24 go blank and the
  // age in row 0 remains.
  const RatingsView v = Show();
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(v.RatingsGrid.Cell(row, 1), "") << "row " << row;
  EXPECT_EQ(v.RatingsGrid.Cell(0, 1), "27");
}

TEST_F(RatingsGridTest, AnEarlyLeagueFiveSeasonTakesTheKeptDurability) {
  struct Case {
    int league, year, marker, kept, expected;
  };
  const Case cases[] = {
      {5, 1945, 199, 9, 9},   // kept: taken and stored
      {5, 1945, 199, 10, 10},
      {5, 1946, 199, 9, 4},   // from 1946 on the player's own
      {1, 1945, 199, 9, 4},   // another league
      {5, 1945, 198, 9, 4},   // not worked out yet
      {5, 1945, 199, 0, 4},   // out of 1..10
      {5, 1945, 199, 11, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.league << " " << c.year << " " << c.marker << " " << c.kept);
    Player().StatLeague = static_cast<std::int16_t>(c.league);
    Player().StatYear = static_cast<std::int16_t>(c.year);
    // Reset on each pass because the display may store the kept value here. Without it the 10 from
    // the second case would still be in the record when the third expects 4.
    Player().Durability = 4;
    Extra().EarlyLeagueDurabilityMarker = static_cast<std::uint8_t>(c.marker);
    Extra().EarlyLeagueDurability = static_cast<std::uint8_t>(c.kept);
    EXPECT_EQ(Value(1), std::to_string(c.expected));
    EXPECT_EQ(Player().Durability, c.expected);
  }
}

TEST_F(RatingsGridTest, PitcherTypeIsComputedOnceAndKept) {
  PitcherLine(600, 150, 10, 5);  // few extra-base hits: a ground-ball pitcher
  // A mark of 0 means no type has been worked out, so the next build computes one, stores it and
  // sets the mark to 99.
  Player().PitcherTypeMarker = 0;
  EXPECT_EQ(Value(13), "GB+++");
  EXPECT_EQ(Player().PitcherTypeMarker, 99);
  EXPECT_EQ(Player().PitcherType, 101);
  // Extra-base hits go from 15 of 150 to 100 of 150, enough to turn the type from ground ball to
  // fly ball once it is recomputed.
  PitcherLine(600, 150, 60, 40);  // the figures change, the type stays
  EXPECT_EQ(Value(13), "GB+++");
  Player().PitcherTypeMarker = 1;  // any other mark recomputes it
  EXPECT_EQ(Value(13), "Fly+++");
  // Fewer than 30 at-bats against: standard; fewer than 150 turns GB+++ to GB++.
  PitcherLine(29, 10, 0, 0);
  Player().PitcherTypeMarker = 0;
  EXPECT_EQ(Value(13), "Standard");
  PitcherLine(149, 40, 1, 0);
  Player().PitcherTypeMarker = 0;
  EXPECT_EQ(Value(13), "GB++");
  // A type out of range is recomputed even under the mark.
  Player().PitcherType = 120;
  Player().PitcherTypeMarker = 99;
  EXPECT_EQ(Value(13), "GB++");
}

TEST_F(RatingsGridTest, PitchingRowsAndMarks) {
  PitcherLine(600, 150, 30, 15);
  PlayerRecord& r = Player();
  r.SpecialtyPitch = 50;  // below 100: raised and stored
  r.FastballSpeed = 94;
  r.HoldRunnersRating = 0;
  r.StarterRating = 2;
  r.ReliefRating = 0;
  r.CloserRating = 7;
  r.ClutchPitchingRating = 6;
  const RatingsView v = Show();
  EXPECT_EQ(r.SpecialtyPitch, 100);
  EXPECT_EQ(v.RatingsGrid.Cell(15, 1), "94");
  EXPECT_EQ(v.RatingsGrid.Cell(16, 1), "");
  EXPECT_EQ(v.RatingsGrid.Cell(17, 1), "6");
  // Role ratings become marks: 2 prints two plus signs, 0 prints a minus, and 7 has no mark and
  // leaves the cell empty.
  EXPECT_EQ(v.RatingsGrid.Cell(18, 1), "++");
  EXPECT_EQ(v.RatingsGrid.Cell(19, 1), "-");
  EXPECT_EQ(v.RatingsGrid.Cell(20, 1), "");
}

TEST_F(RatingsGridTest, AnEditedClutchShowsTheComputedValueBeside) {
  PitcherLine(300, 80, 10, 5);
  PlayerRecord& r = Player();
  r.PitchingTotals[0].Saves = 35;
  r.PitchingTotals[0].OutsPitched = 240;
  r.PitchingTotals[0].EarnedRuns = 40;  // a 4.50 earned run average
  r.ClutchPitchingRating = 9;
  // Worked out from the totals and not from the stored 9, so it can serve as the expected figure
  // in brackets once the edited flag is set. Until then the cell shows the stored rating alone.
  const int computed = ComputedClutchValue(r);
  EXPECT_GE(computed, 6);  // 31..40 saves lift a low value to 6
  EXPECT_EQ(Value(17), "9");
  r.ClutchEdited = 1;
  EXPECT_EQ(Value(17), "9(" + std::to_string(computed) + ")");
  r.PitchingTotals[0].OutsPitched = 0;
  EXPECT_EQ(ComputedClutchValue(r), 6);  // no earned run average: 0, then the saves
}

TEST_F(RatingsGridTest, PositionLabelNamesTheMostPlayedPosition) {
  struct Case {
    int year, position, games, steals, atBats;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {2000, 6, 120, 0, 400, "  Shortstop (7)  "},
      {2000, 1, 30, 0, 0, "  Pitcher  "},
      {1960, 0, 0, 0, 100, "  Pinch Hitter  "},
      {1980, 0, 0, 0, 100, "  Designated Hitter  "},
      {1980, 0, 0, 12, 0, "  Pinch Runner  "},
      {1960, 0, 0, 12, 0, "  Pinch Hitter  "},
  };
  for (const Case& c : cases) {
    PlayerRecord& r = Player();
    // The record is shared by all cases, so the 120 games at shortstop must be cleared or they
    // would outweigh the later positions.
    for (int pos = 1; pos <= 9; ++pos) GamesAt(r, pos, 0);
    if (c.position != 0) GamesAt(r, c.position, c.games);
    // The array counts from zero, so index 5 belongs to position 6. The shortstop label shows this
    // 7 in brackets; the pitcher label carries no rating.
    r.FieldingRange[5] = 7;
    r.StatYear = static_cast<std::int16_t>(c.year);
    r.BattingExtrasByKind[0].StolenBases = static_cast<std::uint8_t>(c.steals);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(c.atBats);
    const RatingsView v = Show();
    EXPECT_EQ(v.PositionLabel.text, c.expected) << c.year << " " << c.position;
    EXPECT_EQ(v.PositionLabel.back, 0x112233);
  }
}

TEST_F(RatingsGridTest, RatingHeightAndContractLabels) {
  // The rating is capped at 100 in the table itself and printed divided by ten, so 140 is stored
  // as 100 and reads 10.0, while 85 reads 8.5.
  w().PlayerRatingTable[1][1] = 140;
  Extra().HeightFeet = 6;
  Extra().HeightInches = 2;
  Extra().Weight = 195;
  Player().ContractYear = 2003;
  const RatingsView v = Show();
  EXPECT_EQ(v.RatingLabel.text, "Rating: 10.0");
  EXPECT_EQ(w().PlayerRatingTable[1][1], 100);
  EXPECT_EQ(v.HeightWeightLabel.text, "6-2   195");
  EXPECT_EQ(v.ContractLabel.text, "Contract Year:2003");
  EXPECT_TRUE(v.ContractLabel.visible);
  w().PlayerRatingTable[1][1] = 85;
  // A contract year of 0 means there is none, which hides the label.
  Player().ContractYear = 0;
  EXPECT_EQ(Show().RatingLabel.text, "Rating: 8.5");
  EXPECT_FALSE(Show().ContractLabel.visible);
}

}  // namespace
}  // namespace bb
