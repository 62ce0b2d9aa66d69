/*
 * Checks where the game screen puts its boxes, labels, scoreboard and fielders. A case sets
 * preferences and game state, runs the sizing, placing or painting functions on a screen model,
 * then reads rectangles, captions, cells and visibility back by item name and index. Model,
 * settings and game state live on from call to call within one test, so what an earlier pass set
 * or hid still counts in the next. Items exist only once a layout call has made them, so the cases
 * that edit an item through Find run such a call first. Fielders are placed after the screen is
 * arranged, because their labels stand relative to the park picture.
 */
#include "game/screen/screen_layout.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "game/game_menus.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_settings.h"
#include "platform/numbers/numbers.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/catalog/default_park_layout.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

// Starts each test with the visitors (side 1) batting, the first batter and pitcher in, and a
// canvas of 15 twips to the pixel. Tests that need another half, display or canvas change these
// and call the layout functions again.
class ScreenLayoutTest : public ::testing::Test {
 protected:
  ScreenLayoutTest() {
    m.SetCanvas(19200, 12000);  // 1280 x 800 pixels
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.BatterIndex = 1;
    g.PitcherIndex = 1;
    p.catalog->ParkPhotoFile = "Camden.jpg";
    Pref(setting::ScoreboardSize, 2);
    Pref(setting::PlayCallBoxSize, 3);
    Pref(setting::LineupFontPoints, 10);
  }
  // The three setters narrow an int to the field's stored type, so a value outside it would wrap:
  // 256 would be stored as 0 in a U8 field.
  void Pref(U8Field f, int v) { p.settings->record.Set(f, static_cast<std::uint8_t>(v)); }
  void Pref(I16Field f, int v) { p.settings->record.Set(f, static_cast<std::int16_t>(v)); }
  void PrefAt(U8ArrayField f, std::size_t i, int v) { Set(p.settings->record, f, i, static_cast<std::uint8_t>(v)); }
  void Heading(TextArray f, std::size_t i, const std::string& h) { p.settings->record.Set(f, i, h); }
  // Looks an item up without creating it. A missing item fails the expectation but gives back a
  // blank one, so the test runs on instead of dereferencing null. The result refers to the model's
  // own item and shows later layout calls; a test that needs the earlier value copies it out.
  const DisplayItem& I(const std::string& name, int index = 0) {
    const DisplayItem* item = m.Find(name, index);
    EXPECT_NE(item, nullptr) << name << "(" << index << ")";
    static const DisplayItem kNone;
    return item != nullptr ? *item : kNone;
  }
  TwipRect Abs(const std::string& name, int index = 0) { return m.AbsoluteRect(I(name, index)); }
  // The order matters: arranging sizes the park picture, and the fielder, runner and batter labels
  // are then set against it. Arranging alone makes no DlabPicture items.
  void Arrange() {
    ArrangeGameScreen(p, m, measure);
    PositionFieldersOnField(p, m, measure);
  }

  // Must stay ahead of p and g: members are initialised in the order they are declared, and both
  // references are bound to parts of this fixture.
  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
  FixedPitchMeasure measure;
  GameScreenModel m;
};

// ---- Stat boxes.

TEST_F(ScreenLayoutTest, TheWidthBudgetSumsTheHeadingsAndIsAtLeastFifty) {
  struct Case {
    std::vector<std::string> batter, pitcher;
    int inset;
    int expected;
  };
  // Row one gives HR 3 and AVG 6, the 9 in its sum. Row four expects 93, which is 3 + 15 x 6 for
  // WHIP, so the four batter entries beside it must not raise the result. The last row is 6 + 15 x
  // 5 = 81.
  const Case cases[] = {
      {{"HR", "AVG"}, {"ERA"}, 1, 50},                      // few headings: 3 + 9 < 50
      {std::vector<std::string>(15, "avg"), {}, 1, 93},     // 3 + 15 x 6, compared upper-cased
      {std::vector<std::string>(15, " AVG "), {}, 0, 96},   // photo off: the sums start at 6
      {{"-", "---", "XYZ", ""}, std::vector<std::string>(15, "WHIP"), 1, 93},
      {std::vector<std::string>(15, "GIDP"), std::vector<std::string>(15, "K"), 0, 81},
  };
  for (const Case& c : cases) {
    // All 15 headings of both lists are written in every case, blank past the end of the case's
    // own list; otherwise headings of the case before would still be counted. The settings count
    // from 1, the vectors from 0.
    for (std::size_t i = 1; i <= 15; ++i) {
      Heading(setting::BatterStatColumns, i, i <= c.batter.size() ? c.batter[i - 1] : "");
      Heading(setting::PitcherStatColumns, i, i <= c.pitcher.size() ? c.pitcher[i - 1] : "");
    }
    PrefAt(setting::StatBoxInsetPhoto, 0, c.inset);
    SizeStatBoxes(p, m, measure);
    EXPECT_EQ(m.layout.StatColumnsWidth, c.expected) << c.expected;
  }
}

