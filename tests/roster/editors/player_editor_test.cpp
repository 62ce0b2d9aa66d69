/*
 * Checks the rules behind the player editor without opening a window: the suggested clutch rating,
 * the repair of stored values before display, the conversion of typed text into stored fields, the
 * photo names and the captions. The clutch tests go from the single steps, ratio to rating and
 * then the effect of saves, to the whole suggestion computed from a record. The conversions return
 * an empty optional where the typed text is refused.
 */
#include "roster/editors/player_editor.h"

#include <gtest/gtest.h>

#include "records/player/player_record.h"

namespace bb {
namespace {

// Returns a reference into the record, so writing through it changes the player. Split 1 holds the
// line against left-handers and split 2 the one against right-handers.
StatLine& RealLine(PlayerRecord& r, int split) {
  return r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, kRealKind))];
}

// A pitcher with a 3.00 real ERA over 30 innings whose real lines (100 at bats, 25
// hits, 10 walks) make a runs-to-ERA ratio of about 1.196.
PlayerRecord Pitcher() {
  PlayerRecord r;
  // Kinds count from 1 while the array counts from 0, hence the subtraction. 90 outs are 30
  // innings, and 10 earned runs times 9 over 30 give the ERA of 3.00.
  auto& real = r.PitchingTotals[kRealKind - 1];
  real.GamesPitched = 12;
  real.EarnedRuns = 10;
  real.OutsPitched = 90;
  StatLine& left = RealLine(r, 1);
  left.AtBats = 60, left.BaseHits = 15, left.Doubles = 3, left.Triples = 1, left.HomeRuns = 2;
  left.BasesOnBalls = 6, left.HitByPitch = 1, left.SacrificeHits = 1;
  StatLine& right = RealLine(r, 2);
  right.AtBats = 40, right.BaseHits = 10, right.Doubles = 2, right.BasesOnBalls = 4, right.SacrificeFlies = 1;
  return r;
}

// A ratio on a bound belongs to the higher rating, except at the top: 1.25 still gives 9 and only
// more than that gives 10. Rating 5 covers the wider band from 0.95 up to 1.05, and anything below
// 0.01, negatives included, gives 0.
TEST(PlayerEditorClutch, RatioBoundsGiveTheirRatings) {
  const struct {
    double q;
    int rating;
  } cases[] = {{1.2501, 10}, {1.25, 9},  {1.20, 9},   {1.1999, 8}, {1.15, 8}, {1.10, 7}, {1.05, 6},
               {1.0499, 5},  {0.95, 5},  {0.9499, 4}, {0.90, 4},   {0.85, 3}, {0.80, 2}, {0.7999, 1},
               {0.01, 1},    {0.0099, 0}, {0.0, 0},   {-1.0, 0}};
  for (const auto& c : cases) EXPECT_EQ(ClutchRatingForRatio(c.q), c.rating) << c.q;
}

// Below seven the number of saves sets the rating outright: 41 or more give 7, 31 to 40 give 6, 21
// to 30 give 5. It replaces the suggestion instead of taking the larger one, so a 6 with 30 saves
// becomes 5. At 20 saves the suggestion stays, and 7 or more is left alone.
TEST(PlayerEditorClutch, SavesRaiseOnlyRatingsBelowSeven) {
  const struct {
    int suggestion, saves, expected;
  } cases[] = {{3, 45, 7}, {6, 41, 7}, {2, 40, 6}, {6, 31, 6}, {6, 30, 5}, {6, 25, 5},
               {4, 21, 5}, {4, 20, 4}, {8, 35, 8}, {7, 41, 7}, {0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ClutchAfterSaves(c.suggestion, c.saves), c.expected) << c.suggestion << " " << c.saves;
}

TEST(PlayerEditorClutch, SuggestionFromTheRealLinesOfBothHands) {
  PlayerRecord r = Pitcher();
  // The ratio of about 1.196 lies between 1.15 and 1.20, which is rating 8.
  EXPECT_EQ(SuggestedClutchRating(r), 8);
  // Replay and game lines do not count.
  for (int kind : {kReplayKind, kGameKind}) {
    // The numbers are far too large to leave the rating at 8 if these kinds were counted.
    r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(1, kind))].BaseHits = 300;
    r.PitchingTotals[static_cast<std::size_t>(kind - 1)].EarnedRuns = 200;
  }
  EXPECT_EQ(SuggestedClutchRating(r), 8);
  // Dropping the lines against right-handers changes the result, so both hands count.
  PlayerRecord leftOnly = Pitcher();
  // The totals keep their 10 earned runs and 90 outs while the lines lose 40 at bats and 10 hits,
  // so the ratio shifts.
  RealLine(leftOnly, 2) = StatLine{};
  EXPECT_NE(SuggestedClutchRating(leftOnly), 8);
  // A lower ERA with the same lines pushes the ratio past 1.25.
  r.PitchingTotals[kRealKind - 1].EarnedRuns = 7;
  // Seven earned runs over 80 outs are an ERA of about 2.36, down from 3.00. The replay and game
  // figures changed above are still in this record and still must not matter.
  r.PitchingTotals[kRealKind - 1].OutsPitched = 80;
  EXPECT_EQ(SuggestedClutchRating(r), 10);
}

