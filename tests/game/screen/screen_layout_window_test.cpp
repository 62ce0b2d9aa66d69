// The laid-out game screen painted offscreen, one image per state, left in
// game_window_renders/ to be looked at.
#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/play_presentation.h"
#include "game/screen/screen_layout.h"
#include "platform/numbers/numbers.h"
#include "program/settings_state.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

// The folder hangs off the working directory, so the images land wherever the test is started.
// create_directories accepts a folder that already exists, and a later run then writes over images
// of the same name.
std::filesystem::path RenderFolder() {
  auto folder = std::filesystem::current_path() / "game_window_renders";
  std::filesystem::create_directories(folder);
  return folder;
}

// Handling one event can post another, as a resize leads to a layout and then a paint, so the
// queue is run several times before anything is measured.
void ProcessEvents() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

struct State {
  const char* name;
  int display;      // 0 "3/4 Screen", 1 "Full Screen"
  int shape;        // 0 "Tall", 1 "Wide"
  int callBoxSide;  // 0 right, 1 left
  int scoreboard;   // 0 none, 1 small, 2 large
};

// Fills a program with a game in the sixth inning, side 2 at bat with runners on first and third,
// so that scoreboard, field and boxes have something to show. No play is run; the tests change the
// display settings and arrange the window from this one situation.
class ScreenLayoutWindowTest : public ::testing::Test {
 protected:
  ScreenLayoutWindowTest() {
    p.catalog->ParkPhotoFile = "Camden.jpg";
    p.directory->TeamTable[1].TeamCity = "Boston";
    p.directory->TeamTable[2].TeamCity = "Chicago";
    p.directory->TeamTable[1].ReplayWins = 40;
    p.directory->TeamTable[1].ReplayLosses = 31;
    p.session.GameUnderway = "Y";
    g.Inning = 6;
    g.BattingSide = 2;
    g.FieldingSide = 1;
    g.BatterIndex = 3;
    g.PitcherIndex = 1;
    g.Balls = 2;
    g.Strikes = 1;
    g.Outs = 1;
    for (int i = 1; i <= 5; ++i) g.InningRuns[1][static_cast<std::size_t>(i)] = i % 3;
    for (int i = 1; i <= 5; ++i) g.InningRuns[2][static_cast<std::size_t>(i)] = i == 4 ? 3 : 0;
    g.RunsBySide = {0, 5, 3};
    g.HitsBySide = {0, 9, 7};
    g.Runners.RunnerOnBase(1) = 4;
    g.Runners.RunnerOnBase(3) = 6;
    Pref(setting::ScoreboardTeamRecords, 1);
    Pref(setting::ScoreboardLOB, 1);
    p.settings->record.Set(setting::ScoreboardForeColor, 0xFFFFFF);
    p.settings->record.Set(setting::ScoreboardBackColor, 0x202020);
    p.settings->record.Set(setting::PlayByPlayForeColor, 0x000000);
    p.settings->record.Set(setting::PlayByPlayBackColor, 0xFFFFFF);
    Pref(setting::PlayCallBoxSize, 3);
    Pref(setting::LineupFontPoints, 9);
    Pref(setting::FullScreenLineupDisplay, 2);
    Pref(setting::BatterStatBoxLocation, 2);
    Pref(setting::PitcherStatBoxLocation, 3);
    Pref(setting::ShowFenceDistances, 1);
    // The screen's tips have been seen in this edition.
    for (I16Field tip : {setting::OutcomeBoxTipEdition, setting::StatBoxTipEdition, setting::RightClickTipEdition})
      Pref(tip, p.session.EditionYear);
  }
  // Two overloads of one name: the field's type picks the byte or the 16-bit store, and the value
  // is narrowed to match. A value outside that width would be cut down silently.
  void Pref(U8Field f, int v) { p.settings->record.Set(f, static_cast<std::uint8_t>(v)); }
  void Pref(I16Field f, int v) { p.settings->record.Set(f, static_cast<std::int16_t>(v)); }

  // What the refresh shows once a game is under way, written here so the layout can
  // be looked at: the fielders' and runners' labels, the stat boxes and team boxes.
  void ShowGameUnderWay(GameScreenModel& m) {
    // Slot 0 is a blank so that the index is the position number itself, 1 for P up to 9 for RF,
    // matching the item indexes of the labels.
    static const char* const kPositions[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int i = 1; i <= 9; ++i) {
      // The results of Find are dereferenced unchecked here and below, so these items must already
      // be in the model. That is why this runs after ArrangeScreen.
      DisplayItem& box = *m.Find("DlabPicture", i);
      box.visible = true;
      box.filled = true;
      box.backColor = 0x000000;
      DisplayItem& dlab = *m.Find("Dlab", i);
      dlab.foreColor = 0xFFFFFF;
      m.SetCaption(dlab, kPositions[i]);
    }
    // These are the bases the constructor put runners on; a change there needs the same change
    // here. The captions are just distinct numbers, 7 at first and 21 at third.
    for (int base : {1, 3}) {
      DisplayItem& box = *m.Find("RunnerLabelPicture", base);
      box.visible = true;
      box.filled = true;
      box.backColor = 0x800000;
      DisplayItem& label = *m.Find("RunnerLabel", base);
      label.foreColor = 0xFFFFFF;
      m.SetCaption(label, std::to_string(base * 7));
    }
    DisplayItem& batter = *m.Find("BatterLabelPicture", 2);
    batter.visible = true;
    batter.filled = true;
    batter.backColor = 0x000080;
    DisplayItem& batterLabel = *m.Find("BatterLabel", 2);
    batterLabel.foreColor = 0xFFFFFF;
    m.SetCaption(batterLabel, "Osgood");
    for (int side = 1; side <= 2; ++side) {
      DisplayItem& team = *m.Find("TeamBox", side);
      team.backOpaque = true;
      team.backColor = 0xF0F0F0;
      team.borderWidth = 1;
      team.cells.clear();
      for (int i = 1; i <= 9; ++i) team.cells.push_back({std::to_string(i) + " " + (side == 1 ? kVisitorNames : kHomeNames)[i]});
      DisplayItem& box = *m.Find("Picture1", side);
      if (!FullScreen()) box.visible = true;
      m.SetCaption(*m.Find("PlayerFrame", side), side == 2 ? " Osgood 1B" : " Abbott P");
      m.Find("PlayerFrame", side)->foreColor = 0xFFFFFF;
      DisplayItem& grid = *m.Find("Grid", side);
      grid.cells = {{" AVG  AB   H  HR"}, {" .287 412 118  21"}, {" .301 140  42   7"}, {" 1-2"}};
      grid.foreColor = 0;
    }
  }
  // Reads the layout setting back instead of taking a parameter, so the PlayCallBoxLayout
  // preference must be set before ShowGameUnderWay asks.
  bool FullScreen() { return p.settings->record.Get(setting::PlayCallBoxLayout) == 1; }