TEST_F(ScreenLayoutTest, BoxSizesForEitherDisplay) {
  Pref(setting::PlayCallBoxLayout, 0);
  SizeStatBoxes(p, m, measure);
  // Integer arithmetic that drops the fraction: 4915 x 19200 / 14400 = 6553.33, so 6553. The
  // height below is rounded instead: 1611.11 gives 1611.
  EXPECT_EQ(I("Picture1", 1).rect.width, 4915 * 19200 / 14400);
  EXPECT_EQ(I("Picture1", 2).rect.height, static_cast<int>(1450 * 12000.0 / 10800 + 0.5));

  Pref(setting::PlayCallBoxLayout, 1);
  Pref(setting::StatBoxSize, 0);
  PrefAt(setting::StatBoxInsetPhoto, 1, 0);
  // SizeStatBoxes is called here without ArrangeGameScreen, so the scale is set by hand.
  m.layout.PlayCallBoxScale = 1;
  for (std::size_t i = 1; i <= 12; ++i) Heading(setting::PitcherStatColumns, i, "K");
  SizeStatBoxes(p, m, measure);
  int twelve = I("Picture1", 1).rect.width;
  Heading(setting::PitcherStatColumns, 13, "BB");
  SizeStatBoxes(p, m, measure);
  int thirteen = I("Picture1", 1).rect.width;
  // The step comes with the thirteenth heading: 19200 x 0.03 x 0.9 is about 518 twips on top of
  // the 5098 that twelve headings get. Both widths were copied out as ints, since each sizing
  // overwrites the item.
  EXPECT_NEAR(thirteen - twelve, 19200 * 0.03 * 0.9, 1.0);  // 3 % of the window, by the size factor
  EXPECT_NEAR(twelve, 19200 * 0.295 * 0.9, 1.0);
  // 1280 x 800 is narrower than 1.7 : 1: 5 % of 1450 s taller.
  EXPECT_NEAR(I("Picture1", 1).rect.height, (1.1 + 0.05) * 1450 * 12000 / 10800.0, 1.0);
  // 28800 / 15000 is 1.92, above 1.7, so the extra 5 % no longer applies and the factor is 1.1
  // alone. The first canvas has 19200 / 12000 = 1.6.
  m.SetCanvas(28800, 15000);
  SizeStatBoxes(p, m, measure);
  EXPECT_NEAR(I("Picture1", 1).rect.height, 1.1 * 1450 * 15000 / 10800.0, 1.0);
}

TEST_F(ScreenLayoutTest, GridAndInsetPhotoWidths) {
  Pref(setting::PlayCallBoxLayout, 0);
  PrefAt(setting::StatBoxInsetPhoto, 0, 0);
  // The box is then 4915 x 150 / 14400 = 51 twips wide, too narrow for a centred grid to keep a
  // margin, yet the grid's left edge must still be 10.
  m.SetCanvas(150, 12000);  // a box only a few twips wide
  SizeStatBoxes(p, m, measure);
  EXPECT_EQ(I("Grid", 1).rect.left, 10);
  EXPECT_EQ(I("Grid", 2).rect.left, 10);
  m.SetCanvas(19200, 12000);
  SizeStatBoxes(p, m, measure);
  EXPECT_EQ(I("Grid", 1).rect.width, static_cast<int>(0.98 * I("Picture1", 1).rect.width + 0.5));
  EXPECT_EQ(I("Grid", 1).columnWidths, std::vector<int>{I("Grid", 1).rect.width});

  // With the photo on and a grid that leaves a wide photo, the photo drops to 60 %
  // of the box's height.
  PrefAt(setting::StatBoxInsetPhoto, 0, 1);
  // Sizing reads the width the grid had before the call, so setting it here steers how much room
  // is left for the photo.
  m.Find("Grid", 1)->rect.width = 100;
  SizeStatBoxes(p, m, measure);
  const DisplayItem& box = I("Picture1", 1);
  EXPECT_EQ(I("GridStatImage2024", 1).rect.width, static_cast<int>(0.6 * box.rect.height + 0.5));
  EXPECT_EQ(I("GridStatImage2024", 2).rect.width, I("GridStatImage2024", 1).rect.width);
  // The photo gets the box's width less 0.75 of the grid's: 6553 - 0.75 x 7404 = 1000. With a box
  // 1611 high that is above 0.6 x 1611 = 967 and is still kept, so 60 % is the width an overly
  // wide photo drops to, not the limit that triggers the drop.
  m.Find("Grid", 1)->rect.width = static_cast<int>((box.rect.width - 1000) / 0.75);  // leaves a photo 1000 wide
  SizeStatBoxes(p, m, measure);
  EXPECT_NEAR(I("GridStatImage2024", 1).rect.width, 1000, 1);
}

TEST_F(ScreenLayoutTest, AMinimisedWindowIsNeitherMaximisedNorSized) {
  // The height scale is 900 / 10800 = 0.083. Sizing must then return before it makes an item,
  // which is why Find is used directly below: I() would report the absent box as a failure.
  m.SetCanvas(19200, 900);  // s below 0.1
  SizeStatBoxes(p, m, measure);
  EXPECT_EQ(m.Find("Picture1", 1), nullptr);
  EXPECT_EQ(m.W(), 19200);
  EXPECT_EQ(m.H(), 900);
}

