// The game window redrawn by the refresh, painted offscreen, one image per state,
// left in game_window_renders/ to be looked at.
#include <QApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/play_presentation.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_settings.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

// The folder sits under the directory the test is run from. An existing folder is no error to
// create_directories, so this can run again for each image; a folder that can't be made throws and
// fails the test.
std::filesystem::path RenderFolder() {
  auto folder = std::filesystem::current_path() / "game_window_renders";
  std::filesystem::create_directories(folder);
  return folder;
}

// Handling one event can post others, such as a resize leading to a repaint, so one pass may not
// settle the window. The fixed count also ends the wait if events keep coming.
void ProcessEvents() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class ScreenRefreshWindowTest : public ::testing::Test {
 protected:
  ScreenRefreshWindowTest() {
    p.catalog->ParkPhotoFile = "Camden.jpg";
    auto& teams = p.directory->TeamTable;
    teams[1].TeamCity = "Boston";
    teams[2].TeamCity = "Chicago";
    teams[1].TeamAbbreviation = "BOS";
    teams[2].TeamAbbreviation = "CHI";
    teams[1].RoadForeColor = 0xFFFFFF;
    teams[1].RoadBackColor = 0x402000;
    teams[1].HomeForeColor = 0xFFFFFF;
    teams[1].HomeBackColor = 0x804000;
    teams[2].HomeForeColor = 0xFFFFFF;
    teams[2].HomeBackColor = 0x000080;
    // Thirteen entries let the month number be the index directly, with entry 0 left blank. Only
    // July is filled in, which is the month the title check expects.
    p.settings->tables.MonthFullNames.assign(13, "");
    p.settings->tables.MonthFullNames[7] = "July";
    g.ScheduleMonth = 7;
    g.ScheduleDay = 4;
    g.Weather.Temperature = 81;
    g.Weather.WindSpeed = 12;
    g.Weather.WindDirection = "Out to LCF";
    g.Weather.Precipitation = "None";
    g.QuickPlayMode = 0;
    for (int side = 1; side <= 2; ++side) {
      for (int i = 1; i <= kFixturePlayers; ++i) {
        PlayerRecord& r = f.Player(side, i);
        r.ShortName = r.LastName + ", P";
        r.UniformNumber = static_cast<std::uint8_t>(10 + i);
        r.SplitBattingLines[0].AtBats = static_cast<std::int16_t>(200 + 10 * i);
        r.SplitBattingLines[0].BaseHits = static_cast<std::int16_t>(55 + 3 * i);
        r.SplitBattingLines[1].AtBats = static_cast<std::int16_t>(150 + 5 * i);
        r.SplitBattingLines[1].BaseHits = static_cast<std::int16_t>(40 + 2 * i);
        r.SplitBattingLines[1].HomeRuns = static_cast<std::uint8_t>(i);
        // Players 1 to 9 each get a rating at their own index; higher numbers share index 9, so
        // player 9 has 79 there.
        p.working->PositionRange[static_cast<std::size_t>(side)][static_cast<std::size_t>(i)][static_cast<std::size_t>(std::min(i, 9))] = 70 + i;
      }
      // 300 outs are 100 innings, so 40 earned runs give an ERA of 3.60.
      f.Player(side, 1).PitchingTotals[1].OutsPitched = 300;
      f.Player(side, 1).PitchingTotals[1].EarnedRuns = 40;
      f.Player(side, 1).PitchingTotals[1].Wins = 8;
    }
    Pref(setting::ScoreboardSize, 2);
    p.settings->record.Set(setting::ScoreboardForeColor, 0xFFFFFF);
    p.settings->record.Set(setting::ScoreboardBackColor, 0x202020);
    Pref(setting::PlayCallBoxSize, 3);
    Pref(setting::LineupFontPoints, 9);
    Pref(setting::FullScreenLineupDisplay, 2);
    Pref(setting::BatterStatBoxLocation, 2);
    Pref(setting::PitcherStatBoxLocation, 3);
    Pref(setting::FielderLabelPosition, 1);
    Pref(setting::FielderLabelLastName, 1);
    Pref(setting::ShowPitchCount, 1);
    Pref(setting::ShowCurrentWeather, 1);
    Pref(setting::ShowOnDeckHitter, 1);
    // The outcome box's tip of a new edition comes with the first redraw, once.
    Pref(setting::OutcomeBoxTipEdition, 2023);
    // The expectation has to be in place before the first Draw, which is why it is set here and
    // not in the test.
    f.tp.prompts().ExpectMessage("toggle the outcome analysis box");
    p.rules->LeagueRules.PlayAnalysisOutcomeBox = 1;
    const char* batting[] = {"AVG", "AB", "H", "HR", "RBI", "OPS"};
    const char* pitching[] = {"ERA", "W", "L", "IP", "H", "K"};
    for (std::size_t i = 1; i <= 13; ++i) {
      // Columns count from 1 and the name arrays from 0, so column 6 takes entry 5. Columns 7 to
      // 13 are blanked, and the condition keeps the index inside the six names.
      p.settings->record.Set(setting::BatterStatColumns, i, i <= 6 ? batting[i - 1] : "");
      p.settings->record.Set(setting::PitcherStatColumns, i, i <= 6 ? pitching[i - 1] : "");
    }
  }
  // The field's type picks the overload. A value above 255, such as the edition 2023, survives
  // only through the 16-bit one; the colours fit neither and are set on the record directly.
  void Pref(U8Field field, int v) { p.settings->record.Set(field, static_cast<std::uint8_t>(v)); }
  void Pref(I16Field field, int v) { p.settings->record.Set(field, static_cast<std::int16_t>(v)); }

  // Lays the window out for the present preferences, refreshes it and keeps its image.
  void Draw(GameWindow& window, const std::string& name) {
    window.ArrangeScreen();
    RefreshPlayBox(p);
    RefreshGameScreen(p, window.Model());
    window.RebuildMenus();
    window.ShowModel();
    ProcessEvents();
    QImage image = window.Canvas()->grab().toImage();
    // A grabbed image is measured in device pixels and the widget in logical ones, so this
    // equality needs a device pixel ratio of 1.
    EXPECT_EQ(image.size(), window.Canvas()->size());
    image.save(QString::fromStdString((RenderFolder() / ("refresh_" + name + ".png")).string()));
  }

  // The fixture must stay the first member: p and g are references into it, and members are
  // initialised in the order they are declared.
  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
};

