// Presses on the shown game window, as a person's mouse makes them: each reaches the
// engine's routing and the window asks for the quick window, the card or the menu
// the press is for. The team boxes' bench and bullpen lists are rendered to /tmp.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "engine/game_fixture.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_screen_panels.h"
#include "game/game_window.h"
#include "game/substitution/quick_windows.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/league_rules.h"
#include "records/game/play_log_entry.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


void ProcessEvents() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// A shown game in the third inning, both sides managed by a person, the defence
// calling: the visitors bat, a runner on second; the visitors' roster 10..12 are
// bench players and the home side's 10 and 11 relievers, with real figures.
struct ShownGame {
  ShownGame() {
    fx.Bat(1, 4, 3);
    g.CurrentBattingPlace[1] = 4;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    g.driver.FieldingManagerKind = "H";
    p.session.GameUnderway = "Y";
    p.session.GameInProgress = "Y";
    for (int side = 1; side <= 2; ++side)
      for (int place = 1; place <= 9; ++place) {
        g.LineupSpotCode[side][U(place)] = place * 20 + 1;
        g.BattingSlotPlayerCount[side][U(place)] = 1;
      }
    g.PitcherBattingSlot[1] = g.PitcherBattingSlot[2] = 1;
    for (int r = 10; r <= 12; ++r) {
      PlayerRecord& bench = fx.Player(1, r);
      bench.BattingExtrasByKind[kRealKind - 1].GamesPlayed = 80;
      bench.SplitBattingLines[kRealKind - 1].AtBats = static_cast<std::int16_t>(100 + r);
      bench.SplitBattingLines[kRealKind - 1].BaseHits = 30;
    }
    for (int r = 10; r <= 11; ++r) {
      PitchingTotalsLine& relief = fx.Player(2, r).PitchingTotals[kRealKind - 1];
      relief.GamesPitched = 45;
      relief.GamesStarted = 0;
    }
    fx.PutRunner(2, 7);
    for (int team = 1; team <= 2; ++team) {
      TeamRecord& t = p.directory->TeamTable[U(team)];
      t.TeamCity = team == 1 ? "Boston" : "Chicago";
      t.RoadForeColor = t.HomeForeColor = 0xFFFFFF;
      t.RoadBackColor = t.HomeBackColor = team == 1 ? 0x800000 : 0x000080;
    }
    p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    window = std::make_unique<GameWindow>(p);
    window->resize(1280, 800 + window->menuBar()->sizeHint().height());
    window->runDialog = [this](QDialog& d) { asked.emplace_back(d.metaObject()->className()); };
    window->showPlayerCard = [this](int side, int player, char mode) {
      cards.push_back(std::to_string(side) + ":" + std::to_string(player) + ":" + mode);
    };
    window->show();
    ProcessEvents();
    RefreshGameScreen(p);
    window->ShowModel();
    ProcessEvents();
  }
  // A press of the mouse at the middle of the item, as the canvas receives it; the
  // item must be the one shown on top there.
  void Press(const char* name, int index, Qt::MouseButton button = Qt::LeftButton) {
    const DisplayItem* item = window->Model().Find(name, index);
    ASSERT_NE(item, nullptr) << name;
    const TwipRect r = window->Model().AbsoluteRect(*item);
    const QPoint at(TwipsToPixels(r.left + r.width / 2), TwipsToPixels(r.top + r.height / 2));
    const DisplayItem* top = window->Canvas()->ItemAt(at);
    ASSERT_NE(top, nullptr) << name;
    ASSERT_EQ(top->id.name, name);
    ASSERT_EQ(top->id.index, index);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), window->Canvas()->mapToGlobal(QPointF(at)), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(window->Canvas(), &press);
    ProcessEvents();
  }
  // A press in the middle of line `line` (1..10) of side `side`'s team box.
  void PressLine(int side, int line) {
    const DisplayItem& box = window->Model().Item("TeamBox", side, ItemKind::TextTable);
    const TwipRect r = window->Model().AbsoluteRect(box);
    int top = r.top;
    for (int row = 0; row < line; ++row) top += box.rowHeights[U(row)];
    const QPoint at(TwipsToPixels(r.left + r.width / 4), TwipsToPixels(top + box.rowHeights[U(line)] / 2));
    const DisplayItem* hit = window->Canvas()->ItemAt(at);
    ASSERT_TRUE(hit != nullptr && hit->id.name == "TeamBox");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), window->Canvas()->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->Canvas(), &press);
    ProcessEvents();
  }
  test::GameFixture fx;
  Program& p = fx.p;
  GameState& g = fx.g;
  std::unique_ptr<GameWindow> window;
  std::vector<std::string> asked, cards;
};