TEST_F(ScreenLayoutTest, StatBoxPlacesByTheTwoPreferences) {
  Pref(setting::PlayCallBoxLayout, 1);
  Arrange();
  struct Case {
    int pitcher, batter, callBoxSide;
  };
  const int W = m.W();
  const Case cases[] = {{2, 2, 0}, {0, 0, 0}, {1, 1, 0}, {3, 3, 1}, {3, 3, 0}, {2, 3, 0}};
  for (const Case& c : cases) {
    Pref(setting::PitcherStatBoxLocation, c.pitcher);
    Pref(setting::BatterStatBoxLocation, c.batter);
    Pref(setting::PlayCallBoxSide, c.callBoxSide);
    for (int batting = 1; batting <= 2; ++batting) {
      g.BattingSide = batting;
      g.FieldingSide = 3 - batting;
      // The {0, 0} case hides both boxes and the flag stays in the model, so it is set again
      // before each placing; the {1, 1} case after it expects both to be visible.
      m.Find("Picture1", 1)->visible = m.Find("Picture1", 2)->visible = true;
      PlaceStatBoxes(p, m, measure);
      const DisplayItem& bat = I("Picture1", batting);
      const DisplayItem& pit = I("Picture1", 3 - batting);
      SCOPED_TRACE(std::to_string(c.pitcher) + std::to_string(c.batter) + " batting " + std::to_string(batting));
      // Boxes are indexed by side, not by role. Box 1 stays on the left in both halves, so it is
      // the batter's box in one half and the pitcher's in the other.
      if (c.pitcher == 2 && c.batter == 2) {
        // The visitors' box always left, the home team's right: they swap each half.
        EXPECT_EQ(I("Picture1", 1).rect.left, 10);
        EXPECT_EQ(I("Picture1", 2).rect.left, W - I("Picture1", 2).rect.width - 10);
        EXPECT_EQ(bat.rect.top, 10);
      } else if (c.pitcher == 0) {
        EXPECT_FALSE(bat.visible);
        EXPECT_FALSE(pit.visible);
      } else if (c.pitcher == 1) {
        const DisplayItem& board = I("ScorePicture");
        EXPECT_EQ(pit.rect.top, board.rect.Bottom() + 20);
        EXPECT_EQ(bat.rect.left, pit.rect.left);
        EXPECT_EQ(bat.rect.top, pit.rect.Bottom() + 30);
        EXPECT_TRUE(bat.visible && pit.visible);
      } else if (c.pitcher == 3 && c.batter == 3) {
        // With the play-call box on the left (side 1) the stacked stat boxes go to the right edge,
        // otherwise to the left. They are built upwards: the batter's box ends 60 above the park
        // picture's height and the pitcher's ends 40 above that.
        int left = c.callBoxSide == 1 ? W - bat.rect.width - 10 : 10;
        EXPECT_EQ(bat.rect.left, left);
        EXPECT_EQ(pit.rect.left, left);
        EXPECT_EQ(pit.rect.Bottom() + 40, bat.rect.top);
        EXPECT_EQ(bat.rect.top, I("ParkImage").rect.height - bat.rect.height - 60);
      } else {
        EXPECT_EQ(pit.rect.top, 10);
        EXPECT_EQ(bat.rect.top, m.H() - bat.rect.height - 20);
        EXPECT_EQ(bat.rect.left, 10);
      }
    }
  }
}

// The on-deck hitter's name is read whole wherever the two stat boxes stand: a box
// over the on-deck circle puts the name beside it.
TEST_F(ScreenLayoutTest, TheOnDeckNameStandsClearOfTheStatBoxes) {
  Pref(setting::ShowOnDeckHitter, 1);
  for (int display : {0, 1})
    for (int corner : {1, 2, 3})
      for (int batting : {1, 2}) {
        Pref(setting::PlayCallBoxLayout, display);
        Pref(setting::PitcherStatBoxLocation, corner);
        Pref(setting::BatterStatBoxLocation, corner);
        g.BattingSide = batting;
        g.FieldingSide = 3 - batting;
        Arrange();
        DisplayBatterPanel(p, m);
        SCOPED_TRACE("display " + std::to_string(display) + " corner " + std::to_string(corner) + " batting " +
                     std::to_string(batting));
        // The on-deck labels follow the two batter labels, so side 1 uses index 3 and side 2 index
        // 4. The shape behind the name has the same index and must move along with it.
        const DisplayItem& onDeck = I("BatterLabel2", batting + 2);
        ASSERT_TRUE(m.Shown(onDeck));
        ASSERT_FALSE(onDeck.caption.empty());
        const TwipRect name = m.AbsoluteRect(onDeck);
        EXPECT_EQ(m.AbsoluteRect(I("BatterLabelShape", batting + 2)).left, name.left);
        for (int side : {1, 2}) {
          const DisplayItem& box = I("Picture1", side);
          if (!m.Shown(box)) continue;
          const TwipRect b = m.AbsoluteRect(box);
          // Two rectangles are apart when one ends at or before the point where the other starts,
          // across or down; edges that just touch count as apart. Absolute rectangles are needed
          // because an item's own rect is relative to its parent.
          const bool apart = name.Right() <= b.left || name.left >= b.Right() || name.Bottom() <= b.top || name.top >= b.Bottom();
          EXPECT_TRUE(apart) << "\"" << onDeck.caption << "\" under the box of side " << side;
        }
      }
}

// ---- Scoreboard.

