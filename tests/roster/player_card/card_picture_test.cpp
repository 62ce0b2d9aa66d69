// The card's picture (a photo file or a generic figure by position and hands), its
// heights and the third colour's line; and the author's projection adjustment.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "program/directory_state.h"
#include "records/manager_record.h"
#include "roster/player_card/photo_choice.h"
#include "roster/player_card/projection_adjust.h"
#include "roster/player_card/card_fixture.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Gives each test a photos folder of its own under the test program's root, holding one file whose
// name mixes upper and lower case. The base set-up runs first, because the folder is added beneath
// the root it provides.
class CardPictureTest : public test::CardFixture {
 protected:
  void SetUp() override {
    test::CardFixture::SetUp();
    folder = t.root() / "photos";
    fs::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before a test looks for it.
    std::ofstream(folder / "Kessler.JPG", std::ios::binary) << "\xFF\xD8\xFF\xE0 picture bytes";
  }
  fs::path folder;
};

// Trailing blanks in the stored name are ignored, and the path returned carries the spelling on
// disk: "kessler.jpg" comes back as "Kessler.JPG". A name with a separator, a name of dots and an
// empty name give no photo.
TEST_F(CardPictureTest, APhotoIsABareNameFoundInItsFolderWithoutRegardToCase) {
  struct Case {
    const char* name;
    bool found;
  };
  // This file really exists one level above the photos folder. Joined to the folder unchecked,
  // "../Outside.JPG" would reach it, so no photo there means the name itself was refused and not
  // that the file was missing.
  std::ofstream(t.root() / "Outside.JPG") << "\xFF\xD8 outside";
  for (const Case& c : {Case{"kessler.jpg", true}, Case{"Kessler.JPG   ", true}, Case{"Missing.JPG", false},
                        Case{"../Outside.JPG", false}, Case{"sub/Kessler.JPG", false}, Case{"sub\\Kessler.JPG", false},
                        Case{"..", false}, Case{"", false}}) {
    SCOPED_TRACE(c.name);
    Player().PhotoFile = c.name;
    const PlayerPicture picture = DisplayPlayerImage(Player(), folder, 0x123456);
    EXPECT_EQ(picture.photo.has_value(), c.found);
    if (c.found) { EXPECT_EQ(picture.photo->filename(), "Kessler.JPG"); }
    // The frame colour passes through unchanged, whether or not a photo was found.
    EXPECT_EQ(picture.frameColour, 0x123456);
  }
  // Nothing was made while looking.
  EXPECT_FALSE(fs::exists(folder / "Missing.JPG"));
  EXPECT_FALSE(fs::exists(folder / "sub"));
}