TEST(PlayerEditorClutch, NoEraSuggestsZeroUnlessSavesRaiseIt) {
  // Without outs there is no ERA to compute, and without earned runs the ERA is zero and cannot
  // divide the runs. Both cases give a suggestion of 0.
  PlayerRecord noOuts = Pitcher();
  noOuts.PitchingTotals[kRealKind - 1].OutsPitched = 0;
  PlayerRecord noRuns = Pitcher();
  noRuns.PitchingTotals[kRealKind - 1].EarnedRuns = 0;
  PlayerRecord nothing;  // no lines at all: no division by zero
  for (const PlayerRecord* r : {&noOuts, &noRuns, &nothing}) EXPECT_EQ(SuggestedClutchRating(*r), 0);
  // The save tiers are applied after the zero result, so 45 saves lift it to 7 and 25 saves to 5.
  noRuns.PitchingTotals[kRealKind - 1].Saves = 45;
  EXPECT_EQ(SuggestedClutchRating(noRuns), 7);
  noRuns.PitchingTotals[kRealKind - 1].Saves = 25;
  EXPECT_EQ(SuggestedClutchRating(noRuns), 5);
}

// The first argument is the suggestion and the second the stored rating; the caption shows the
// suggestion. Zero is a suggestion like the others and appears as "Clutch(0)", not as a missing
// value.
TEST(PlayerEditorClutch, LabelShowsADifferingSuggestion) {
  const ClutchLabelText same = ClutchLabelFor(4, 4);
  EXPECT_EQ(same.caption, "Clutch");
  EXPECT_FALSE(same.differs);
  const ClutchLabelText zero = ClutchLabelFor(0, 4);
  EXPECT_EQ(zero.caption, "Clutch(0)");
  EXPECT_TRUE(zero.differs);
  EXPECT_EQ(ClutchLabelFor(10, 3).caption, "Clutch(10)");
}

TEST(PlayerEditorDisplay, RepairsOutOfRangeRatings) {
  PlayerRecord r;
  // Each value here has no position in its list, so the editor could not show it. Those under the
  // range move to its lowest value, such as speed 0 to 50 and steal jump 99 to 100, and a hold
  // rating of 11 moves down to 10.
  r.FastballSpeed = 0;
  r.StealJumpRating = 99;
  r.GroundBallTendency = 5;
  r.PitcherType = 0;
  r.HoldRunnersRating = 11;
  RepairPlayerForEditor(r);
  EXPECT_EQ(r.FastballSpeed, 50);
  EXPECT_EQ(r.StealJumpRating, 100);
  EXPECT_EQ(r.GroundBallTendency, 100);
  EXPECT_EQ(r.PitcherType, 100);
  EXPECT_EQ(r.HoldRunnersRating, 10);

  // Values inside the ranges, several of them exactly on a bound, must pass through untouched. The
  // copy is taken before the repair so that there is something to compare with.
  PlayerRecord fine;
  fine.FastballSpeed = 50;
  fine.StealJumpRating = 104;
  fine.GroundBallTendency = 100;
  fine.PitcherType = 108;
  fine.HoldRunnersRating = 10;
  PlayerRecord kept = fine;
  RepairPlayerForEditor(fine);
  EXPECT_EQ(fine.FastballSpeed, kept.FastballSpeed);
  EXPECT_EQ(fine.StealJumpRating, kept.StealJumpRating);
  EXPECT_EQ(fine.GroundBallTendency, kept.GroundBallTendency);
  EXPECT_EQ(fine.PitcherType, kept.PitcherType);
  EXPECT_EQ(fine.HoldRunnersRating, kept.HoldRunnersRating);
}