TEST_F(ScreenLayoutTest, LineScoreCellsByInningAndSide) {
  Arrange();
  g.Inning = 4;
  g.BattingSide = 1;
  g.InningRuns[1][1] = 2;
  g.InningRuns[2][2] = 12;
  // A cell has room for one digit, so the 12 runs in the second are shown as a star. The 4th
  // inning stands in column 5 and the ninth inning of a block in column 11, because a column
  // without an inning comes before each of them.
  PaintGameScoreboard(p, m, measure);
  const auto& cells = I("ScoreGrid").cells;
  EXPECT_EQ(cells[0][0], "Inning:4");
  EXPECT_EQ(cells[1][1], "2");
  EXPECT_EQ(cells[2][2], "*");
  EXPECT_EQ(cells[1][5], "");  // the visitors' 4th: no runs yet
  EXPECT_EQ(cells[2][5], "");
  // Once the home team bats, the visitors' half is over and its empty cell becomes 0, while the
  // home team's own cell stays blank until it scores.
  g.BattingSide = 2;
  g.FieldingSide = 1;
  PaintGameScoreboard(p, m, measure);
  EXPECT_EQ(I("ScoreGrid").cells[1][5], "0");
  EXPECT_EQ(I("ScoreGrid").cells[2][5], "");

  struct Block {
    int inning, firstInning, firstHeading;
  };
  // Innings go in blocks of nine: inning 30 gives 9 x (29 / 9) + 1 = 28 as the first column, with
  // whole-number division. The heading drops tens, so 10 reads 0, 28 reads 8 and 37 reads 7; 46
  // reads 16, which is 46 - 30.
  for (Block b : {Block{11, 10, 0}, Block{30, 28, 8}, Block{45, 37, 7}, Block{50, 46, 16}}) {
    g.Inning = b.inning;
    PaintGameScoreboard(p, m, measure);
    EXPECT_EQ(I("ScoreGrid").cells[0][0], "Inning:" + std::to_string(b.inning));
    EXPECT_EQ(m.layout.ScoreboardColumnInning[1], b.firstInning);
    EXPECT_EQ(m.layout.ScoreboardColumnInning[11], b.firstInning + 8);
    EXPECT_EQ(I("ScoreGrid").cells[0][1], std::to_string(b.firstHeading)) << b.inning;
  }
  Pref(setting::ScoreboardSize, 1);
  g.Inning = 7;
  PaintGameScoreboard(p, m, measure);
  EXPECT_EQ(I("ScoreGrid").cells[0][0], "Inn: 7");
  EXPECT_EQ(I("ScoreGrid").columnWidths[1], 0);
}

TEST_F(ScreenLayoutTest, TeamNamesRecordsAndTotals) {
  TeamRecord& visitors = p.directory->TeamTable[1];
  TeamRecord& home = p.directory->TeamTable[2];
  visitors.TeamCity = "Boston";
  visitors.TeamNickname = "Sox";
  home.TeamCity = "Kansas City";
  home.TeamNickname = "KC";
  visitors.ReplayWins = 10;
  visitors.ReplayLosses = 4;
  home.ReplayWins = home.ReplayLosses = 0;
  Pref(setting::ScoreboardVisitorName, 1);
  Pref(setting::ScoreboardHomeName, 1);
  Pref(setting::ScoreboardTeamRecords, 1);
  g.RunsBySide[1] = 5;
  g.HitsBySide[1] = 12;
  g.LeftOnBase[2] = -3;
  Arrange();
  const auto& cells = I("ScoreGrid").cells;
  // A record is added only when there is one: 10-4 follows the visitors' name, while the home team
  // at 0-0 gets its name alone. In a playoff game the record is left out even though the
  // preference is still on.
  EXPECT_EQ(cells[1][0], "Sox 10-4");
  EXPECT_EQ(cells[2][0], "Kansas City");  // a two-letter nickname falls back to the city
  EXPECT_EQ(cells[1][13], " 5");
  EXPECT_EQ(cells[1][14], "12");
  // Totals are padded to a fixed width, and a negative count of runners left on base is shown as
  // 0. Only the text is limited; the game's own count keeps its -3.
  EXPECT_EQ(cells[2][16], "  0");
  EXPECT_EQ(g.LeftOnBase[2], -3);  // the screen writes nothing back
  g.PlayoffGameFlag = "Y";
  PaintGameScoreboard(p, m, measure);
  EXPECT_EQ(I("ScoreGrid").cells[1][0], "Sox");
}

TEST_F(ScreenLayoutTest, CountLightsAndAHiddenScoreboard) {
  Arrange();
  g.Balls = 4;
  g.Strikes = 1;
  g.Outs = 3;
  PaintGameScoreboard(p, m, measure);
  // Colours keep red in the lowest byte, so 0x0000FF is full red.
  const std::int32_t red = 0x0000FF;
  // Entry 0 is a filler, as the lights count from 1. Lights 1 to 3 are balls, 4 and 5 strikes, 6
  // and 7 outs; four balls or three outs light their whole group and must not spill into the next.
  const bool lit[] = {false, true, true, true, true, false, true, true};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(I("ScoreboardLight", i).backColor == red, lit[i]) << i;
  EXPECT_EQ(I("ScoreboardLight", 2).rect.left, I("ScoreboardLight", 1).rect.Right() + 25);
  EXPECT_EQ(I("ScoreboardLight", 1).rect.height, I("ScoreboardLight", 1).rect.width);
  EXPECT_TRUE(I("ScorePicture").visible);

  Pref(setting::ScoreboardSize, 0);
  PaintGameScoreboard(p, m, measure);
  EXPECT_FALSE(I("ScorePicture").visible);
  // Without a scoreboard to stand by, the pause button goes to the top, centred over the park
  // picture. The tolerance of 1 allows for halves lost to whole twips.
  const DisplayItem& pause = I("SpectatorPauseCommand");
  const DisplayItem& park = I("ParkImage");
  EXPECT_EQ(pause.rect.top, 20);
  EXPECT_NEAR(pause.rect.left + pause.rect.width / 2.0, park.rect.left + park.rect.width / 2.0, 1.0);
}

// ---- The two displays.