// Without games the figure is a batter and the flag for a left-hander comes from Bats; only 'L'
// sets it, so a switch hitter gets the right-handed one. With games pitched or fielded the flag
// comes from Throws. Pitching wins a tie: 40 pitched against 40 in right gives a pitcher, 30
// against 40 an outfielder.
TEST_F(CardPictureTest, TheFigureByPositionAndHands) {
  struct Case {
    const char* what;
    int pitched;
    int position;  // games at it: 40
    char bats, throws;
    GenericPictureChoice figure;
  };
  const std::vector<Case> cases{
      {"no games: the batter for his bats", 0, 0, 'L', 'R', {GenericRole::Batter, true}},
      {"a switch hitter: the right-handed batter", 0, 0, 'S', 'L', {GenericRole::Batter, false}},
      {"a right-handed batter", 0, 0, 'R', 'L', {GenericRole::Batter, false}},
      {"30 pitched, 40 in right: outfielder", 30, 9, 'R', 'L', {GenericRole::Outfielder, true}},
      {"40 pitched, 40 in right: pitcher", 40, 9, 'R', 'R', {GenericRole::Pitcher, false}},
      {"a left-handed pitcher", 10, 0, 'R', 'L', {GenericRole::Pitcher, true}},
      {"a left-handed catcher", 0, 2, 'R', 'L', {GenericRole::Catcher, true}},
      {"a catcher", 0, 2, 'L', 'R', {GenericRole::Catcher, false}},
      {"a first baseman", 0, 3, 'R', 'R', {GenericRole::FirstBaseman, false}},
      {"a second baseman", 0, 4, 'R', 'L', {GenericRole::Fielder, true}},
      {"a third baseman", 0, 5, 'R', 'R', {GenericRole::Fielder, false}},
      {"a shortstop", 0, 6, 'R', 'R', {GenericRole::Fielder, false}},
      {"a left fielder", 0, 7, 'L', 'L', {GenericRole::Outfielder, true}},
      {"a centre fielder", 0, 8, 'R', 'R', {GenericRole::Outfielder, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord r;
    r.Bats = c.bats;
    r.Throws = c.throws;
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(c.pitched);
    // Position 0 in a case means no games in the field, so nothing is entered for it.
    if (c.position > 0) GamesAt(r, c.position, 40);
    // Replay games count for nothing.
    r.PitchingTotals[1].GamesPitched = 200;
    EXPECT_EQ(GenericFigureOf(r), c.figure);
    r.PhotoFile = "Missing.JPG";
    // The named photo does not exist, so the picture falls back to a figure, which must be the one
    // GenericFigureOf chooses from the same record.
    EXPECT_EQ(DisplayPlayerImage(r, folder, 0).figure, c.figure);
  }
  // A tie between two field positions keeps the earlier.
  PlayerRecord r;
  // The higher position is entered first, so the answer 2 shows that the lower position number
  // decides a tie and not the order of entry.
  GamesAt(r, 4, 40);
  GamesAt(r, 2, 40);
  EXPECT_EQ(GenericFigurePosition(r), 2);
}

// The arguments of PhotoHeight are the width to fill and then the photo's own width and height:
// 100 × 420 / 300 = 140, and 100 × 300 / 400 = 75. A photo width of 0 can't be divided by, so it
// takes the figure's height of 150.
TEST_F(CardPictureTest, HeightsKeepThePhotosProportionAndShowFiguresOneAndAHalfHigh) {
  EXPECT_EQ(PhotoHeight(100, 300, 420), 140);
  EXPECT_EQ(PhotoHeight(100, 400, 300), 75);
  EXPECT_EQ(PhotoHeight(100, 0, 300), 150);  // no width: as a figure
  EXPECT_EQ(FigureHeight(100), 150);
  EXPECT_EQ(FrameHeight(100, 1.4), 140);
  // 90 × 1.25 is 112.5, and the half goes up to 113. Cutting off the fraction or rounding halves
  // to even would give 112.
  EXPECT_EQ(FrameHeight(90, 1.25), 113);
}

// A bad colour is treated in two ways. -5 and 16800001 are shown as 0 and also overwritten with 0
// in the manager table, while 16800000 is shown as 0 but stays stored. Teams 99 and 777 show 0
// whatever is stored, and no repair is made for them.
TEST_F(CardPictureTest, TheThirdColourWithItsRepairs) {
  // Held by reference, so that the loop stores into the live table and afterwards sees the repairs
  // DisplayThirdColor made there.
  auto& managers = p().directory->ManagerTable;
  struct Case {
    int team;
    std::int32_t stored, shown, kept;
  };
  for (const Case& c : {Case{kTeam, 0x00FF00, 0x00FF00, 0x00FF00}, Case{kTeam, -5, 0, 0}, Case{kTeam, 16800001, 0, 0},
                        Case{kTeam, 16800000, 0, 16800000}, Case{kTeam, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
                        Case{205, 0x0000FF, 0x0000FF, 0x0000FF}, Case{99, 0x00FF00, 0, 0x00FF00},
                        Case{777, 0x00FF00, 0, 0x00FF00}}) {
    SCOPED_TRACE(c.team);
    SCOPED_TRACE(c.stored);
    // A team number past the end of the table can't be stored or read back; for such a number only
    // the shown colour is checked.
    if (static_cast<std::size_t>(c.team) < managers.size()) managers[static_cast<std::size_t>(c.team)].ThirdColor = c.stored;
    EXPECT_EQ(DisplayThirdColor(p(), c.team), c.shown);
    if (static_cast<std::size_t>(c.team) < managers.size()){ 
      EXPECT_EQ(managers[static_cast<std::size_t>(c.team)].ThirdColor, c.kept); }
  }
}

// ---- The projection adjustment.

class ProjectionTest : public test::CardFixture {
 protected:
  // A right-handed batter of 600 at-bats in 150 games who also pitched a little.
  static PlayerRecord Batter() {
    PlayerRecord r;
    r.Bats = 'R';
    r.Throws = 'R';
    StatLine& b = r.CombinedBattingLine;
    b.AtBats = 600;
    b.BaseHits = 180;
    b.Doubles = 30;
    b.Triples = 5;
    b.HomeRuns = 5;
    b.BasesOnBalls = 50;
    b.Strikeouts = 100;
    b.RunsBattedIn = 80;
    b.IntentionalWalks = 4;
    b.HitByPitch = 10;
    b.SacrificeHits = 3;
    b.SacrificeFlies = 6;
    // With 600 at-bats this gives g = 600 / 151 = 3.97, which puts the batter in the highest band
    // of the platoon shares.
    r.BattingExtrasByKind[0].GamesPlayed = 150;
    r.BattingExtrasByKind[0].BatterRuns = 90;
    r.BattingExtrasByKind[0].StolenBases = 20;
    r.BattingExtrasByKind[0].LongestHitStreak = 17;
    FieldingLine& ss = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))];
    ss.GamesAtPosition = 148;
    ss.Putouts = 240;
    ss.Assists = 430;
    ss.FieldingErrors = 15;
    // The two split lines add up to the 4 intentional walks of the combined line. The adjustment
    // does not share these out again, so 1 and 3 must still be there afterwards.
    BlockLine(r.SplitBattingLines, 1, kRealKind).IntentionalWalks = 1;
    BlockLine(r.SplitBattingLines, 2, kRealKind).IntentionalWalks = 3;
    return r;
  }
  // The line against him has no at-bats, so any value a test reads there was worked out by the
  // adjustment from the batters faced.
  static PlayerRecord Pitcher(char throws) {
    PlayerRecord r;
    r.Bats = 'R';
    r.Throws = throws;
    PitchingTotalsLine& t = r.PitchingTotals[0];
    t.GamesPitched = 30;
    t.GamesStarted = 30;
    t.OutsPitched = 600;
    t.BattersFaced = 130;
    t.Wins = 12;
    t.Holds = 3;
    StatLine& a = r.CombinedPitchingLine;
    a.BaseHits = 20;
    a.BasesOnBalls = 8;
    a.HitByPitch = 1;
    a.SacrificeHits = 1;
    // One fewer than the games pitched, so that copying can be told from scaling. Raised by 50 %,
    // 29 games would become Int(43.5 + 0.5) = 44, while the 30 games pitched become 45.
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 1))].GamesAtPosition = 29;
    return r;
  }
};