TEST(PlayerEditorDisplay, ClearsInactivePeriodsWithoutAStopMonth) {
  PlayerRecord r;
  // Both sides of the valid months 1 to 12, plus the largest value a byte can hold. The stop month
  // alone decides whether a period is kept.
  const std::uint8_t stops[5] = {0, 1, 12, 13, 255};
  for (std::size_t k = 0; k < 5; ++k) {
    r.InactiveStartMonth[k] = 4;
    r.InactiveStartDay[k] = 9;
    r.InactiveStopMonth[k] = stops[k];
    r.InactiveStopDay[k] = 20;
  }
  RepairPlayerForEditor(r);
  const bool kept[5] = {false, true, true, false, false};
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    // A dropped period loses all four fields, including a start date and stop day that were valid
    // by themselves.
    EXPECT_EQ(r.InactiveStartMonth[k], kept[k] ? 4 : 0);
    EXPECT_EQ(r.InactiveStartDay[k], kept[k] ? 9 : 0);
    EXPECT_EQ(r.InactiveStopMonth[k], kept[k] ? stops[k] : 0);
    EXPECT_EQ(r.InactiveStopDay[k], kept[k] ? 20 : 0);
  }
}

TEST(PlayerEditorDisplay, PitcherControlsNeedRealGamesPitched) {
  PlayerRecord r;
  // Thirty replay games must not enable the controls, while a single real one does.
  r.PitchingTotals[kReplayKind - 1].GamesPitched = 30;
  EXPECT_FALSE(PitcherControlsEnabled(r));
  r.PitchingTotals[kRealKind - 1].GamesPitched = 1;
  EXPECT_TRUE(PitcherControlsEnabled(r));
}

// The short name is trimmed and compared without regard to letter case, and the whole word must
// match, so "Nonamer" is stored as typed. An empty box stays empty and does not take the last
// name.
TEST(PlayerEditorSave, ShortNameNonameTakesTheLastName) {
  const struct {
    const char *shortBox, *lastBox, *stored;
  } cases[] = {{"NONAME", "Smith ", "Smith"},  {" noName ", "Jones", "Jones"}, {"Nonamer", "Jones", "Nonamer"},
               {"  Babe ", "Ruth", "Babe"}, {"", "Ruth", ""}};
  for (const auto& c : cases) EXPECT_EQ(ShortNameToStore(c.shortBox, c.lastBox), c.stored) << c.shortBox;
}

// The text is trimmed first, then an apostrophe is added only at an end that lacks one. Inner
// apostrophes stay, as in O'Neil, and a blank box or a lone apostrophe becomes a bare pair.
TEST(PlayerEditorSave, NicknameIsWrappedInApostrophes) {
  const struct {
    const char *box, *stored;
  } cases[] = {{"Babe", "'Babe'"},       {"'Babe", "'Babe'"}, {"Babe'", "'Babe'"}, {"'Babe'", "'Babe'"},
               {"  The Kid  ", "'The Kid'"}, {"", "''"},      {"   ", "''"},       {"'", "''"},
               {"''", "''"},             {"O'Neil", "'O'Neil'"}};
  for (const auto& c : cases) EXPECT_EQ(NicknameToStore(c.box), c.stored) << c.box;
}