TEST_F(ScreenLayoutTest, ThreeQuarterDisplayOnTheLeftAndInAWideWindow) {
  Pref(setting::PlayCallBoxLayout, 0);
  Pref(setting::PlayCallBoxSide, 1);
  Arrange();
  const DisplayItem& park = I("ParkImage");
  EXPECT_EQ(park.rect.Right(), m.W());  // flush with the right edge
  EXPECT_EQ(park.rect.width, static_cast<int>(0.71 * 19200 + 0.5));
  EXPECT_EQ(I("TeamBox", 1).rect.left, 50);
  EXPECT_EQ(I("TeamBox", 2).rect.left, 50);
  EXPECT_EQ(I("PlayCallPicture").rect.left, 10);
  EXPECT_EQ(I("Picture1", 1).rect.Right(), m.W() - 40);
  // Copied as numbers before the canvas changes, because the items are rewritten by the next
  // Arrange.
  int pbpHeight = I("PbpPicture").rect.height;
  int callHeight = I("PlayCallPicture").rect.height;

  m.SetCanvas(28800, 14400);  // 2 : 1
  Arrange();
  // Rounding happens twice: 0.71 x 28800 = 20448 is made whole first, then 0.99 of it, 20243.52,
  // becomes 20244. Windows as wide as 2 : 1 get this 1 % cut; the 1.6 : 1 window above does not.
  EXPECT_EQ(I("ParkImage").rect.width, static_cast<int>(0.99 * static_cast<int>(0.71 * 28800 + 0.5) + 0.5));
  EXPECT_EQ(I("ParkImage").rect.height, static_cast<int>(0.99 * static_cast<int>(0.71 * 14400 + 0.5) + 0.5));
  EXPECT_EQ(I("PbpPicture").rect.height, static_cast<int>(0.99 * 2800 * 14400 / 10800.0 + 0.5));
  EXPECT_GT(pbpHeight, 0);
  EXPECT_GT(callHeight, 0);
}

TEST_F(ScreenLayoutTest, TallKeepsTheComputerCallCaptionAndWideShortensIt) {
  Pref(setting::PlayCallBoxLayout, 0);
  Arrange();
  EXPECT_EQ(I("CpuCommand").caption, "CPU");
  Pref(setting::PlayCallBoxLayout, 1);
  Pref(setting::FullScreenPlayCallBoxShape, 0);
  Arrange();
  EXPECT_EQ(I("CpuCommand").caption, "CPU");
  Pref(setting::FullScreenPlayCallBoxShape, 1);
  Arrange();
  EXPECT_EQ(I("CpuCommand").caption, "C");
  // Wide: two rows of four, the small buttons after the fourth.
  EXPECT_EQ(I("Command2", 5).rect.left, I("Command2", 1).rect.left);
  EXPECT_GT(I("Command2", 5).rect.top, I("Command2", 1).rect.top);
  EXPECT_EQ(I("BoxCommand").rect.left, I("Command2", 4).rect.Right() + 20);
  EXPECT_EQ(I("CpuCommand").rect.left, I("QuickPitchHitCommand").rect.Right());
}

TEST_F(ScreenLayoutTest, FullScreenBoxesScoreboardAndPlayByPlayLines) {
  Pref(setting::PlayCallBoxLayout, 1);
  Pref(setting::FullScreenPlayByPlayHeight, 0);
  p.catalog->ParkLayoutCount = 0;  // the built-in layout: play-by-play size 2, scoreboard at 31 %, 0 %
  Arrange();
  EXPECT_EQ(m.layout.PlayByPlayBoxLines, 4);  // 2 x 0 + 2 x 2 - 1 = 3, at least 4
  EXPECT_EQ(I("ScorePicture").rect.top, 0);
  const DisplayItem& call = I("PlayCallPicture");
  EXPECT_EQ(call.rect.top, m.H() - call.rect.height - 80);
  EXPECT_EQ(I("PbpPicture").rect.Bottom() + 40, call.rect.top);

  struct Scale {
    int size;
    double scale;
  };
  // The three sizes lie on 0.4 + 0.2 x size. Size 5 is still set when the display changes below,
  // so the scale of 1.0 there shows that the three-quarter display does not use the size.
  for (Scale s : {Scale{1, 0.6}, Scale{3, 1.0}, Scale{5, 1.4}}) {
    Pref(setting::PlayCallBoxSize, s.size);
    Arrange();
    EXPECT_DOUBLE_EQ(m.layout.PlayCallBoxScale, s.scale);
  }
  Pref(setting::PlayCallBoxLayout, 0);
  Arrange();
  EXPECT_DOUBLE_EQ(m.layout.PlayCallBoxScale, 1.0);
}

TEST_F(ScreenLayoutTest, WhichTeamBoxesShowInTheFullScreen) {
  Pref(setting::PlayCallBoxLayout, 1);
  struct Case {
    int display, battingSide;
    const char* kinds;  // the two sides' managers
    bool first, second;
  };
  // Display 0 shows neither box, 1 only the batting side's (none before a side bats), 2 both, and
  // 3 the sides whose manager kind is H. In the last row side 2 is shown although side 1 bats, so
  // display 3 does not go by who is batting.
  const Case cases[] = {{0, 1, "HH", false, false}, {1, 2, "HH", false, true}, {1, 0, "HH", false, false},
                        {2, 1, "CC", true, true},   {3, 1, "CC", false, false}, {3, 1, "CH", false, true}};
  for (const Case& c : cases) {
    Pref(setting::FullScreenLineupDisplay, c.display);
    g.BattingSide = c.battingSide;
    g.FieldingSide = c.battingSide == 0 ? 0 : 3 - c.battingSide;
    g.SideManagerKind[1] = std::string(1, c.kinds[0]);
    g.SideManagerKind[2] = std::string(1, c.kinds[1]);
    DisplayPlayCallBox(p, m, measure);
    EXPECT_EQ(I("TeamBox", 1).visible, c.first) << c.display << c.kinds;
    EXPECT_EQ(I("TeamBox", 2).visible, c.second) << c.display << c.kinds;
    EXPECT_EQ(g.BattingSide, c.battingSide);  // never stored
  }
  // A team box is never wider than half the room beside the scoreboard and logos.
  Pref(setting::LineupFontPoints, 20);
  Arrange();
  double room = (m.W() - I("ScorePicture").rect.width - 4.25 * I("TeamImage", 1).rect.width) / 2.0;
  EXPECT_LE(I("TeamBox", 1).rect.width, room + 1);
}

