#include "history/lahman/season_lines.h"

#include <gtest/gtest.h>

#include "engine/ratings/rating_frame.h"
#include "engine/ratings/rating_generation.h"

namespace bb {
namespace {

StatLine Line(int atBats, int hits, int walks, int strikeouts) {
  StatLine s;
  s.AtBats = static_cast<std::int16_t>(atBats);
  s.BaseHits = static_cast<std::int16_t>(hits);
  s.BasesOnBalls = static_cast<std::int16_t>(walks);
  s.Strikeouts = static_cast<std::int16_t>(strikeouts);
  return s;
}

struct ShareCase {
  char bats;
  int atBats, games;
  int leftAtBats, leftHits;  // of 500 at-bats and 150 hits
};

TEST(SeasonLines, BatterSharesFollowHandAndAtBatsPerGame) {
  const ShareCase cases[] = {
      // Each count against left-handers is total x share to the nearest whole number.
      // g = 500 / 121 >= 3.5: s = 0.315, t = 0.328 (157.5 and 49.2)
      {'R', 500, 120, 158, 49},
      // g = 500 / 201 < 3: s = 0.32, t = 0.338 (160 and 50.7)
      {'R', 500, 200, 160, 51},
      // between 3 and 3.5: s = 0.31, t = 0.323 (155 and 48.45)
      {'R', 500, 155, 155, 48},
      // 'L', g >= 3.5: s = 0.245, t = 0.232 (122.5 and 34.8)
      {'L', 500, 120, 123, 35},
      // 'L', g < 3: s = 0.23, t = 0.212 (115 and 31.8)
      {'L', 500, 200, 115, 32},
      // switch hitters and unknown hands alike: s = 0.26, t = 0.264, whatever the games
      {'S', 500, 120, 130, 40},
      {' ', 500, 120, 130, 40},
      {' ', 500, 200, 130, 40},
      // no games: g = at-bats / 1
      {'R', 500, 0, 158, 49},
  };
  for (const ShareCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.bats) + " " + std::to_string(c.games));
    StatLine left, right;
    SplitSeasonLine(Line(c.atBats, 150, 60, 40), BatterSplitShares(c.bats, c.atBats, c.games), left, right);
    EXPECT_EQ(left.AtBats, c.leftAtBats);
    EXPECT_EQ(right.AtBats, c.atBats - c.leftAtBats);
    EXPECT_EQ(left.BaseHits, c.leftHits);
    EXPECT_EQ(left.BaseHits + right.BaseHits, 150);
  }
}

TEST(SeasonLines, FewCountsDoNotAllFallAgainstRightHanders) {
  // A right-handed regular (s = 0.315, t = 0.328) with a handful of extra-base hits:
  // rounding down would give every one of them to the right-handers' line, whose
  // at-bats are only 69 % of his, and raise his rate against them by up to half.
  StatLine total = Line(500, 150, 60, 40);
  total.Triples = static_cast<std::uint8_t>(3);  // 0.98 against left-handers
  total.HomeRuns = static_cast<std::uint8_t>(2);  // 0.66
  total.Doubles = static_cast<std::uint8_t>(1);  // 0.33
  StatLine left, right;
  SplitSeasonLine(total, BatterSplitShares('R', 500, 120), left, right);
  EXPECT_EQ(left.Triples, 1);
  EXPECT_EQ(right.Triples, 2);
  EXPECT_EQ(left.HomeRuns, 1);
  EXPECT_EQ(right.HomeRuns, 1);
  EXPECT_EQ(left.Doubles, 0);
  EXPECT_EQ(right.Doubles, 1);
  // Over many such players the right-handers' line keeps the whole line's rate: the
  // home runs of 1 to 9 per player against 500 at-bats.
  double rightHomeRuns = 0, rightAtBats = 0, wholeHomeRuns = 0;
  for (int hr = 1; hr <= 9; ++hr) {
    total.HomeRuns = static_cast<std::uint8_t>(hr);
    SplitSeasonLine(total, BatterSplitShares('R', 500, 120), left, right);
    rightHomeRuns += right.HomeRuns;
    rightAtBats += right.AtBats;
    wholeHomeRuns += hr;
  }
  EXPECT_NEAR(rightHomeRuns / rightAtBats, wholeHomeRuns / (9 * 500.0), 0.1 * wholeHomeRuns / (9 * 500.0));
}