// 101 is the stored mark for no number, so a blank box writes it and the box shows it as blank
// again. Fractions round, 99.6 to 100, text without a number reads as 0, and numbers outside 0 to
// 255 give no value.
TEST(PlayerEditorSave, UniformBlankIsNoNumberAndTooLargeIsRefused) {
  const struct {
    const char* box;
    std::optional<std::uint8_t> stored;
  } cases[] = {{"", 101},   {"   ", 101}, {"7", 7},         {" 42 ", 42},          {"0", 0},
               {"255", 255}, {"99.6", 100}, {"256", std::nullopt}, {"-1", std::nullopt}, {"abc", 0}};
  for (const auto& c : cases) EXPECT_EQ(UniformToStore(c.box), c.stored) << c.box;
  EXPECT_EQ(UniformBoxText(101), "");
  EXPECT_EQ(UniformBoxText(0), "0");
  EXPECT_EQ(UniformBoxText(44), "44");
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

TEST(PlayerEditorSave, HeightAndWeightOnlyWithinTheirRanges) {
  const struct {
    const char* box;
    int high;
    std::optional<int> stored;
  } cases[] = {{"6", kMaxHeightFeet, 6},      {"9", kMaxHeightFeet, 9},     {"12", kMaxHeightFeet, std::nullopt},
               {"9.4", kMaxHeightFeet, std::nullopt}, {"-1", kMaxHeightFeet, std::nullopt}, {"0", kMaxHeightFeet, 0},
               {"11", kMaxHeightInches, 11}, {"12", kMaxHeightInches, std::nullopt}, {"5.6", kMaxHeightInches, 6},
               {"", kMaxWeight, 0},          {"abc", kMaxWeight, 0},       {"999", kMaxWeight, 999},
               {"1000", kMaxWeight, std::nullopt}, {"205 lbs", kMaxWeight, 205}};
  for (const auto& c : cases) EXPECT_EQ(BoxNumberWithin(c.box, 0, c.high), c.stored) << c.box << " " << c.high;
}

// Both ends of the 32-bit range are accepted and one step beyond either is refused rather than
// wrapped. The lowest value is written as a subtraction because 2147483648 does not fit an int
// literal.
TEST(PlayerEditorSave, SalaryBeyondThirtyTwoBitsIsRefused) {
  const struct {
    const char* box;
    std::optional<std::int32_t> stored;
  } cases[] = {{"", 0},
               {"750000", 750000},
               {"1234.6", 1235},
               {"2147483647", 2147483647},
               {"2147483648", std::nullopt},
               {"-2147483648", -2147483647 - 1},
               {"-2147483649", std::nullopt},
               {"99999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(SalaryToStore(c.box), c.stored) << c.box;
}

// The list accepts more than may be stored: a gif can be looked at but not saved. A very short
// name such as a.jpg is listed and not saved either, while x.jpeg, one character longer, is. Only
// the last ending counts, so ruth.jpg.txt is no picture.
TEST(PlayerEditorPhotos, ListedEndingsAgainstSavedEndings) {
  const struct {
    const char* name;
    bool listed;
    bool saved;
  } cases[] = {{"ruth.jpg", true, true},    {"RUTH.JPG", true, true},    {"ruth.jpeg", true, true},
               {"Ruth.JpEg", true, true},   {"ruth.bmp", true, true},    {"ruth.wmf", true, true},
               {"ruth.gif", true, false},   {"RUTH.GIF", true, false},   {"ruth.png", false, false},
               {"a.jpg", true, false},      {".jpg", false, false},      {"ruthjpg", false, false},
               {"x.jpeg", true, true},      {"ruth.jpg.txt", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(PhotoListed(c.name), c.listed) << c.name;
    EXPECT_EQ(PhotoToStore(c.name).has_value(), c.saved) << c.name;
    if (c.saved) {
      // The name comes back exactly as given, with its letter case kept.
      EXPECT_EQ(*PhotoToStore(c.name), c.name);
    }
  }
}

// These names have an accepted ending, so the refusal comes from the slash, backslash, colon or
// double dot. The double dot is refused even inside a plain name, as in ruth..jpg.
TEST(PlayerEditorPhotos, OnlyBareNamesAreStored) {
  for (const char* name : {"../ruth.jpg", "..\\ruth.jpg", "sub/ruth.jpg", "sub\\ruth.jpg", "/tmp/ruth.jpg",
                           "C:ruth.jpg", "ruth..jpg"})
    EXPECT_FALSE(PhotoToStore(name).has_value()) << name;
  EXPECT_FALSE(PhotoToStore("").has_value());
}

// Stored names may carry padding on either side. It is removed before the names are joined, which
// leaves a single space between them.
TEST(PlayerEditorCaptions, NamesAreTrimmed) {
  EXPECT_EQ(PlayerEditorCaption(" Babe  ", "Ruth   "), "Modify Babe Ruth");
  EXPECT_EQ(PhotoSearchCaption("Ruth   "), "Search the web for photos of Ruth");
  EXPECT_EQ(PhotoSearchText("Babe   ", " Ruth"), "Babe Ruth Baseball Images");
}

}  // namespace
}  // namespace bb
