/*
 * Checks how the players' sprites are captioned, placed and shown before a play, and how a replay
 * brings that look back. The caption, batter box and label width rules are tested alone, the rest
 * on a stage over a shared screen model. PrepareChalkboardSprites reads the icon mode and the item
 * boxes, so tests set these first; it changes both model and stage and records the first replay
 * frame. PrepareReplayScreen later restores the recorded look, and ApplyReplayFrame decides which
 * sprites show.
 */
#include "game/animation/sprite_dressing.h"

#include <gtest/gtest.h>

#include "game/animation/animation_script.h"
#include "game/animation/family_test_tools.h"
#include "game/animation/replay_dressing.h"

namespace bb::test {
namespace {

// The running rating is fixed at 4, which is why runners and batters are expected to carry the
// caption "4" throughout.
DressPlayer Player(const char* first, const char* last, const char* abbreviation, int range, int uniform) {
  DressPlayer p;
  p.present = true;
  p.first = first;
  p.last = last;
  p.abbreviation = abbreviation;
  p.range = range;
  p.running = 4;
  p.uniform = uniform;
  return p;
}

TEST(SpriteDressingTest, SmallIconCaptionsFollowTheItemsSwitchedOn) {
  struct Case {
    bool position, initials, rating, uniform, hide, reduced;
    int number;
    const char* caption;
  };
  // Position and initials are set off by dashes, while rating and uniform number run together: SS,
  // JS, 7 and 12 give "SS-JS-712". A uniform number of 100 is left out, so the same player then
  // ends in the bare 7.
  const Case cases[] = {
      {true, true, true, true, false, false, 12, "SS-JS-712"},
      {true, true, true, true, false, false, 100, "SS-JS-7"},
      {true, false, false, false, false, false, 12, "SS"},
      {false, true, false, false, false, false, 12, "JS"},
      {false, false, true, false, false, true, 12, "5"},    // three quarters of 7, rounded down
      {false, false, true, false, true, false, 12, "JS"},   // statistics hidden: the initials
      {true, false, true, false, true, false, 12, "SS-"},   // hidden with a caption already begun
      {false, false, false, true, false, false, 12, "12"},
      {false, false, false, false, false, false, 12, ""},
  };
  for (const Case& c : cases) {
    SpriteDressing d;
    d.itemPosition = c.position;
    d.itemInitials = c.initials;
    d.itemRating = c.rating;
    d.itemUniform = c.uniform;
    d.hideRealStats = c.hide;
    DressPlayer p = Player("Jay", "Smith", "SS", 7, c.number);
    p.reduced = c.reduced;
    std::string want = c.caption;
    // The case "SS-" marks where the hidden rating would have followed. The caption itself must
    // not end in that dash, so "SS" is what is compared.
    if (!want.empty() && want.back() == '-') want.pop_back();
    EXPECT_EQ(FielderIconCaption(d, p), want) << c.caption;
  }
  SpriteDressing d;
  EXPECT_EQ(RunnerIconCaption(d, Player("Al", "Bee", "", 0, 0)), "4");
  // With statistics hidden a runner's rating gives way to his initials, as a fielder's does.
  d.hideRealStats = true;
  EXPECT_EQ(RunnerIconCaption(d, Player("Al", "Bee", "", 0, 0)), "AB");
}

TEST(SpriteDressingTest, TheBatterStandsInTheBoxHisHandsCallFor) {
  EXPECT_EQ(BatterBoxFor('L', 'R'), 1);
  EXPECT_EQ(BatterBoxFor('L', 'L'), 1);
  EXPECT_EQ(BatterBoxFor('R', 'R'), 2);
  // A switch hitter takes the side opposite the pitcher's throwing hand: box 1, the left-handed
  // batter's, against a right-hander and box 2 against a left-hander.
  EXPECT_EQ(BatterBoxFor('S', 'R'), 1);
  EXPECT_EQ(BatterBoxFor('S', 'L'), 2);
  // Zero has a width of its own. From 1 to 4 the label grows by 660, or 220 a unit on average, and
  // carrying that back to 0 would give 660 rather than 1100.
  EXPECT_DOUBLE_EQ(PhotoNameLabelWidth(0), 1100);
  EXPECT_DOUBLE_EQ(PhotoNameLabelWidth(1), 880);
  EXPECT_DOUBLE_EQ(PhotoNameLabelWidth(4), 1540);
}

class DressedStageTest : public ::testing::Test, public FamilyStage {
 protected:
  // Switches all four caption items on and makes the nine fielders alike, so a test can look at
  // any one of them. The switch hitter against a left-handed pitcher puts the batter in box 2.
  SpriteDressing Dressing() {
    SpriteDressing d;
    d.itemPosition = d.itemInitials = d.itemRating = d.itemUniform = true;
    for (int i = 1; i <= 9; ++i) d.fielders[Ix(i)] = Player("Jay", "Smith", "SS", 7, 12);
    d.runners[1] = Player("Al", "Bee", "", 0, 0);
    d.batter = Player("Cy", "Dee", "", 0, 0);
    d.bats = 'S';
    d.pitcherThrows = 'L';
    return d;
  }
};

TEST_F(DressedStageTest, ModeZeroCaptionsTheLabelsPutsTheBallInTheHandAndRecordsTheFirstFrame) {
  PlayFacts f = FamilyFacts("S", 8, 8);
  // The hand that holds the ball comes from the play's facts, while the batter's box comes from
  // the dressing's pitcherThrows, which is 'L' here. The two differ on purpose in this test, so
  // each expectation below shows which input it follows.
  f.Throws = 'R';
  FieldStage s = Make(f);
  s.ChalkboardIconMode = 0;
  // The name labels get the boxes of the pictures they stand in for. This has to come before the
  // dressing, which works from the items as it finds them.
  for (int i = 1; i <= 9; ++i) m.Item("Dlab2", i).rect = m.Item("DlabPicture", i, ItemKind::Shape).rect;
  for (int b = 1; b <= 2; ++b) m.Item("BatterLabel2", b).rect = m.Item("BatterLabelPicture", b, ItemKind::Shape).rect;
  m.Item("RunnerLabel2", 1).rect = m.Item("RunnerLabelPicture", 1, ItemKind::Shape).rect;
  PrepareChalkboardSprites(s, m, Dressing());
  EXPECT_EQ(m.Item("Dlab2", 6).caption, "SS-JS-712");
  EXPECT_TRUE(m.Item("Dlab2", 6).visible);
  EXPECT_FALSE(m.Item("DlabPicture", 6, ItemKind::Shape).visible);
  EXPECT_EQ(m.Item("DlabShape", 6, ItemKind::Shape).shape, ShapeStyle::Circle);
  // A switch hitter facing a left-hander stands in box 2; box 1 is hidden.
  EXPECT_FALSE(m.Item("BatterLabel2", 1).visible);
  EXPECT_TRUE(m.Item("BatterLabel2", 2).visible);
  EXPECT_EQ(m.Item("BatterLabel2", 2).caption, "4");
  EXPECT_EQ(m.Item("RunnerLabel2", 1).caption, "4");
  // The ball at the left edge of a right-hander's marker, near its foot.
  const DisplayItem& marker = m.Item("DlabShape", 1, ItemKind::Shape);
  EXPECT_EQ(s.ball.left, marker.rect.left);
  EXPECT_DOUBLE_EQ(s.ball.top, marker.rect.top + 0.95 * marker.rect.height);
  ASSERT_EQ(s.replayFrames.size(), 1u);
  // Frames store positions as float and the stage as double, so the stage's value is narrowed
  // before comparing.
  EXPECT_FLOAT_EQ(s.replayFrames[0].ball.left, static_cast<float>(s.ball.left));
}

TEST_F(DressedStageTest, AnIntentionalWalkLeavesTheSpritesAsTheyWere) {
  FieldStage s = Make(FamilyFacts("IBB", 0, 0));
  m.Item("Dlab2", 6).caption = "before";
  const double ballLeft = s.ball.left;
  PrepareChalkboardSprites(s, m, Dressing());
  EXPECT_EQ(m.Item("Dlab2", 6).caption, "before");
  EXPECT_EQ(s.ball.left, ballLeft);
  EXPECT_TRUE(s.replayFrames.empty());
}

TEST_F(DressedStageTest, ABallStartingAtTheTopEdgeStaysWhereItWasInModeZero) {
  FieldStage s = Make(FamilyFacts("S", 8, 8));
  s.ChalkboardIconMode = 0;
  // A reference into the model, so the edits here and below are what PlaceBallInPitchersHand sees
  // on each call.
  DisplayItem& marker = m.Item("DlabShape", 1, ItemKind::Shape);
  marker.rect.top = -200;
  marker.rect.height = 200;  // 0.95 of the height puts the ball 10 twips from the top
  s.ball.left = 1234;
  // The ball's top would be -200 + 0.95 x 200 = -10, above the screen's edge. The call then
  // returns false and leaves the ball alone.
  EXPECT_FALSE(PlaceBallInPitchersHand(s, m, false));
  EXPECT_EQ(s.ball.left, 1234);
  // A left-hander with last-name labels holds it further in.
  marker.rect.top = 5000;
  s.facts.Throws = 'L';
  EXPECT_TRUE(PlaceBallInPitchersHand(s, m, true));
  // For a left-hander the ball's right edge, not its left, is set at 0.8 of the marker's width,
  // hence the ball's own width is taken off.
  EXPECT_DOUBLE_EQ(s.ball.left, marker.rect.left + 0.8 * marker.rect.width - s.ball.width);
}

TEST_F(DressedStageTest, PhotoModesShowEveryPhotoAndNoIconModeLeavesASpriteEmpty) {
  for (int mode : {1, 2, 3}) {
    FieldStage s = Make(FamilyFacts("S", 8, 8));
    s.ChalkboardIconMode = mode;
    for (int i = 1; i <= 9; ++i) {
      m.Item("FielderImage", i, ItemKind::Picture).rect = {0, 0, 600, 800};
      // The model outlives each pass of the loop, so photos shown by the mode before are hidden
      // again; otherwise mode 3 could pass on what mode 2 left.
      m.Item("FielderImage", i, ItemKind::Picture).visible = false;
      m.Item("Dlab2", i).rect = m.Item("DlabPicture", i, ItemKind::Shape).rect;
    }
    std::array<double, 10> left{}, top{};
    for (int i = 1; i <= 9; ++i) left[Ix(i)] = s.fielder[Ix(i)].left, top[Ix(i)] = s.fielder[Ix(i)].top;
    PrepareChalkboardSprites(s, m, Dressing());
    EXPECT_EQ(s.MarkerInsetLeft, 0) << mode;
    // Each sprite stays by its place on the field: under its photo at most.
    for (int i = 1; i <= 9; ++i) {
      EXPECT_NEAR(s.fielder[Ix(i)].left, left[Ix(i)], 800) << mode << " " << i;
      EXPECT_NEAR(s.fielder[Ix(i)].top, top[Ix(i)], 1000) << mode << " " << i;
    }
    for (int i = 1; i <= 9; ++i) {
      const bool photo = m.Item("FielderImage", i, ItemKind::Picture).visible;
      // Modes 2 and 3 show the photos; mode 1 must leave them hidden.
      EXPECT_EQ(photo, mode >= 2) << mode << " " << i;
      // Something of each fielder is always drawn.
      EXPECT_TRUE(photo || m.Item("Dlab2", i).visible || m.Item("DlabShape", i, ItemKind::Shape).visible) << mode;
    }
    if (mode == 3) {
      EXPECT_EQ(m.Item("Dlab2", 6).caption, "Smith 7");
      // Dressed again for the next play, every sprite stays where it is.
      std::array<double, 10> dressedLeft{}, dressedTop{};
      for (int i = 1; i <= 9; ++i) dressedLeft[Ix(i)] = s.fielder[Ix(i)].left, dressedTop[Ix(i)] = s.fielder[Ix(i)].top;
      // Dressing moves sprites to fit their photos, so a second call must not add the same shift
      // again. Exact equality catches a drift that would grow with each play.
      PrepareChalkboardSprites(s, m, Dressing());
      for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(s.fielder[Ix(i)].left, dressedLeft[Ix(i)]) << i;
        EXPECT_EQ(s.fielder[Ix(i)].top, dressedTop[Ix(i)]) << i;
      }
    }
    if (mode == 2) { EXPECT_GT(s.PhotoLift, 0); }
  }
}

}  // namespace
}  // namespace bb::test