TEST(SeasonLines, AnUnknownHandNeverTakesThePreviousPlayersShares) {
  // Whatever was split before, a pitcher of unknown hand gets the same fixed shares.
  const SeasonSplitShares lefty = PitcherSplitShares('L');
  const SeasonSplitShares unknownAfterLefty = PitcherSplitShares(' ');
  PitcherSplitShares('R');
  const SeasonSplitShares unknownAfterRighty = PitcherSplitShares(' ');
  EXPECT_DOUBLE_EQ(unknownAfterLefty.plate, 0.3);
  EXPECT_DOUBLE_EQ(unknownAfterLefty.contact, 0.3);
  EXPECT_DOUBLE_EQ(unknownAfterRighty.contact, unknownAfterLefty.contact);
  EXPECT_NE(lefty.contact, unknownAfterLefty.contact);
}

TEST(SeasonLines, PitcherSplitsKeepTheRoundingOfEachStep) {
  StatLine left, right;
  StatLine total = Line(300, 80, 30, 50);
  total.IntentionalWalks = 5;
  SplitSeasonLine(total, PitcherSplitShares('L'), left, right);
  // 0.3 - 0.02 lies just below 0.28: 300 x s is just below 84 and rounds to it.
  EXPECT_EQ(left.AtBats, 84);
  EXPECT_EQ(right.AtBats, 216);
  EXPECT_EQ(left.IntentionalWalks, 0);
  EXPECT_EQ(right.IntentionalWalks, 0);
  SplitSeasonLine(total, PitcherSplitShares('R'), left, right);
  EXPECT_EQ(left.AtBats, 120);  // s = 0.4
  EXPECT_EQ(left.BaseHits, 33);  // t = 0.41: 32.8
}

TEST(SeasonLines, PitcherAtBatsAgainst) {
  PitchingTotalsLine totals;
  StatLine c = Line(0, 250, 40, 0);
  totals.OutsPitched = 270;
  EXPECT_EQ(PitcherAtBatsAgainst(c, totals), 499);  // 250 + 90 x 2.77 = 499.3
  totals.BattersFaced = 600;
  c.SacrificeHits = 10;
  c.SacrificeFlies = 3;
  c.HitByPitch = 7;
  EXPECT_EQ(PitcherAtBatsAgainst(c, totals), 600 - 10 - 3 - 7 - 40);
}

TEST(SeasonLines, UndividedOutfieldPlayIsSpreadOverTheThreeFields) {
  PlayerRecord r;
  SplitOutfieldPlay(r, {100, 250, 15, 9, 3});
  EXPECT_EQ(RealFielding(r, 7).GamesAtPosition, 33);
  EXPECT_EQ(RealFielding(r, 9).GamesAtPosition, 33);
  EXPECT_EQ(RealFielding(r, 8).GamesAtPosition, 34);
  EXPECT_EQ(RealFielding(r, 7).Putouts + RealFielding(r, 8).Putouts + RealFielding(r, 9).Putouts, 250);
  EXPECT_EQ(RealFielding(r, 8).Assists, 5);  // 15 x 0.33 = 4.95 -> 5 each corner, 5 left

  // The games in each field known: they are his games there, and the counts follow them.
  PlayerRecord known;
  SplitOutfieldPlay(known, {100, 250, 15, 9, 3}, {70, 0, 35});
  EXPECT_EQ(RealFielding(known, 7).GamesAtPosition, 70);
  EXPECT_EQ(RealFielding(known, 8).GamesAtPosition, 0);
  EXPECT_EQ(RealFielding(known, 9).GamesAtPosition, 35);
  EXPECT_EQ(RealFielding(known, 7).Putouts, 167);  // 250 x 2/3 = 166.7
  EXPECT_EQ(RealFielding(known, 9).Putouts, 83);
  EXPECT_EQ(RealFielding(known, 8).Putouts, 0);
  EXPECT_EQ(RealFielding(known, 7).Assists + RealFielding(known, 9).Assists, 15);
  EXPECT_EQ(RealFielding(known, 7).FieldingErrors + RealFielding(known, 9).FieldingErrors, 9);

  // Games by field already recorded: the totals are not used.
  PlayerRecord byField;
  RealFielding(byField, 8).GamesAtPosition = 12;
  SplitOutfieldPlay(byField, {100, 250, 15, 9, 3});
  EXPECT_EQ(RealFielding(byField, 7).GamesAtPosition, 0);
  EXPECT_EQ(RealFielding(byField, 8).GamesAtPosition, 12);
}