TEST_F(ScreenRefreshWindowTest, EachStatePaintedFromTheRefresh) {
  GameWindow window(p);
  window.show();
  // The menu bar's height is added so that about 800 pixels remain beneath it.
  window.resize(1280, 800 + window.menuBar()->sizeHint().height());
  ProcessEvents();
  GameScreenModel& m = window.Model();

  // Before the first pitch: no fielder labels yet.
  p.session.GameUnderway = "N";
  f.Bat(1, 1, 1);
  Draw(window, "before_first_pitch");
  EXPECT_FALSE(m.Find("Dlab2", 6)->visible);
  // A search from position 0 that returns 0 is a prefix test, so whatever follows the date in the
  // title is free to vary.
  EXPECT_EQ(window.windowTitle().toStdString().rfind(" Boston @  Chicago  July 4", 0), 0u);

  // Runners on with a count, pitch by pitch.
  p.session.GameUnderway = "Y";
  f.Bat(2, 4, 5);
  g.PitchByPitchMode = 1;
  g.Balls = 2;
  g.Strikes = 1;
  g.Outs = 1;
  g.GamePitchCount[1][1] = 71;
  f.PutRunner(1, 2);
  f.PutRunner(3, 3);
  g.CurrentBattingPlace[2] = 4;
  Draw(window, "runners_pitch_mode");
  EXPECT_TRUE(m.Find("RunnerLabel2", 1)->visible);
  EXPECT_TRUE(m.Find("ExtraPitcherLabel")->visible);
  // Balls come before strikes, from the 2 and 1 set above.
  EXPECT_EQ(m.Find("ExtraPitcherLabel")->caption, "2-1");
  EXPECT_EQ(m.Find("PitchByPitchLabel")->caption, " Pitch Mode ");

  // The 3/4 screen with both team boxes.
  Pref(setting::PlayCallBoxLayout, 0);
  // State carries over from one image to the next: the runners, the count and the out are still
  // those of the previous one.
  g.PitchByPitchMode = 0;
  Draw(window, "three_quarter_team_boxes");
  EXPECT_TRUE(m.Shown(*m.Find("TeamBox", 1)));
  EXPECT_TRUE(m.Shown(*m.Find("TeamBox", 2)));
  EXPECT_EQ(m.Find("TeamBox", 2)->cells.size(), 11u);

  // The full screen in the 9th.
  Pref(setting::PlayCallBoxLayout, 1);
  g.Runners.Clear();
  f.RebuildBases();
  g.Outs = 0;
  g.Balls = g.Strikes = 0;
  g.Inning = 9;
  // Sides count from 1, so the leading 0 is a filler: side 1 has 4 runs and side 2 has 3.
  g.RunsBySide = {0, 4, 3};
  Draw(window, "full_screen_ninth");
  EXPECT_TRUE(m.Find("OutfieldLabel")->visible);
  const QMenu* quick = window.menuBar()->findChild<QMenu*>("QuickMenu");
  // The menu is looked up by its object name. A missing one ends the test here, before the last
  // image is drawn.
  ASSERT_NE(quick, nullptr);

  // Hidden real statistics: no outcome box, no real row.
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  // The outcome box rule turned on in the constructor is still on, so the grid's disappearance
  // comes from the hiding option alone.
  Draw(window, "hidden_real_stats");
  EXPECT_FALSE(m.Find("ChanceGrid")->visible);
}

}  // namespace
}  // namespace bb::test