// A count becomes Int(count × factor + 0.5), where the factor is 1 plus or minus percent / 100.
// The adjustment works in place, so the record is built afresh wherever a case must start from the
// plain batter.
TEST_F(ProjectionTest, RaiseAndLowerWithTheRoundingOfTheNote) {
  PlayerRecord r = Batter();
  ASSERT_EQ(AdjustProjection(r, 1, true), ProjectionOutcome::Adjusted);
  EXPECT_EQ(r.CombinedBattingLine.HomeRuns, 5);     // Int(5.05 + 0.5)
  EXPECT_EQ(r.CombinedBattingLine.AtBats, 606);
  EXPECT_EQ(r.CombinedBattingLine.Triples, 5);
  EXPECT_EQ(r.BattingExtrasByKind[0].LongestHitStreak, 17);  // not a scaled count

  r = Batter();
  ASSERT_EQ(AdjustProjection(r, 10, true), ProjectionOutcome::Adjusted);
  EXPECT_EQ(r.CombinedBattingLine.AtBats, 660);
  EXPECT_EQ(r.CombinedBattingLine.HomeRuns, 6);  // 5.5 + 0.5
  EXPECT_EQ(r.BattingExtrasByKind[0].BatterRuns, 99);
  ASSERT_EQ(AdjustProjection(r, 2, true), ProjectionOutcome::Adjusted);  // presses compound
  // The second press works on the 660 left by the first. A single raise of 12 % from 600 would
  // give 672 instead.
  EXPECT_EQ(r.CombinedBattingLine.AtBats, 673);                          // Int(660 × 1.02 + 0.5)

  r = Batter();
  // 99 is still accepted where 100 is refused. The factor 0.01 turns 600 at-bats into 6, and 5
  // home runs into Int(0.05 + 0.5) = 0.
  ASSERT_EQ(AdjustProjection(r, 99, false), ProjectionOutcome::Adjusted);
  EXPECT_EQ(r.CombinedBattingLine.AtBats, 6);
  EXPECT_EQ(r.CombinedBattingLine.HomeRuns, 0);
  // The number at the start of the text counts and whatever follows it is ignored; text without a
  // number reads as 0.
  EXPECT_EQ(ProjectionPercent("12.5x"), 12.5);
  EXPECT_EQ(ProjectionPercent("abc"), 0);
}

