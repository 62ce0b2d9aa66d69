// The second-monitor window over a shown game offscreen: it opens only once the
// game is under way and the option is on, not while zoomed, is refreshed after each
// play, shows every tab, follows the option off again, and its bench and bullpen
// grids send a pinch hitter and refuse what the rules refuse.
#include "game/dual/dual_monitor_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/substitution/substitution.h"
#include "game/cards/player_card.h"
#include "game/dual/dual_game_tab.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/play_presentation.h"
#include "game/screen/screen_panels.h"
#include "platform/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

class DualMonitorWindowTest : public ::testing::Test {
 protected:
  DualMonitorWindowTest() {
    LoadFixtureTeams(p);
    StartHeadlessGame(p);
    g.QuickPlayMode = 0;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    g.driver.PlayCallSide = "DEFENSE";
    p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    p.session.GameInProgress = "Y";
  }
  void Option(int on) { p.settings->record.Set(setting::DualMonitorDisplay, static_cast<std::int16_t>(on)); }
  void Redraw(GameWindow& w) {
    RefreshGameScreen(p, w.Model());
    w.ShowModel();
  }
  // The window as the first redraw of a game under way opens it.
  ZTDualMonitor* OpenUnderway(GameWindow& w) {
    w.Canvas()->resize(960, 720);
    p.session.GameUnderway = "Y";
    Option(1);
    Redraw(w);
    return w.DualMonitor();
  }
  void PlaceButtons(GameWindow& w) {
    for (int n = 1; n <= 8; ++n) w.Model().Item("Command2", n, ItemKind::Control).rect = {12000, 600 * n, 1800, 450};
  }
  TestProgram tp;
  Program& p = tp.p();
  GameState& g = *p.game;
};

TEST_F(DualMonitorWindowTest, OpensWithTheFirstPlayFollowsTheOptionAndIsRefreshedAfterEachPlay) {
  GameWindow window(p);
  window.Canvas()->resize(960, 720);
  PlaceButtons(window);
  RefreshPlayBox(p);
  p.session.GameUnderway = "N";
  Option(1);
  Redraw(window);
  EXPECT_EQ(window.DualMonitor(), nullptr);  // lineups are still being set

  Option(0);
  p.session.GameUnderway = "Y";
  Redraw(window);
  EXPECT_EQ(window.DualMonitor(), nullptr);  // the option is off

  Option(1);
  g.ZoomMode = "Y";
  Redraw(window);
  EXPECT_EQ(window.DualMonitor(), nullptr);  // zoomed ahead: nothing is drawn
  g.ZoomMode = "N";
  Redraw(window);
  ZTDualMonitor* dual = window.DualMonitor();
  ASSERT_NE(dual, nullptr);
  EXPECT_TRUE(dual->isVisible());
  EXPECT_EQ(dual->windowTitle(), "Varnix! PC Baseball Screen 2");
  EXPECT_EQ(dual->Tabs()->count(), 6);
  EXPECT_EQ(dual->InningOutCount().toStdString(), DualInningOutCountText(g));
  EXPECT_EQ(dual->LineupModel(1)->rowCount(), 11);

  // A play: the pitch and the swing; the window follows the redraw after it.
  const int refreshes = window.Model().refresh.DualMonitorRefreshes;
  window.Control("Command2", 1)->click();
  window.Control("Command2", 1)->click();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  window.FinishScript();
  EXPECT_GT(window.Model().refresh.DualMonitorRefreshes, refreshes);
  EXPECT_EQ(dual->InningOutCount().toStdString(), DualInningOutCountText(g));

  // Every tab once: the game's box score and score sheet, the standings (which
  // leave the game in progress), and the two leader lists with their headings.
  const char* firstHeadings[6] = {"", "", "", "", "       Batting Average", "       Earned Run Average"};
  for (int tab = 1; tab < 6; ++tab) {
    SCOPED_TRACE(tab);
    dual->Tabs()->setCurrentIndex(tab);
    const QStringList rows = dual->ReportRows();
    if (tab == 1 || tab == 2) {
      ASSERT_FALSE(rows.isEmpty());
      EXPECT_TRUE(rows.front().startsWith(" "));
    }
    if (tab >= 4) {
      ASSERT_EQ(rows.size(), 45);
      EXPECT_TRUE(rows[1].startsWith(firstHeadings[tab]));
    }
    EXPECT_EQ(p.session.GameInProgress, "Y");
  }
  dual->Tabs()->setCurrentIndex(0);

  EXPECT_EQ(p.session.SecondMonitorShown, 1);

  Option(0);
  Redraw(window);
  EXPECT_FALSE(dual->isVisible());
  EXPECT_EQ(window.Model().refresh.DualMonitorShown, 0);
  EXPECT_EQ(p.session.SecondMonitorShown, 0);

  // Shown again, then hidden by the main window's activation after the game.
  Option(1);
  Redraw(window);
  ASSERT_TRUE(dual->isVisible());
  EXPECT_EQ(p.session.SecondMonitorShown, 1);
  window.HideDualMonitor();
  EXPECT_FALSE(dual->isVisible());
  EXPECT_EQ(window.Model().refresh.DualMonitorShown, 0);
  EXPECT_EQ(p.session.SecondMonitorShown, 0);
}

