/*
 * Checks the marker a play puts on the screen: its caption, its colours, where it stands and
 * whether the settings let it show. Play starts a play in the shared game state and sets placed
 * back to 0; Place then hands that flag over by reference, so the marker code can tell whether the
 * play already has its marker. Details of the play are filled in between the two calls. The
 * outcome is read back from the label and shape items of the screen model.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/game_fixture.h"
#include "game/cards/ball_marker.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

class BallMarkerTest : public ::testing::Test {
 protected:
  BallMarkerTest() {
    m.SetCanvas(14400, 10800);
    g.ZoomMode = 0;
    g.QuickPlayMode = 0;
    f.Bat(1, 3);
    DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Picture);
    park.rect = {0, 0, 10000, 10800};
    FieldScreenTables& t = g.screenField;
    for (int loc = 1; loc < 100; ++loc) {
      t.FielderSpotTop[static_cast<std::size_t>(loc)] = 5000;
      t.FielderSpotLeft[static_cast<std::size_t>(loc)] = 5000;
      // The fence bottom is at 2000 and the fielders stand at 5000 for each location, so a label
      // top under 2000 puts the marker above the fence.
      t.FenceBottomTop[static_cast<std::size_t>(loc)] = 2000;
      t.FenceTopTop[static_cast<std::size_t>(loc)] = 1800;
    }
    for (int b = 1; b <= 4; ++b) {
      // The bases stand 1000 apart: second base is at 3000 + 1000 * 2 = 5000, the centre the steal
      // test expects.
      t.BaseScreenLeft[static_cast<std::size_t>(b)] = 3000 + 1000 * b;
      t.BaseScreenTop[static_cast<std::size_t>(b)] = 6000;
    }
    m.Item("DlabShape", 1, ItemKind::Shape).rect = {4800, 6500, 400, 300};
    m.Item("DlabShape", 2, ItemKind::Shape).rect = {4800, 8500, 400, 300};
    // Entry 0 lets results show whatever their own entry says, so a test of a single entry has to
    // turn this one off first.
    Set(p.settings->record, setting::PostPlayOutcomeIcons, 0, 1);  // "ALL Play Results"
    p.directory->TeamTable[1].RoadForeColor = 0x112233;
    p.directory->TeamTable[1].RoadBackColor = 0x445566;
  }
  int Place(const std::string& word) { return PlaceBallMarker(p, m, word, placed); }
  const DisplayItem& Label() { return m.Item("BallMarkerLabel"); }
  const DisplayItem& Shape() { return m.Item("BallMarkerShape", 0, ItemKind::Shape); }
  void Play(const std::string& result) {
    f.NewPlay(result);
    placed = 0;
  }

  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
  GameScreenModel m{std::make_unique<FixedPitchMeasure>()};
  int placed = 0;
};

TEST_F(BallMarkerTest, HomeRunsShowTheirNumberAndADistanceOnlyOverTwoHundredFeetOutsideThePark) {
  BlockLine(f.Player(1, 3).SplitBattingLines, 2, 2).HomeRuns = 12;
  g.BallLocation = 8;
  struct Case {
    int feet;
    int insidePark;
    const char* caption;
  };
  // Exactly 200 feet prints no distance, so the limit itself does not count; 380 feet is long
  // enough but is dropped because the ball stayed inside the park.
  for (Case c : {Case{420, 0, "HR #12\r420 Ft"}, Case{200, 0, "HR #12"}, Case{380, 1, "HR #12"}}) {
    Play("HR");
    g.play.HomeRunDistance = c.feet;
    g.play.InsideParkHomeRun = c.insidePark;
    Place("HR");
    EXPECT_EQ(Label().caption, c.caption) << c.feet;
    EXPECT_TRUE(Label().visible);
    EXPECT_EQ(Label().foreColor, 0x112233);  // the visitors' road colours
    EXPECT_EQ(Shape().backColor, 0x445566);
    EXPECT_LT(Label().rect.top, 2000) << "above the fence";
  }
  // In a game of kind "E" the home run loses its number, though the batter's line still holds 12;
  // the distance stays.
  p.session.GameKind = "E";
  Play("HR");
  g.play.HomeRunDistance = 420;
  Place("HR");
  EXPECT_EQ(Label().caption, "HR\r420 Ft");
}

TEST_F(BallMarkerTest, AFilteredStrikeoutShowsNothingButCountsAsPlacedAndASecondCallDoesNothing) {
  Set(p.settings->record, setting::PostPlayOutcomeIcons, 0, 0);
  Play("K");
  EXPECT_EQ(Place("K"), 0);
  EXPECT_FALSE(Label().visible);
  // The hidden marker still settles the play, which is why switching the "Strikeouts" entry on
  // afterwards brings nothing up until Play resets the flag.
  EXPECT_EQ(placed, 1);
  Set(p.settings->record, setting::PostPlayOutcomeIcons, 5, 1);  // "Strikeouts"
  Place("K");
  EXPECT_FALSE(Label().visible) << "the play's marker is settled";
  Play("K");
  // The number in the caption comes from the pitcher's line on side 2, not from the batter who
  // struck out.
  BlockLine(f.Player(2, 1).SplitPitchingLines, 2, 3).Strikeouts = 7;
  Place("K");
  EXPECT_EQ(Label().caption, " K #7 ");
  EXPECT_TRUE(Label().visible);
}

TEST_F(BallMarkerTest, StealsStandByTheirBaseSafeWhiteOnGreenCaughtWhiteOnRed) {
  Set(p.settings->record, setting::PostPlayOutcomeIcons, 0, 0);
  Set(p.settings->record, setting::PostPlayOutcomeIcons, 6, 1);  // "Safe/Out"
  Play("STEAL");
  g.StealCalled = true;
  // The runner left first base and now stands on second, so the marker goes to second and its
  // number comes from batter 5.
  g.play.runners.PlayedRunnerBase = 1;
  f.PutRunner(2, 5);
  f.Player(1, 5).BattingExtrasByKind[1].StolenBases = 9;
  Place("SAFE");
  EXPECT_EQ(Label().caption, " SB #9 ");
  EXPECT_EQ(Shape().backColor, 0x008000);
  EXPECT_EQ(Label().foreColor, 0xFFFFFF);
  Play("STEAL");
  g.StealCalled = true;
  g.play.runners.PlayedRunnerBase = 1;
  Place("OUT");
  EXPECT_EQ(Trim(Label().caption), "CS");
  // Red sits in the low byte of a colour: 0x0000FF is red and 0x008000 is green.
  EXPECT_EQ(Shape().backColor, 0x0000FF);
  // Centred above second base.
  EXPECT_NEAR(Label().rect.left + Label().rect.width / 2, 5000, 200);
  EXPECT_LT(Label().rect.Bottom(), 6000);
}

TEST_F(BallMarkerTest, TheThirdOutHoldsTheScreenAndRainOrMiscellanyPutsNothingUp) {
  g.BallLocation = 6;
  Play("GB");
  g.Outs = 3;
  // With three outs the call returns a hold of 750; the other calls checked here, with fewer outs,
  // return 0.
  EXPECT_EQ(Place("GB"), 750);
  EXPECT_EQ(Label().caption, " GB ");
  Play("FO");
  g.Outs = 1;
  EXPECT_EQ(Place("MISC-THING"), 0);
  // Unlike a filtered strikeout, a result that has no marker leaves the flag at 0, so the play is
  // not settled.
  EXPECT_EQ(placed, 0);
  Play("GB");
  // A completed double play replaces the grounder's own caption: the same "GB" word now gives
  // "DP".
  g.play.grounder.DoublePlayCompleted = 1;
  Place("GB");
  EXPECT_EQ(Label().caption, " DP ");
  EXPECT_EQ(Shape().backColor, 0xFFFFFF);
}

TEST_F(BallMarkerTest, WalksAreHiddenByTheWalksEntryAndWildPitchesByTheBallStrikeEntry) {
  Set(p.settings->record, setting::PostPlayOutcomeIcons, 0, 0);
  Play("W");
  Place("W");
  EXPECT_FALSE(Label().visible);
  Set(p.settings->record, setting::PostPlayOutcomeIcons, 4, 1);  // "Walks"
  Play("W");
  Place("W");
  EXPECT_TRUE(Label().visible);
  // A count of zero is printed too, not left out.
  EXPECT_EQ(Label().caption, " BB #0 ");
  Play("WP");
  Place("WP");
  EXPECT_FALSE(Label().visible);
  Set(p.settings->record, setting::PostPlayOutcomeIcons, 7, 1);  // "Ball/Strike/PB/WP"
  Play("WP");
  Place("WP");
  EXPECT_TRUE(Label().visible);
}

}  // namespace
}  // namespace bb::test