// Each case changes at most one field of the plain batter and picks a percentage that carries only
// the named count over its limit. At 6 %, 260 hits become 276, past 275, while the 660 trips to
// the plate reach only about 700 of 750. For innings, 1000 outs become 1060, or 353 innings, past
// 350.
TEST_F(ProjectionTest, EachRefusalLeavesTheWholeRecordAsItWas) {
  struct Case {
    const char* what;
    std::function<void(PlayerRecord&)> make;
    double percent;
    bool raise;
    ProjectionOutcome outcome;
  };
  const std::vector<Case> cases{
      {"lower by 100", [](PlayerRecord&) {}, 100, false, ProjectionOutcome::TooMuchReduction},
      {"600 + 50 + 10 raised 20 % passes 750", [](PlayerRecord&) {}, 20, true, ProjectionOutcome::InvalidAdjustment},
      {"hits past 275", [](PlayerRecord& r) { r.CombinedBattingLine.BaseHits = 260; }, 6, true,
       ProjectionOutcome::InvalidAdjustment},
      {"home runs past 75", [](PlayerRecord& r) { r.CombinedBattingLine.HomeRuns = 70; }, 8, true,
       ProjectionOutcome::InvalidAdjustment},
      {"innings past 350", [](PlayerRecord& r) { r.PitchingTotals[0].OutsPitched = 1000; }, 6, true,
       ProjectionOutcome::InvalidAdjustment},
      {"batters faced past 1500", [](PlayerRecord& r) { r.PitchingTotals[0].BattersFaced = 1400; }, 8, true,
       ProjectionOutcome::InvalidAdjustment},
      {"games at a position past 200",
       [](PlayerRecord& r) { r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].GamesAtPosition = 190; },
       6, true, ProjectionOutcome::InvalidAdjustment},
      {"errors at a position past 200",
       [](PlayerRecord& r) { r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 7))].FieldingErrors = 190; },
       6, true, ProjectionOutcome::InvalidAdjustment},
      {"stolen bases past a byte", [](PlayerRecord& r) { r.BattingExtrasByKind[0].StolenBases = 240; }, 10, true,
       ProjectionOutcome::InvalidAdjustment},
      {"games pitched past a byte", [](PlayerRecord& r) { r.PitchingTotals[0].GamesPitched = 250; }, 5, true,
       ProjectionOutcome::InvalidAdjustment},
      {"putouts past 16 bits", [](PlayerRecord& r) {
         // Raised by 5 %, this is 33600, more than the 32767 a signed 16-bit field can hold.
         r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 3))].Putouts = 32000; }, 5, true,
       ProjectionOutcome::InvalidAdjustment},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord r = Batter();
    c.make(r);
    // The encoded form covers the record as a whole, so a count scaled before a later check failed
    // would show up here, even one the case does not name.
    const Bytes before = EncodePlayerRecord(r);
    EXPECT_EQ(AdjustProjection(r, c.percent, c.raise), c.outcome);
    EXPECT_EQ(EncodePlayerRecord(r), before);
  }
  // The click tells the person and changes nothing.
  Player() = Batter();
  const Bytes before = EncodePlayerRecord(Player());
  // The expected text is registered before the click that brings it up. The click takes the
  // percentage as typed text.
  t.prompts().ExpectMessage("To much reduction!");
  EXPECT_FALSE(ProjectionAdjustmentClicked(p(), 1, 1, "100", false));
  t.prompts().ExpectMessage("Invalid Adjustment!");
  EXPECT_FALSE(ProjectionAdjustmentClicked(p(), 1, 1, "20", true));
  EXPECT_EQ(EncodePlayerRecord(Player()), before);
  // The same record that was refused twice now takes 10 % and reaches 660 at-bats, so no part of
  // the refused raises was left in it.
  EXPECT_TRUE(ProjectionAdjustmentClicked(p(), 1, 1, "10", true));
  EXPECT_EQ(Player().CombinedBattingLine.AtBats, 660);
}