namespace bb::test {
namespace {

// The replay dresses the screen as the play was dressed, whatever the redraw after
// the play left there, and clears the stage around the field.
TEST_F(DressedStageTest, TheReplayDressesTheSpritesAsRecordedAndClearsTheStageAroundTheField) {
  // PrepareReplayScreen is given just the model, so the play has to be recorded in the stage that
  // belongs to it. A separate local stage would leave the replay nothing to restore.
  FieldStage& s = StageOf(m);
  s = Make(FamilyFacts("S", 8, 8));
  s.ChalkboardIconMode = 0;
  for (int i = 1; i <= 9; ++i) m.Item("Dlab2", i).rect = m.Item("DlabPicture", i, ItemKind::Shape).rect;
  for (int b = 1; b <= 2; ++b) m.Item("BatterLabel2", b).rect = m.Item("BatterLabelPicture", b, ItemKind::Shape).rect;
  m.Item("RunnerLabel2", 1).rect = m.Item("RunnerLabelPicture", 1, ItemKind::Shape).rect;
  // The colours are set on fielder 1 alone but expected on fielder 6 below: the label's text
  // colour also becomes the marker's border, and the marker's back colour also fills the label.
  m.Item("Dlab2", 1).foreColor = 0x112233;
  m.Item("DlabShape", 1, ItemKind::Shape).backColor = 0x445566;
  PrepareChalkboardSprites(s, m, Dressing());
  // A copy, because the replay shifts the label itself and the shift is measured from this
  // position.
  const DisplayItem recordedRunner = m.Item("RunnerLabel2", 1);

  // The redraw after the play changed the screen.
  m.Item("Dlab2", 6).caption = "later";
  m.Item("Dlab2", 6).foreColor = 0;
  m.Item("DlabShape", 6, ItemKind::Shape).shape = ShapeStyle::Rectangle;
  m.Item("BatterLabel2", 2).caption = "Next";
  for (const char* name : {"PitcherStatusLabel", "ChanceGrid", "NewsLabel", "ScorePicture", "PbpPicture"}) m.Item(name).visible = true;

  PrepareReplayScreen(m, false);
  EXPECT_EQ(m.Item("Dlab2", 6).caption, "SS-JS-712");
  EXPECT_EQ(m.Item("Dlab2", 6).foreColor, 0x112233);
  EXPECT_EQ(m.Item("Dlab2", 6).backColor, 0x445566);
  EXPECT_EQ(m.Item("DlabShape", 6, ItemKind::Shape).backColor, 0x445566);
  EXPECT_EQ(m.Item("DlabShape", 6, ItemKind::Shape).borderColor, 0x112233);
  EXPECT_EQ(m.Item("DlabShape", 6, ItemKind::Shape).shape, ShapeStyle::Circle);
  // The batter's caption in the small-icon mode is his running rating.
  EXPECT_EQ(m.Item("BatterLabel2", 2).caption, "4");
  // The runner's name label stands 0.4 of its width to the right.
  EXPECT_EQ(m.Item("RunnerLabel2", 1).rect.left, recordedRunner.rect.left + static_cast<int>(0.4 * recordedRunner.rect.width));
  for (const char* name : {"PitcherStatusLabel", "ChanceGrid", "NewsLabel"}) EXPECT_FALSE(m.Item(name).visible) << name;
  EXPECT_FALSE(m.Item("BatterLabel2", 2).visible);  // the batter is shown by the frames
  EXPECT_TRUE(m.Item("ScorePicture").visible);
  EXPECT_TRUE(m.Item("PbpPicture").visible);
  // The flag decides whether the score and play-by-play pictures go as well; with false they
  // stayed visible above.
  PrepareReplayScreen(m, true);
  EXPECT_FALSE(m.Item("ScorePicture").visible);
  EXPECT_FALSE(m.Item("PbpPicture").visible);

  // Each frame shows a sprite's parts as they showed when recorded, or none of them.
  StageFrame frame = s.replayFrames.at(0);
  ApplyReplayFrame(m, frame);
  EXPECT_TRUE(m.Item("BatterLabel2", 2).visible);
  EXPECT_FALSE(m.Item("BatterLabel2", 1).visible);  // box 1 was not used
  EXPECT_TRUE(m.Item("Dlab2", 6).visible);
  EXPECT_FALSE(m.Item("DlabPicture", 6, ItemKind::Shape).visible);
  // The frame is a copy, so hiding the fielder here leaves the recorded frame as it was.
  frame.fielders[6].visible = false;
  ApplyReplayFrame(m, frame);
  EXPECT_FALSE(m.Item("Dlab2", 6).visible);
  EXPECT_FALSE(m.Item("DlabShape", 6, ItemKind::Shape).visible);
}

TEST_F(DressedStageTest, PhotoModesGiveTheReplayThePhotosOfThePlay) {
  FieldStage& s = StageOf(m);
  s = Make(FamilyFacts("S", 8, 8));
  s.ChalkboardIconMode = 2;
  // The pictures the screen loaded: a player's photo, and the generic batter.
  m.Item("FielderImage", 6, ItemKind::Picture).picture = PictureSource{PictureSource::Kind::File, "/photos/smith.jpg", "", false};
  m.Item("BatterImage", 2, ItemKind::Picture).picture = PictureSource{PictureSource::Kind::Generic, "", "batter", true};
  PrepareChalkboardSprites(s, m, Dressing());
  // Taken after the dressing, so the replay is held to what the play showed and not to what the
  // test loaded.
  const PictureSource fielder = m.Item("FielderImage", 6, ItemKind::Picture).picture;
  const PictureSource batter = m.Item("BatterImage", 2, ItemKind::Picture).picture;
  // Without this check an empty picture would match the emptied item below and the test would
  // prove nothing.
  ASSERT_NE(fielder.kind, PictureSource::Kind::None);
  // Both items are emptied so that the pictures can come back just from what was recorded.
  m.Item("FielderImage", 6, ItemKind::Picture).picture = PictureSource{};
  m.Item("BatterImage", 2, ItemKind::Picture).picture = PictureSource{};
  PrepareReplayScreen(m, false);
  EXPECT_EQ(m.Item("FielderImage", 6, ItemKind::Picture).picture, fielder);
  EXPECT_EQ(m.Item("BatterImage", 2, ItemKind::Picture).picture, batter);
  // No play recorded on a fresh screen: nothing to dress, the stage is still cleared.
  GameScreenModel fresh;
  fresh.Item("ChanceGrid").visible = true;
  PrepareReplayScreen(fresh, false);
  EXPECT_FALSE(fresh.Item("ChanceGrid").visible);
}

}  // namespace
}  // namespace bb::test
