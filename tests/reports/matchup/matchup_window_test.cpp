// The matchup analysis window opened as a user opens it: from the main window's
// Reports menu with two teams and opponents chosen, and from the game screen's menu
// during a game. With BB_SCREENSHOT_DIR set the windows are saved.
#include "reports/matchup/matchup_window.h"

#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/menu_targets_qt.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/driver/play_driver.h"
#include "game/game_window.h"
#include "platform/media/media_port.h"
#include "program/matchup_analysis_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "roster/draft/draft_menu_open.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

int Column(QTableView* view, int row, int column) {
  return view->model()->index(row, column).data().toString().trimmed().toInt();
}

TEST(MatchupWindow, TwoTeamsAndTheirOpponentsFromTheMainMenu) {
  test::TestProgram t;
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  test::WriteFixtureLeague(p, 4);
  t.SaveSettingsForThisLeague();
  BuildStatLabels(p);
  const bool opened = test::OpenFromMainMenu<ZTBatterVsPitcherAnalysis>(
      p, MenuCommand::MatchupAnalysis, [&](ZTBatterVsPitcherAnalysis* w) {
        // Closed however the checks end.
        struct Closer {
          QWidget* w;
          ~Closer() { w->close(); }
        } closer{w};
        QApplication::processEvents();
        EXPECT_EQ(w->windowTitle(), "Matchup  Analysis");
        ASSERT_EQ(w->TeamList(0)->count(), 5);
        EXPECT_FALSE(w->HideInLineupBox()->isEnabled());
        EXPECT_EQ(w->TeamFrame(0)->title(), "Choose Team");
        emit w->TeamList(0)->activated(1);
        emit w->TeamList(1)->activated(2);
        EXPECT_TRUE(w->AtLabel()->text().startsWith("@ "));
        EXPECT_EQ(w->TeamFrame(1)->title().toStdString(), p.reports->MatchupAnalysis.TeamEntries[2]);
        ASSERT_GT(w->OpponentPitcherList(0)->count(), 1);
        ASSERT_GT(w->OpponentBatterList(1)->count(), 1);
        // No chances before an opponent is chosen.
        EXPECT_TRUE(w->BatterGrid(0)->model()->index(2, 7).data().toString().isEmpty());
        emit w->OpponentPitcherList(0)->activated(0);
        emit w->OpponentBatterList(1)->activated(0);
        emit w->OpponentPitcherList(1)->activated(1);
        emit w->OpponentBatterList(0)->activated(2);
        QApplication::processEvents();
        EXPECT_FALSE(w->BatterGrid(0)->model()->index(2, 7).data().toString().isEmpty());
        EXPECT_FALSE(w->PitcherGrid(1)->model()->index(2, 6).data().toString().isEmpty());
        // A right press on a data row sorts descending on its column (plate appearances).
        QTableView* grid = w->BatterGrid(0);
        const QRect cell = grid->visualRect(grid->model()->index(3, 4));
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
        const int rows = grid->model()->rowCount();
        ASSERT_GT(rows, 4);
        for (int row = 3; row < rows; ++row) EXPECT_GE(Column(grid, row - 1, 4), Column(grid, row, 4)) << row;
        test::SaveScreenshot(w, "matchup_analysis_main.png");
      });
  EXPECT_TRUE(opened);
  // The exit kept the lists' choices.
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(MatchupWindow, TheGameScreensEntryDuringAGame) {
  test::TestProgram t(77);
  Program& p = t.p();
  BuildStatLabels(p);
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  for (int n = 0; n < 25 && p.session.GameOver != "Y"; ++n) PlayNextPlay(p);
  ASSERT_EQ(p.session.GameInProgress, "Y");
  MainWindow main(p);
  main.Targets().Open(MenuTarget::GameScreen, p, &main, MenuCommand::Exhibition);
  auto windows = main.findChildren<GameWindow*>();
  ASSERT_EQ(windows.size(), 1);
  GameWindow& game = *windows[0];
  game.SetMedia(std::make_unique<SilentMediaPort>());
  game.RebuildMenus();
  QAction* entry = game.findChild<QAction*>("BatterVsPitcherMcthupAnalysisMENU");
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  bool seen = false;
  // The window opens from the menu's handler: looked for until it is up.
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* w = qobject_cast<ZTBatterVsPitcherAnalysis*>(QApplication::activeModalWidget());
    if (w == nullptr || !w->isVisible()) return;
    poll.stop();
    seen = true;
    QApplication::processEvents();
    EXPECT_LE(w->frameGeometry().width(), 1280);
    EXPECT_LE(w->frameGeometry().height(), 800);
    EXPECT_FALSE(w->TeamList(0)->isEnabled());
    EXPECT_TRUE(w->HideInLineupBox()->isEnabled());
    // The batters face the pitcher on the mound without a choice.
    EXPECT_FALSE(w->BatterGrid(0)->model()->index(2, 7).data().toString().isEmpty());
    EXPECT_FALSE(w->BatterGrid(1)->model()->index(2, 7).data().toString().isEmpty());
    test::SaveScreenshot(w, "matchup_analysis_game.png");
    w->close();
  });
  poll.start();
  const int slot = p.working->TeamSlot, team = p.working->CurrentTeam;
  entry->trigger();
  EXPECT_TRUE(seen);
  EXPECT_EQ(p.working->TeamSlot, slot);
  EXPECT_EQ(p.working->CurrentTeam, team);
  delete windows[0];
}

}  // namespace
}  // namespace bb