TEST_F(DualMonitorWindowTest, TheBenchSendsAPinchHitterOnceAndTheGridsRefuseTheOtherSide) {
  GameWindow window(p);
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  const int side = g.BattingSide;
  const int other = side == 1 ? 2 : 1;
  ASSERT_GT(dual->BenchModel(side)->rowCount(), 1);
  const int place = g.CurrentBattingPlace[side];
  const int hitter = std::stoi(dual->BenchModel(side)->Grid().Cell(1, 1));

  // A left click does nothing; the other side's bench and bullpen beep.
  int beeps = tp.prompts().Beeps();
  dual->BenchPressed(side, 1, Qt::LeftButton, false);
  dual->BenchPressed(other, 1, Qt::RightButton, false);
  dual->BullpenPressed(side, 1, Qt::RightButton, false);
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 2);
  dual->BenchPressed(side, 0, Qt::RightButton, false);  // the heading row ends silently
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 2);

  tp.prompts().ExpectMessage("to pinch hit?", PromptAnswer::Yes);
  dual->BenchPressed(side, 1, Qt::RightButton, false);
  EXPECT_TRUE(tp.prompts().Failures().empty());
  EXPECT_EQ(g.BattingOrder[side][static_cast<std::size_t>(place)], hitter);
  EXPECT_EQ(Substitutions(p).PinchHitterSent, 1);
  // He left the bench list with the redraw; a second pinch hitter beeps.
  for (int row = 1; row < dual->BenchModel(side)->rowCount(); ++row)
    EXPECT_NE(dual->BenchModel(side)->Grid().Cell(row, 1), std::to_string(hitter));
  beeps = tp.prompts().Beeps();
  dual->BenchPressed(side, 1, Qt::RightButton, false);
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 1);

  // A computer-managed side refuses too.
  g.SideManagerKind[other] = "C";
  beeps = tp.prompts().Beeps();
  dual->BullpenPressed(other, 1, Qt::RightButton, false);
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 1);
}