  // The references below bind to members of the fixture, and members are built in order of
  // declaration, so f has to stay first.
  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
};

TEST_F(ScreenLayoutWindowTest, EachDisplayPaintedAtTwoSizes) {
  const State states[] = {
      {"three_quarter_right", 0, 0, 0, 2}, {"three_quarter_left", 0, 0, 1, 1}, {"full_tall_right", 1, 0, 0, 2},
      {"full_wide_left", 1, 1, 1, 2},      {"full_tall_no_scoreboard", 1, 0, 0, 0}, {"full_wide_small_scoreboard", 1, 1, 0, 1},
  };
  GameWindow window(p);
  window.show();
  for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    // The menu bar takes its height out of the window. Adding it back leaves the area beneath at
    // the size wanted, for instance 800 pixels and not 800 less the bar.
    int menu = window.menuBar()->sizeHint().height();
    window.resize(size.width(), size.height() + menu);
    ProcessEvents();
    GameScreenModel& m = window.Model();
    for (const State& s : states) {
      SCOPED_TRACE(std::string(s.name) + " " + std::to_string(size.width()));
      Pref(setting::PlayCallBoxLayout, s.display);
      Pref(setting::FullScreenPlayCallBoxShape, s.shape);
      Pref(setting::PlayCallBoxSide, s.callBoxSide);
      Pref(setting::ScoreboardSize, s.scoreboard);
      // The order matters: the settings are read by the layout, the captions and sample contents
      // go into the arranged items, and ShowModel then carries the model to the widgets. The
      // events have to run before any widget geometry is read.
      window.ArrangeScreen();
      RefreshPlayBox(p);  // the call buttons' captions
      ShowGameUnderWay(m);
      window.ShowModel();
      ProcessEvents();

      const DisplayItem& park = *m.Find("ParkImage");
      // In the full screen display the park takes the whole canvas height, otherwise 0.71 of it
      // rounded half to even: a height of 12000 twips gives 8520.
      EXPECT_EQ(park.rect.height, s.display == 1 ? m.H() : static_cast<int>(RoundHalfEven(0.71 * m.H())));
      EXPECT_EQ(m.Find("ScorePicture")->visible, s.scoreboard != 0);
      EXPECT_TRUE(m.Shown(*m.Find("FieldGrass")));
      // The call buttons stand where their items say, inside the play-call box.
      QAbstractButton* first = window.Control("Command2", 1);
      TwipRect at = m.AbsoluteRect(*m.Find("Command2", 1));
      // The model counts in twips and the widget in pixels, so the corner is converted before
      // comparing. The checks on the box below stay in twips and cover its left and right edges.
      EXPECT_EQ(first->geometry().topLeft(), QPoint(TwipsToPixels(at.left), TwipsToPixels(at.top)));
      TwipRect box = m.AbsoluteRect(*m.Find("PlayCallPicture"));
      EXPECT_GE(at.left, box.left);
      EXPECT_LE(at.Right(), box.Right());
      // The canvas with its buttons over it.
      QImage image = window.Canvas()->grab().toImage();
      // A grabbed image is measured in device pixels and the canvas in logical ones, so this
      // equality holds at a device pixel ratio of 1.
      EXPECT_EQ(image.size(), window.Canvas()->size());
      image.save(QString::fromStdString(
          (RenderFolder() / ("layout_" + std::string(s.name) + "_" + std::to_string(size.width()) + ".png")).string()));
    }
  }
}

TEST_F(ScreenLayoutWindowTest, AMinimisedWindowIsNotLaidOut) {
  GameWindow window(p);
  window.show();
  window.resize(1280, 800);
  ProcessEvents();
  TwipRect before = window.Model().Find("ParkImage")->rect;
  window.showMinimized();
  ProcessEvents();
  // A canvas this different would give the park another rectangle if the layout ran. The unchanged
  // rectangle therefore shows that ArrangeScreen left the model alone while the window was
  // minimised.
  window.Model().SetCanvas(600, 600);
  window.ArrangeScreen();
  EXPECT_EQ(window.Model().Find("ParkImage")->rect, before);
}

}  // namespace
}  // namespace bb::test