// The field s is the share of at-bats that falls to left-handed opponents and h the share of hits.
// For batters there are three bands of g: below 3, from 3 and below 3.5, and 3.5 upward. They do
// not rise evenly: a right-hander has 0.32, 0.31 and 0.315. A hand other than L or R has the same
// shares in every case tried.
TEST_F(ProjectionTest, SharesForEveryHandAndTheSplitLines) {
  struct Case {
    char hand;
    int atBats, games;
    double s, h;
  };
  // Batting: g = at-bats / (games + 1).
  for (const Case& c : {Case{'R', 600, 150, 0.315, 0.328}, Case{'R', 300, 100, 0.32, 0.338},  // g 2.97: below 3
                        Case{'R', 400, 120, 0.31, 0.323}, Case{'L', 600, 150, 0.245, 0.232},
                        Case{'L', 200, 100, 0.23, 0.212}, Case{'L', 400, 120, 0.24, 0.227}, Case{'S', 600, 150, 0.26, 0.264},
                        Case{' ', 100, 100, 0.26, 0.264}}) {
    SCOPED_TRACE(std::string(1, c.hand) + " " + std::to_string(c.atBats));
    const PlatoonShares s = BattingShares(c.hand, c.atBats, c.games);
    EXPECT_NEAR(s.s, c.s, 1e-12);
    EXPECT_NEAR(s.h, c.h, 1e-12);
  }
  // A g of exactly 3.5 takes the higher shares.
  EXPECT_NEAR(BattingShares('R', 350, 99).s, 0.315, 1e-12);
  // Pitching: the left-hander's share just below 0.28, the right-hander's just below 0.45.
  const PlatoonShares left = PitchingShares('L', {});
  const PlatoonShares right = PitchingShares('R', {});
  // The small distance below the round figure matters because the share is cut to a whole number:
  // 100 at-bats split 27 to 73, where a full 0.28 could give 28 to 72.
  EXPECT_LT(left.s, 0.28);
  EXPECT_EQ(static_cast<int>(100 * left.s), 27);
  EXPECT_NEAR(left.h, 0.255, 1e-12);
  EXPECT_EQ(static_cast<int>(100 * right.s), 44);
  EXPECT_NEAR(right.h, 0.46, 1e-12);
  // For a hand other than L or R, s is fixed at 0.3 and h is taken from the batting shares passed
  // in, so the 0.26 given here is not used.
  const PlatoonShares other = PitchingShares('S', {0.26, 0.264});
  EXPECT_EQ(other.s, 0.3);
  EXPECT_EQ(other.h, 0.264);

  // The right-handed batter of 600 at-bats in 150 games: 189 against left-handers.
  PlayerRecord r = Batter();
  // An adjustment by 0 % leaves the totals as they are but still works out the derived lines, so
  // the splits can be checked against round numbers.
  ASSERT_EQ(AdjustProjection(r, 0, true), ProjectionOutcome::Adjusted);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats, 189);
  // The line against right-handers gets the remainder and not a rounded share of its own, so the
  // two lines add up to the total: 600 − 189 = 411, and 180 − 59 = 121 hits.
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats, 411);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).BaseHits, 59);  // Int(180 × 0.328)
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kRealKind).BaseHits, 121);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).IntentionalWalks, 1);  // left as it was
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kRealKind).IntentionalWalks, 3);

  // Pitchers of 100 at-bats against: 27 and 73 for a left-hander, 44 and 56 for a right-hander.
  for (const auto& [throws, vsLeft] : std::vector<std::pair<char, int>>{{'L', 27}, {'R', 44}}) {
    PlayerRecord pitcher = Pitcher(throws);
    ASSERT_EQ(AdjustProjection(pitcher, 0, true), ProjectionOutcome::Adjusted);
    EXPECT_EQ(pitcher.CombinedPitchingLine.AtBats, 120);  // 130 − 1 − 0 − 1 − 8
    // Built afresh, because the first adjustment has already changed the record. 110 batters faced
    // less 1, 0, 1 and 8 leave the 100 at-bats that make the shares readable as whole numbers.
    pitcher = Pitcher(throws);
    pitcher.PitchingTotals[0].BattersFaced = 110;
    ASSERT_EQ(AdjustProjection(pitcher, 0, true), ProjectionOutcome::Adjusted);
    ASSERT_EQ(pitcher.CombinedPitchingLine.AtBats, 100);
    EXPECT_EQ(BlockLine(pitcher.SplitPitchingLines, 1, kRealKind).AtBats, vsLeft);
    EXPECT_EQ(BlockLine(pitcher.SplitPitchingLines, 2, kRealKind).AtBats, 100 - vsLeft);
  }
}