TEST(ScreenClicksWindow, PressesOnTheFieldAskForTheirQuickWindows) {
  ShownGame s;
  // The first showing of the bullpen tells its warm-up tip.
  s.p.rules->LeagueRules.BullpenWarmUpRule = 1;
  s.p.settings->record.Set(setting::BullpenTipEdition, std::int16_t{0});
  s.fx.tp.prompts().ExpectMessage("You can click the box under WARM");
  const int batterLabel = s.window->Model().Shown(s.window->Model().Item("BatterLabel2", 1)) ? 1 : 2;
  struct Case {
    const char* item;
    int index;
    const char* window;
  } cases[] = {
      {"Dlab2", 1, "bb::ZTQUICKBULLPEN"},
      {"Dlab2", 6, "bb::ZTQUICKFIELDER"},
      {"RunnerLabel2", 2, "bb::ZTQuickPinchRunner"},
      {"BatterLabel2", batterLabel, "bb::ZTQuickPinchHitter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    s.asked.clear();
    s.Press(c.item, c.index);
    EXPECT_EQ(s.asked, std::vector<std::string>{c.window});
  }
  EXPECT_EQ(s.window->Model().Find("Dlab2", 6)->visible, true);  // the screen was drawn again
  // The right button: the fielder's card, and the play-by-play's "Options" menu.
  s.asked.clear();
  s.Press("Dlab2", 6, Qt::RightButton);
  s.Press("Dlab2", 1, Qt::RightButton);
  EXPECT_EQ(s.cards, (std::vector<std::string>{"2:6:B", "2:1:P"}));
  s.Press("PBPLabel", 1, Qt::RightButton);
  EXPECT_EQ(s.window->LastPopupMenu(), "OptionsMenu");
  QMenu* options = s.window->BarMenu("OptionsMenu");
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  options->close();
  // A refusal asks for no window: the computer's lineup.
  s.g.SideManagerKind[2] = "C";
  s.fx.tp.prompts().ExpectMessage("You may not change the computer lineup!");
  s.Press("Dlab2", 6);
  EXPECT_TRUE(s.asked.empty());
  EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
}

TEST(ScreenClicksWindow, FootersListTheBenchAndTheBullpenAndHeadersOpenTheRoster) {
  ShownGame s;
  GameScreenModel& m = s.window->Model();
  s.Press("BenchFooter", 1);
  EXPECT_EQ(m.refresh.BoxKind[1], "BENCH");
  s.Press("BullpenFooter", 2);
  EXPECT_EQ(m.refresh.BoxKind[2], "BULLPEN");
  ProcessEvents();
  EXPECT_TRUE(s.window->grab().save("/tmp/i56_bench_and_bullpen_boxes.png"));
  // The bench lists the three bench players, the bullpen the two relievers.
  std::vector<int> bench, bullpen;
  for (int line = 1; line <= 10; ++line) {
    if (int r = m.refresh.TeamBoxLineMap[U(line)]; r != 0) bench.push_back(r);
    if (int r = m.refresh.TeamBoxLineMap[U(line + 10)]; r != 0) bullpen.push_back(r);
  }
  EXPECT_EQ(bench.size(), 3u);
  std::sort(bullpen.begin(), bullpen.end());
  EXPECT_EQ(bullpen, (std::vector<int>{10, 11}));
  EXPECT_NE(m.Item("TeamBox", 1, ItemKind::TextTable).cells[1][0].find_first_not_of(' '), std::string::npos);
  EXPECT_NE(m.Item("TeamBox", 2, ItemKind::TextTable).cells[1][0].find_first_not_of(' '), std::string::npos);
  // A line of either list opens that player's card: a batter's, a reliever's.
  s.PressLine(1, 1);
  s.PressLine(2, 1);
  EXPECT_EQ(s.cards, (std::vector<std::string>{"1:" + std::to_string(m.refresh.TeamBoxLineMap[1]) + ":B",
                                               "2:" + std::to_string(m.refresh.TeamBoxLineMap[11]) + ":P"}));
  // The team's header opens its roster screen, when that window is there.
  std::vector<int> rosters;
  s.window->menuWindows["roster"] = [&rosters](int side) { rosters.push_back(side); };
  s.Press("LineupFooter", 1);
  ASSERT_TRUE(m.Shown(m.Item("TeamHeader", 3)));
  s.Press("TeamHeader", 3);
  EXPECT_EQ(rosters, std::vector<int>{1});
  EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
}

TEST(ScreenClicksWindow, RestingOnTheLineScoreShowsTheHalfInningsPlays) {
  ShownGame s;
  s.p.settings->record.Set(setting::ScoreboardSize, std::uint8_t{2});
  s.g.PlayLogTable.assign(1, PlayLogEntry{});
  for (const char* text : {"Dalton singled to left", "Mercer struck out", "Jessup flied out to center"}) {
    PlayLogEntry e;
    e.LogInning = 2;
    e.LogBattingSide = 1;
    e.LogText = text;
    s.g.PlayLogTable.push_back(e);
  }
  s.g.PlayLogCount = 3;
  RefreshGameScreen(s.p);
  s.window->ShowModel();
  ProcessEvents();
  GameScreenModel& m = s.window->Model();
  const DisplayItem* grid = m.Find("ScoreGrid");
  ASSERT_NE(grid, nullptr);
  int left = 0, width = 0;
  for (std::size_t c = 0, edge = 0; c < grid->columnWidths.size(); edge += U(grid->columnWidths[c]), ++c) {
    if (m.layout.ScoreboardColumnInning[c] == 2) {
      left = static_cast<int>(edge);
      width = grid->columnWidths[c];
      break;
    }
  }
  const TwipRect r = m.AbsoluteRect(*grid);
  const QPoint at(TwipsToPixels(r.left + left + width / 2),
                  TwipsToPixels(r.top + grid->rowHeights[0] + grid->rowHeights[1] / 2));
  QMouseEvent move(QEvent::MouseMove, QPointF(at), s.window->Canvas()->mapToGlobal(QPointF(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(s.window->Canvas(), &move);
  ProcessEvents();
  EXPECT_TRUE(m.Item("BatterDayPicture", 0, ItemKind::Shape).visible);
  EXPECT_EQ(m.Item("BatterDayLabel", 3).caption, "Jessup flied out to center");
  EXPECT_EQ(m.Item("BatterDayHeader").caption, "Boston 2nd Inning");
  EXPECT_EQ(m.Item("BatterDayHeader").backColor, 0x800000);  // the visitors' colours
  EXPECT_TRUE(s.window->grab().save("/tmp/i56_half_inning_plays.png"));
  EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