TEST_F(ScreenLayoutTest, APitcherBattingNoteIsPulledInsideTheRightEdge) {
  Pref(setting::PlayCallBoxLayout, 1);
  Arrange();
  DisplayItem& line = *m.Find("BatterLabel2011");
  // From this point a note 2000 wide would run past the window, so its left edge has to move back
  // to 19200 - 40 - 2000 = 17160. The place is worked out even though the note is hidden.
  line.rect.left = m.W() - 100;
  m.Find("PitcherBattingLabel")->rect.width = 2000;
  DisplayPlayCallBox(p, m, measure);
  EXPECT_EQ(I("PitcherBattingLabel").rect.Right(), m.W() - 40);
  EXPECT_FALSE(I("PitcherBattingLabel").visible);
}

TEST_F(ScreenLayoutTest, NothingMovesWhileZoomed) {
  Arrange();
  std::vector<std::pair<ItemId, TwipRect>> before;
  // Rectangles are copied with their ids, since PaintOrder hands out pointers to the live items.
  // The larger canvas set afterwards would move them if a single one of the five calls ignored the
  // zoom.
  for (const DisplayItem* item : m.PaintOrder()) before.emplace_back(item->id, item->rect);
  FieldScreenTables tables = g.screenField;
  g.ZoomMode = 9;
  m.SetCanvas(28800, 16200);
  ArrangeGameScreen(p, m, measure);
  PositionFieldersOnField(p, m, measure);
  PlaceStatBoxes(p, m, measure);
  PaintGameScoreboard(p, m, measure);
  for (const auto& [id, rect] : before) EXPECT_EQ(m.Find(id.name, id.index)->rect, rect) << id.name << id.index;
  EXPECT_EQ(g.screenField, tables);
}

TEST_F(ScreenLayoutTest, StatBoxesAlreadySizedAreLeftToTheirSize) {
  Pref(setting::PlayCallBoxLayout, 1);
  Arrange();
  // A height the sizing would not give, so it works as a marker. Arranging again must keep it,
  // whereas a direct call to SizeStatBoxes sizes the box afresh.
  m.Find("Picture1", 1)->rect.height = 500;
  ArrangeGameScreen(p, m, measure);
  EXPECT_EQ(I("Picture1", 1).rect.height, 500);
}

// ---- Fielders on the field.

class FieldersTest : public ScreenLayoutTest {
 protected:
  // The left fielder's label place for the alignment and batter given.
  TwipRect Fielder(int position) {
    // Places everyone again before reading, so each call reflects the alignment, outs and batter
    // set just before it. The rectangle is returned by value and can be compared with a later one.
    // It serves any position, not just the left fielder.
    PositionFieldersOnField(p, m, measure);
    return I("DlabPicture", position).rect;
  }
};

TEST_F(FieldersTest, ShiftsAddUpAndGrowInTheFullScreen) {
  f.Player(1, 1).Bats = 'R';
  f.Player(1, 1).BatterType = 2;  // dead pull
  f.Player(2, 1).Throws = 'R';
  g.Outs = 1;
  for (int display : {0, 1}) {
    Pref(setting::PlayCallBoxLayout, display);
    Arrange();
    double c = display == 1 ? 1.33 : 1;
    g.InfieldDefense = "HALFWAY";  // moves no outfielder
    g.OutfieldDefense = "NORMAL";
    // Batter 0 means nobody is up, which turns the shading off and gives a plain place to measure
    // from.
    g.BatterIndex = 0;
    TwipRect plain = Fielder(7);
    g.BatterIndex = 1;
    g.OutfieldDefense = "NO-DOUBLES";
    TwipRect shifted = Fielder(7);
    // The alignment and the batter's pull are added, not chosen between: 350 up and 150 + 100 to
    // the left. In the full screen both grow by 1.33, to 465.5 and 332.5, hence the tolerance of
    // 1.
    EXPECT_NEAR(shifted.top - plain.top, -350 * c, 1.0) << display;
    EXPECT_NEAR(shifted.left - plain.left, -(150 + 100) * c, 1.0) << display;
  }
}

TEST_F(FieldersTest, NormalInfieldRaisesEveryoneWithNoneOrTwoOut) {
  Arrange();
  g.InfieldDefense = "NORMAL";
  // One out is the baseline because the normal infield adds nothing then. With none or two out all
  // nine labels go 50 up the screen, which is a smaller top.
  g.Outs = 1;
  std::array<int, 10> oneOut{};
  for (int i = 1; i <= 9; ++i) oneOut[static_cast<std::size_t>(i)] = Fielder(i).top;
  for (int outs : {0, 2}) {
    g.Outs = outs;
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(Fielder(i).top, oneOut[static_cast<std::size_t>(i)] - 50) << i;
  }
}