TEST_F(DualMonitorWindowTest, ALineupRowOrADoubleClickedBullpenRowOpensThePlayersCardOnTheGameScreen) {
  p.settings->record.Set(setting::MouseOverPlayerDisplay, 1);
  p.settings->record.Set(setting::CardTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  GameWindow window(p);
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  HideCard(window.Model(), window.Card(), true);
  ASSERT_FALSE(CardShown(window.Model()));
  dual->LineupClicked(1, 3);
  EXPECT_TRUE(CardShown(window.Model()));
  EXPECT_EQ(window.Card().slot, 1);
  EXPECT_EQ(window.Card().index, g.BattingOrder[1][3]);
  // A bullpen pitcher of the other side replaces that card.
  const int fielding = g.FieldingSide;
  ASSERT_GT(dual->BullpenModel(fielding)->rowCount(), 1);
  const int pitcher = std::stoi(dual->BullpenModel(fielding)->Grid().Cell(1, 1));
  dual->BullpenPressed(fielding, 1, Qt::LeftButton, true);
  EXPECT_TRUE(CardShown(window.Model()));
  EXPECT_EQ(window.Card().slot, fielding);
  EXPECT_EQ(window.Card().index, pitcher);
  // The heading row has nobody: a beep, the card stays.
  const int beeps = tp.prompts().Beeps();
  dual->BenchPressed(1, 0, Qt::LeftButton, true);
  EXPECT_EQ(tp.prompts().Beeps(), beeps + 1);
}

TEST_F(DualMonitorWindowTest, TheGameTabShowsTheTeamCirclesAndAPhotoOnlyWhenItCanBeRead) {
  GameWindow window(p);
  window.Canvas()->resize(960, 720);
  p.session.GameUnderway = "Y";
  Option(0);
  Redraw(window);  // the league's folders are in place
  // The batter has a photo; the pitcher's file is too short, so his image stays hidden.
  const std::filesystem::path folder = p.settings->PlayerPhotoFolder;
  std::filesystem::create_directories(folder);
  QImage picture(30, 45, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(QString::fromStdString((folder / "batter.png").string())));
  { std::ofstream(folder / "pitcher.png") << "short"; }
  const int batting = g.BattingSide, fielding = g.FieldingSide;
  const int batter = g.BattingOrder[batting][static_cast<std::size_t>(g.CurrentBattingPlace[batting])];
  SidePlayer(p, batting, batter).PhotoFile = "batter.png";
  SidePlayer(p, fielding, g.PlayerAtPosition[fielding][1]).PhotoFile = "pitcher.png";
  Option(1);
  Redraw(window);
  ZTDualMonitor* dual = window.DualMonitor();
  ASSERT_NE(dual, nullptr);
  const DualGameView view = DualGamescreen(p);
  ASSERT_FALSE(view.panel[static_cast<std::size_t>(batting)].photoFile.empty());
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(dual->TeamCircle(side)->text().toStdString(), view.side[static_cast<std::size_t>(side)].abbreviation);
    EXPECT_FALSE(dual->TeamCircle(side)->text().isEmpty());
  }
  EXPECT_TRUE(dual->PlayerImage(batting)->isVisible());
  EXPECT_FALSE(dual->PlayerImage(batting)->pixmap().isNull());
  EXPECT_FALSE(dual->PlayerImage(fielding)->isVisible());
  dual->resize(900, 700);
  // Kept beside the test binary to be looked at.
  const std::filesystem::path renders = std::filesystem::current_path() / "dual_monitor_renders";
  std::filesystem::create_directories(renders);
  EXPECT_TRUE(dual->grab().save(QString::fromStdString((renders / "game_tab.png").string())));
}

TEST_F(DualMonitorWindowTest, AStarterWhoHasFacedNobodyCannotBeReplacedFromTheBullpen) {
  GameWindow window(p);
  ZTDualMonitor* dual = OpenUnderway(window);
  ASSERT_NE(dual, nullptr);
  const int fielding = g.FieldingSide;
  ASSERT_GT(dual->BullpenModel(fielding)->rowCount(), 1);
  const int pitcher = g.PlayerAtPosition[fielding][1];
  tp.prompts().ExpectMessage("must face at least one batter!");
  dual->BullpenPressed(fielding, 1, Qt::RightButton, false);
  EXPECT_TRUE(tp.prompts().Failures().empty());
  EXPECT_EQ(g.PlayerAtPosition[fielding][1], pitcher);
}

}  // namespace
}  // namespace bb::test