TEST(SeasonLines, OutfieldAveragesOfAShortSeasonCountTheWholeOutfieldLine) {
  // Sixty outfield games of an 80-game season, spread twenty to each field.
  PlayerRecord r;
  SplitOutfieldPlay(r, {60, 120, 6, 4, 1});
  PlayerRecord thirty;  // exactly 30 games at second base: not counted
  RealFielding(thirty, 4) = {30, 60, 90, 5, 10};
  PlayerRecord thirtyOne = thirty;
  RealFielding(thirtyOne, 4).GamesAtPosition = 31;

  PositionChanceSums byField, byTotal;
  for (const PlayerRecord* p : {&r, &thirty, &thirtyOne}) {
    byField.Add(*p);
    byTotal.Add(*p, true);
  }
  std::array<double, 10> perField{}, perTotal{};
  byField.StoreAverages(perField);
  byTotal.StoreAverages(perTotal);
  EXPECT_EQ(perField[8], 0);  // twenty games in centre never pass 30
  EXPECT_DOUBLE_EQ(perTotal[8], (RealFielding(r, 8).Putouts + RealFielding(r, 8).Assists) / 20.0);
  EXPECT_GT(perTotal[7], 0);
  EXPECT_DOUBLE_EQ(perField[4], 150.0 / 31.0);
  EXPECT_DOUBLE_EQ(perTotal[4], perField[4]);
}

TEST(SeasonLines, MissingStrikeoutsAreEstimatedFromTheSeasonRate) {
  PlayerRecord r;
  r.CombinedBattingLine = Line(400, 110, 30, 0);
  RealBatting(r, 1).AtBats = 120;
  RealBatting(r, 2).AtBats = 280;
  EXPECT_TRUE(FillMissingStrikeouts(r, 60));
  EXPECT_EQ(r.CombinedBattingLine.Strikeouts, 24);
  EXPECT_EQ(RealBatting(r, 1).Strikeouts, 7);  // 7.2
  EXPECT_EQ(RealBatting(r, 2).Strikeouts, 17);
  EXPECT_FALSE(FillMissingStrikeouts(r, 90));  // he has them now
  EXPECT_EQ(r.CombinedBattingLine.Strikeouts, 24);
}

TEST(SeasonLines, EraRatesOfASeason) {
  SeasonRateSums sums;
  sums.atBats = 10000;
  sums.hits = 2655;
  sums.doubles = 300;
  sums.triples = 100;
  sums.homeRuns = 20;
  sums.walks = 500;
  sums.battingStrikeouts = 80;    // 8 per 1000: below 10
  sums.pitchingStrikeouts = 70;
  sums.stolenBases = 120;         // 12 per 1000: below 15
  sums.errors = 900;
  EraRecord leagueOne, row;
  leagueOne.EraStrikeouts = 95;
  ASSERT_TRUE(StoreSeasonRates(sums, leagueOne, row));
  EXPECT_EQ(row.EraHits, 266);  // 265.5 rounds up
  EXPECT_EQ(row.EraDoubles, 30);
  EXPECT_EQ(row.EraWalks, 50);
  EXPECT_EQ(row.EraStrikeouts, 95);
  EXPECT_EQ(row.EraStolenBases, 39);
  EXPECT_EQ(row.EraErrors, 90);

  sums.pitchingStrikeouts = 1500;  // the larger of the two counts
  sums.stolenBases = 400;
  ASSERT_TRUE(StoreSeasonRates(sums, leagueOne, row));
  EXPECT_EQ(row.EraStrikeouts, 150);
  EXPECT_EQ(row.EraStolenBases, 40);

  EraRecord untouched;
  untouched.EraHits = 7;
  EXPECT_FALSE(StoreSeasonRates(SeasonRateSums{}, leagueOne, untouched));
  EXPECT_EQ(untouched.EraHits, 7);
}

}  // namespace
}  // namespace bb