TEST_F(FieldersTest, NoShadingWithoutBatterOrPitcherAndHandsStayThePickers) {
  Arrange();
  f.Player(1, 1).Bats = 'L';
  f.Player(1, 1).BatterType = 2;
  g.OutfieldDefense = "NORMAL";
  g.InfieldDefense = "HALFWAY";
  // Both splits are set to a value that is checked again at the end: placing the fielders needs
  // the players' hands but must not store what it works out in the game state.
  g.BatterSplit = 7;
  g.PitcherSplit = 7;
  TwipRect shaded = Fielder(4);
  g.PitcherIndex = 0;
  TwipRect none = Fielder(4);
  // For a left-handed dead-pull hitter the second baseman moves 1200 to the right and 100 down.
  // Taking the pitcher away is enough to drop the whole shading, though the batter is still there.
  EXPECT_EQ(shaded.left - none.left, 1200);
  EXPECT_EQ(shaded.top - none.top, 100);
  EXPECT_EQ(g.BatterSplit, 7);
  EXPECT_EQ(g.PitcherSplit, 7);
}

TEST_F(FieldersTest, HoldingTheRunnerPutsTheFirstBasemanAboveHim) {
  Arrange();
  g.InfieldDefense = "NORMAL";
  g.HoldRunnerState = RunnerHold::Holding;
  g.Runners.RunnerOnBase(1) = 3;
  TwipRect held = Fielder(3);
  const DisplayItem& runner = I("RunnerLabelPicture", 1);
  // The first baseman's place is taken from the runner's label, not from his own spot: one label
  // height and 20 more above it. Playing behind the runner gives him another place.
  EXPECT_EQ(held.top, runner.rect.top - runner.rect.height - 20);
  g.HoldRunnerState = RunnerHold::Behind;
  EXPECT_NE(Fielder(3).top, held.top);
}

TEST_F(FieldersTest, BaseSpotsStayForTheGameAndZonesFollowTheSpots) {
  Pref(setting::PlayCallBoxLayout, 0);
  Arrange();
  FieldScreenTables first = g.screenField;
  EXPECT_NE(first.SavedBaseScreenLeft[1], 0);
  // Base spots are worked out once and kept for the game, so the new canvas leaves them alone
  // while the fielder spots follow it. The zones are derived from those spots: 64 lies halfway
  // between spots 8 and 2, with a half rounded to the even number (1000.5 gives 1000).
  m.SetCanvas(28800, 16200);
  Arrange();
  const FieldScreenTables& t = g.screenField;
  EXPECT_EQ(t.BaseScreenLeft, first.BaseScreenLeft);
  EXPECT_EQ(t.BaseScreenTop, first.BaseScreenTop);
  EXPECT_NE(t.FielderSpotLeft[8], first.FielderSpotLeft[8]);
  EXPECT_EQ(t.FielderSpotTop[64], RoundHalfEven((t.FielderSpotTop[8] + t.FielderSpotTop[2]) / 2.0));
  EXPECT_EQ(t.FielderSpotLeft[64], I("RunnerLabelPicture", 2).rect.left);
  EXPECT_EQ(t.FielderSpotTop[70], t.FielderSpotTop[7] + 800);
  EXPECT_EQ(t.FielderSpotTop[30], t.FielderSpotTop[3] + 50);
  // A new game computes them afresh.
  InitGameSession(p);
  // The sides are set again because positioning computes no spots until a side bats. Starting the
  // session cleared the kept base spots, so this placing takes them from the larger canvas.
  g.BattingSide = 1;
  g.FieldingSide = 2;
  PositionFieldersOnField(p, m, measure);
  EXPECT_NE(g.screenField.BaseScreenLeft, first.BaseScreenLeft);
}

TEST_F(FieldersTest, BeforeASideBatsOnlyPhotosAndHidingAreDone) {
  m.SetCanvas(19200, 12000);
  ArrangeGameScreen(p, m, measure);
  // Set only after arranging, so the positioning call alone is seen. It must leave the screen
  // tables at their defaults and make no fielder labels, but still size the photos and hide the
  // runner labels.
  g.BattingSide = 0;
  PositionFieldersOnField(p, m, measure);
  EXPECT_EQ(g.screenField, FieldScreenTables{});
  EXPECT_EQ(m.Find("DlabPicture", 1), nullptr);
  EXPECT_GT(I("FielderImage", 1).rect.width, 0);
  EXPECT_FALSE(I("RunnerLabelPicture", 2).visible);
}

TEST_F(FieldersTest, RunnerLabelsStayInsideThePictureAndFenceMarkersAreSmall) {
  Pref(setting::ShowFenceDistances, 1);
  p.catalog->ParkPhotoFile = "Edge.jpg";
  ParkLayoutRecord edge = DefaultParkLayout();
  edge.LayoutPictureName = "Edge.jpg";
  // 100 and 0 put the runners at the right and left edge of the picture. The label at first is
  // pulled in by its own width, the hold label's width and 20, so both fit; the one at third stays
  // 30 inside.
  edge.RunnerLeft[1] = 100;
  edge.RunnerLeft[3] = 0;
  // The table counts from 1, so it has one slot more than its capacity and slot 0 stays blank. The
  // layout is found by its picture name, which must match the park photo set above.
  p.catalog->ParkLayoutTable.assign(kParkLayoutCapacity + 1, BlankParkLayout());
  p.catalog->ParkLayoutTable[1] = edge;
  p.catalog->ParkLayoutCount = 1;
  m.Item("WallMarkerLabel", 3).font.points = 12;
  Arrange();
  const DisplayItem& park = I("ParkImage");
  const DisplayItem& first = I("RunnerLabelPicture", 1);
  EXPECT_EQ(first.rect.left, park.rect.Right() - first.rect.width - I("HoldLabel").rect.width - 20);
  EXPECT_EQ(I("RunnerLabelPicture", 3).rect.left, park.rect.left + 30);
  EXPECT_EQ(g.screenField.ParkLayoutIndex, 1);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_LE(I("WallMarkerLabel", k).font.points, 8);
    EXPECT_TRUE(I("WallMarkerLabel", k).visible);
  }
  Pref(setting::ShowFenceDistances, 0);
  PositionFieldersOnField(p, m, measure);
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(I("WallMarkerLabel", k).visible);
}