TEST_F(ProjectionTest, APitcherWithoutBattersFacedGetsThemFromHisInnings) {
  PlayerRecord r = Pitcher('R');
  r.PitchingTotals[0].BattersFaced = 0;
  ASSERT_EQ(AdjustProjection(r, 0, true), ProjectionOutcome::Adjusted);
  // 200 innings × 2.7 + 20 + 8 + 1 + 1 = 570
  EXPECT_EQ(r.PitchingTotals[0].BattersFaced, 570);
  // The 570 batters less 8 walks, 1 hit batsman and 1 sacrifice; the hits stay in, since they are
  // at-bats.
  EXPECT_EQ(r.CombinedPitchingLine.AtBats, 560);
  // The pitcher's games in the field become his games pitched; holds are not scaled.
  EXPECT_EQ(r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 1))].GamesAtPosition, 30);
  r = Pitcher('R');
  ASSERT_EQ(AdjustProjection(r, 50, true), ProjectionOutcome::Adjusted);
  // Scaled by half, 3 holds would have become 5.
  EXPECT_EQ(r.PitchingTotals[0].Holds, 3);
  EXPECT_EQ(r.PitchingTotals[0].GamesPitched, 45);
  EXPECT_EQ(r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 1))].GamesAtPosition, 45);
  // No outs but a hit and a walk: two batters faced, one at-bat.
  r = PlayerRecord{};
  // With no outs the innings add nothing, so the batters faced are just 1 hit + 1 walk = 2. Taking
  // off the walk leaves 1 at-bat.
  r.CombinedPitchingLine.BaseHits = 1;
  r.CombinedPitchingLine.BasesOnBalls = 1;
  ASSERT_EQ(AdjustProjection(r, 0, true), ProjectionOutcome::Adjusted);
  EXPECT_EQ(r.PitchingTotals[0].BattersFaced, 2);
  EXPECT_EQ(r.CombinedPitchingLine.AtBats, 1);
  // Nobody who pitched: no batters faced and no at-bats against.
  r = PlayerRecord{};
  ASSERT_EQ(AdjustProjection(r, 0, true), ProjectionOutcome::Adjusted);
  EXPECT_EQ(r.CombinedPitchingLine.AtBats, 0);
}

// The first flag stands for the author's tools, the second for the roster window. The tools are
// looked at first: without them the answer is a silent no, and only a caller who has them but
// comes from elsewhere gets the message.
TEST_F(ProjectionTest, TheFrameOpensOnlyFromTheRosterWindowWithTheAuthorsTools) {
  EXPECT_FALSE(ProjectionFrameAllowed(p(), false, true));
  EXPECT_FALSE(ProjectionFrameAllowed(p(), false, false));  // nothing told
  EXPECT_TRUE(ProjectionFrameAllowed(p(), true, true));
  t.prompts().ExpectMessage("Changes may only be made through the roster form.");
  EXPECT_FALSE(ProjectionFrameAllowed(p(), true, false));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