// The drawn field and the built-in layout share their points: with normal
// alignment every label stands on its drawn spot (within 1 % of the picture).
TEST_F(FieldersTest, LabelsStandOnTheDrawnField) {
  g.InfieldDefense = "NORMAL";
  g.OutfieldDefense = "NORMAL";
  g.Outs = 1;
  // No batter and one out keep out the shading and the 50-twip raise, either of which would move
  // labels off their drawn spots.
  g.BatterIndex = 0;
  struct Size {
    int w, h, display;
  };
  for (Size s : {Size{19200, 12000, 0}, Size{19200, 12000, 1}, Size{28800, 16200, 0}, Size{28800, 16200, 1}}) {
    Pref(setting::PlayCallBoxLayout, s.display);
    m.SetCanvas(s.w, s.h);
    // Base spots are kept for the game, so without this the second and later sizes would put the
    // runner labels where the first size had them.
    g.screenField.ForgetBaseSpots();
    Arrange();
    const TwipRect park = I("ParkImage").rect;
    ASSERT_TRUE(I("FieldGrass").visible);
    double dx = 0.01 * park.width, dy = 0.01 * park.height;
    auto near = [&](const TwipRect& label, const TwipRect& spot) {
      // The gap is 0 when the two overlap in that direction and otherwise the distance between the
      // facing edges: a label ending at 480 and a spot starting at 500 are 20 apart. Both
      // directions have to be within 1 %.
      double gapX = std::max({0, spot.left - label.Right(), label.left - spot.Right()});
      double gapY = std::max({0, spot.top - label.Bottom(), label.top - spot.Bottom()});
      return gapX <= dx && gapY <= dy;
    };
    SCOPED_TRACE(std::to_string(s.w) + " display " + std::to_string(s.display));
    for (int i = 1; i <= 9; ++i) EXPECT_TRUE(near(I("DlabPicture", i).rect, I("FieldSpot", i).rect)) << i;
    for (int b = 1; b <= 3; ++b) EXPECT_TRUE(near(I("RunnerLabelPicture", b).rect, I("FieldBase", b).rect)) << b;
    for (int i = 1; i <= 2; ++i) EXPECT_TRUE(near(I("BatterLabelPicture", i).rect, I("FieldBatterBox", i).rect)) << i;
  }
}

// ---- Layout file, load and menus.

TEST_F(ScreenLayoutTest, TheWindowLoadSetsUpItsItemsAndMenus) {
  // A stored colour of -1 must come out as black on white.
  p.settings->record.Set(setting::PlayByPlayForeColor, -1);
  LoadGameScreen(p, m, measure);
  EXPECT_EQ(I("PBPLabel", 1).foreColor, 0);
  EXPECT_EQ(I("PBPLabel", 1).backColor, 0xFFFFFF);
  for (int i = 2; i <= 30; ++i) {
    const DisplayItem& above = I("PBPLabel", i - 1);
    // Each line starts 8 above the end of the one before, so the places form a chain: a change in
    // one label's height moves all the labels below it.
    EXPECT_EQ(I("PBPLabel", i).rect.top, above.rect.top + above.rect.height - 8) << i;
  }
  EXPECT_EQ(I("PBPLabel", 16).rect.height, I("PBPLabel", 15).rect.height + 25);
  EXPECT_FALSE(I("Picture1", 1).visible);
  // At load, items wait hidden or parked far off the left edge until the first arranging gives
  // them a place.
  EXPECT_EQ(I("Picture1", 2).rect.left, -9999);
  EXPECT_FALSE(I("ScorePicture").visible);
  EXPECT_EQ(I("MPlayer", 10).rect.left, -9999);
  // Each item is made as what it is drawn as.
  EXPECT_EQ(I("TeamBox", 2).kind, ItemKind::TextTable);
  EXPECT_EQ(I("Picture1", 1).kind, ItemKind::Shape);
  EXPECT_EQ(I("FielderImage", 9).kind, ItemKind::Picture);
  EXPECT_EQ(I("ScoreGrid").kind, ItemKind::TextTable);
  EXPECT_EQ(I("ScoreboardLight", 7).kind, ItemKind::Shape);

  MenuModel menus = BuildGameMenus(p);
  int items = 0;
  // Looks past the expected 31 up to index 40, so surplus items would be counted too. The items do
  // not simply follow the innings: number 9 is the end of the game and number 10 has no caption.
  for (int i = 1; i <= 40; ++i) items += menus.Find("QuickZoomInning", i) != nullptr ? 1 : 0;
  EXPECT_EQ(items, 31);
  EXPECT_EQ(menus.Find("QuickZoomInning", 9)->caption, "End of Game");
  EXPECT_EQ(menus.Find("QuickZoomInning", 10)->caption, "");
}

}  // namespace
}  // namespace bb::test
