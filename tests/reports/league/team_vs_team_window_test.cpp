// The team versus team window from the main window's Reports > Teams > Team vs Team
// Game Logs on a fixture league: it fits the screen, lists the chosen teams' games
// and the pair summaries, prints both and shows a game's box score; opened for a
// game in progress it lists the game's two teams' meetings at once.
// With BB_SCREENSHOT_DIR set pictures of the window are saved there.
#include "reports/league/team_vs_team_window.h"
#include "reports/league/team_vs_team_chart_window.h"

#include <cstdlib>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/menu_targets_qt.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "program/settings_state.h"
#include "records/game/game_result_record.h"
#include "roster/player_card/game_logs/game_log_neighbour_windows.h"
#include "reports/league/report_window_steps.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::Save;
using test::Shown;

// `trigger` must open the window; `look` receives it while it is open, so checks on its widgets
// belong inside `look`.
void WhenOpen(const std::function<void()>& trigger, const std::function<void(ZtTeamVsTeam*)>& look) {
  test::OpenFromTheMenu<ZtTeamVsTeam>(trigger, look);
}

// The league is written to the test program's files before each test: three teams and four May
// games in which every pair meets at least once.
class TeamVsTeamWindowTest : public ::testing::Test {
 protected:
  TeamVsTeamWindowTest() {
    test::WriteFixtureLeagueOf(p, {1, 2, 3});
    const char* cities[] = {"Riverton", "Ashford", "Marlow"};
    for (int team : {1, 2, 3}) {
      // The city is changed in the stored record, not in memory, so the sorted lists show it only
      // after the team directory has been loaded.
      TeamRecord r = ReadTeamRecord(p, team);
      r.TeamCity = cities[team - 1];
      WriteTeamRecord(p, team, r);
    }
    t.SaveSettingsForThisLeague();
    int day = 1;
    // Each entry is road team, home team, road runs, home runs. The second game is a 2-2 tie at
    // Riverton, so the series rule for ties is covered.
    for (auto [v, h, vr, hr] : {std::array<int, 4>{1, 2, 5, 3}, {2, 1, 2, 2}, {3, 1, 1, 0}, {2, 3, 4, 6}}) {
      GameResultRecord g;
      g.GameTeamNumbers = {0, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(h)};
      g.ScheduledMonth = 5;
      // The day moves on here, so the tests of `day` below see the next one: 2 while the May 1
      // game is built, which gets the save, and 3 for May 2, which gets eleven innings.
      g.ScheduledDay = static_cast<std::uint8_t>(day++);
      g.FinalRuns = {0, static_cast<std::uint8_t>(vr), static_cast<std::uint8_t>(hr)};
      g.FinalHits = {0, 9, 8};
      g.InningsPlayed = static_cast<std::uint8_t>(day == 3 ? 11 : 9);
      g.ResultGameKind = 'L';
      g.WinningPitcherText = "Winner (2-1)";
      g.LosingPitcherText = "Loser (1-2)";
      g.SavePitcherText = day == 2 ? "Closer (4)" : "";
      // The names run from NOBOX2 to NOBOX5, one ahead of the game's day, and the fixture writes
      // no box files for them.
      g.BoxScoreName = "NOBOX" + std::to_string(day);
      AppendGameResult(p, g);
    }
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(TeamVsTeamWindowTest, FromTheReportsMenuListsTheChosenTeamsGames) {
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  WhenOpen([&] { main.Action(MenuCommand::TeamVsTeamGameLogs)->trigger(); },
           [&](ZtTeamVsTeam* window) {
             QApplication::processEvents();
             EXPECT_EQ(window->windowTitle(), "Team Versus Team Game Logs");
             // The window has to fit a screen of 1280 by 800.
             EXPECT_LE(window->width(), 1280);
             EXPECT_LE(window->height(), 800);
             ASSERT_EQ(window->TeamList()->count(), 3);
             EXPECT_EQ(window->TeamList()->item(0)->text(), "Ashford");
             EXPECT_EQ(window->TeamList()->selectionMode(), QAbstractItemView::MultiSelection);
             // Three teams and the leading line that stands for no filter.
             EXPECT_EQ(window->MustIncludeList()->count(), 4);
             // Opened without a roster team or a game in progress, the window shows only the
             // heading until Refresh is clicked.
             EXPECT_EQ(Shown(window->Grid()).Rows(), 1);
             // In the multi-selection mode each call adds a line; in a single-selection list only
             // the last would stay chosen.
             for (int i = 0; i < 3; ++i) window->TeamList()->item(i)->setSelected(true);
             window->RefreshCommand()->click();
             QApplication::processEvents();
             const TextGrid& games = Shown(window->Grid());
             // The heading and all four games.
             ASSERT_EQ(games.Rows(), 5);
             EXPECT_EQ(games.Cell(1, 2), "Riverton 5");
             EXPECT_EQ(games.Cell(2, 1), "11 Inn ");
             // Riverton won the first meeting 5-3 and is the home team in the tie, hence 2.
             EXPECT_EQ(games.Cell(2, 7), "Ashford 0 Riverton 2");  // the tie goes to the home team
             // Three pairs, each listed from both sides, give six rows under the heading.
             EXPECT_EQ(Shown(window->SumGrid()).Rows(), 7);
             // The lower grid must end inside the window even when it holds all seven rows.
             EXPECT_LE(window->SumGrid()->geometry().bottom(), window->height());
             Save(window, "team_vs_team_all.png");
             // The leading line shifts the teams by one, so Marlow is index 2 here and item 1 in
             // the team list.
             window->MustIncludeList()->setCurrentIndex(2);  // Marlow
             window->RefreshCommand()->click();
             QApplication::processEvents();
             // Marlow played on May 3 and May 4. The summary keeps only Marlow's own side against
             // its two opponents, so both grids have three rows.
             EXPECT_EQ(Shown(window->Grid()).Rows(), 3);
             EXPECT_EQ(Shown(window->SumGrid()).Rows(), 3);
             Save(window, "team_vs_team_marlow.png");
             window->ViewPrintCommand()->click();
           });
  // Checked after the window's steps: the one click on View/Print made exactly one report.
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "TEAM-VERSUS-GAME-LOGS");
  // rfind with position 0 tests only the start of the text, where the summary's heading comes
  // before the games.
  EXPECT_EQ(shown->presented[0].text.rfind("Team Wins", 0), 0u);
  // Opened again from the menu, the grids start empty.
  WhenOpen([&] { main.Action(MenuCommand::TeamVsTeamGameLogs)->trigger(); },
           [&](ZtTeamVsTeam* window) { EXPECT_EQ(Shown(window->Grid()).Rows(), 1); });
}

TEST_F(TeamVsTeamWindowTest, DuringAGameTheGamesTwoTeamsAreListedAndTheBoxViewBeeps) {
  // No main window is activated in this test, so the labels and the team directory are loaded by
  // hand before the window needs them.
  BuildStatLabels(p);
  LoadTeamDirectory(p);
  p.session.GameInProgress = "Y";
  // Slot 1 is the road team and slot 2 the home team of the game in progress.
  p.working->SlotTeamNumber[1] = 1;
  p.working->SlotTeamNumber[2] = 2;
  QWidget screen;
  WhenOpen([&] { OpenTeamVsTeamFromGame(p, &screen); },
           [&](ZtTeamVsTeam* window) {
             QApplication::processEvents();
             // May 1 and May 2 are both listed although the home team changed: a meeting counts
             // whichever side was at home.
             EXPECT_EQ(Shown(window->Grid()).Rows(), 3);
             EXPECT_EQ(Shown(window->Grid()).Cell(1, 0), "May 1");
             // The box view is called on the window's own state with a valid game row, so the
             // refusal is due to the game in progress.
             EXPECT_FALSE(ShowTeamVsTeamBox(p, window->State(), 1));
             Save(window, "team_vs_team_game.png");
           });
  // One beep in all: opening the window and listing the games made none.
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_EQ(p.session.GameInProgress, "Y");
}

TEST_F(TeamVsTeamWindowTest, TheGameScreensMenuOpensTheLogs) {
  BuildStatLabels(p);
  LoadTeamDirectory(p);
  // The outcome box's tip has been seen in this edition.
  p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  QWidget main;
  MenuTargets targets = DefaultMenuTargets();
  // The screen is opened through the menu targets with `main` as its parent, which is how
  // findChildren can reach it below.
  targets.Open(MenuTarget::GameScreen, p, &main, MenuCommand::ResumeGame);
  auto screens = main.findChildren<GameWindow*>();
  ASSERT_EQ(screens.size(), 1);
  // The screen's own start gate (its preferences at activation) is not what is looked at here.
  screens[0]->showPreferences = [] {};
  // The flag and the slots are set before the menus are rebuilt and the item is triggered, so the
  // window opens with the game's teams in place.
  p.session.GameInProgress = "Y";
  p.working->SlotTeamNumber[1] = 3;
  p.working->SlotTeamNumber[2] = 1;
  // The menus as the screen rebuilds them after each play, with the windows wired.
  screens[0]->RebuildMenus();
  // The item is looked up after the rebuild, so the pointer belongs to the menus now on the
  // screen.
  auto* item = screens[0]->findChild<QAction*>("TeamVersusTeamMenu");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  WhenOpen([&] { item->trigger(); },
           [&](ZtTeamVsTeam* window) {
             QApplication::processEvents();
             // The parent shows that the window was opened from the game screen and not from the
             // widget above it.
             EXPECT_EQ(window->parentWidget(), screens[0]);
             EXPECT_EQ(Shown(window->Grid()).Rows(), 2);  // Marlow at Riverton
             EXPECT_EQ(Shown(window->Grid()).Cell(1, 2), "Marlow 1");
             Save(window, "team_vs_team_from_game_menu.png");
           });
  // Deleting the screen here ends it while `targets` is still alive; left to `main`, it would go
  // after `targets`. Qt takes a deleted child off its parent, so `main` does not delete it again.
  delete screens[0];
}

TEST_F(TeamVsTeamWindowTest, TheRosterScreensTeamIsPreselectedWhileItIsUp) {
  BuildStatLabels(p);
  LoadTeamDirectory(p);
  QWidget roster;
  // OpenTeamVsTeamWindow is given no team: the preselection comes from this field, where 0 means
  // that no roster screen is up.
  p.calendar->RosterScreenTeam = 3;  // Marlow's roster screen is up
  WhenOpen([&] { OpenTeamVsTeamWindow(p, &roster); },
           [&](ZtTeamVsTeam* window) {
             QApplication::processEvents();
             ASSERT_EQ(window->TeamList()->count(), 3);
             EXPECT_EQ(window->TeamList()->item(1)->text(), "Marlow");
             EXPECT_TRUE(window->TeamList()->item(1)->isSelected());
             EXPECT_FALSE(window->TeamList()->item(0)->isSelected());
             // The must-include list follows the roster team too, so a refresh would list only
             // games with Marlow in them.
             EXPECT_EQ(window->MustIncludeList()->currentText().trimmed(), "Marlow");
             // Clear keeps the roster screen's team.
             window->findChild<QPushButton*>("ClearCommand")->click();
             // Marlow was the only line selected, so this shows that Clear spares the roster team,
             // not that it drops others.
             EXPECT_TRUE(window->TeamList()->item(1)->isSelected());
           });
  // Once the roster screen is gone nothing is preselected.
  p.calendar->RosterScreenTeam = 0;
  WhenOpen([&] { OpenTeamVsTeamWindow(p, &roster); },
           [&](ZtTeamVsTeam* window) {
             QApplication::processEvents();
             // A selection left from the first opening would show here, since both openings use
             // the same program state.
             EXPECT_TRUE(window->TeamList()->selectedItems().isEmpty());
           });
}

TEST_F(TeamVsTeamWindowTest, TheChartFromTheLeagueReportsMenu) {
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  // Wins are kept per team and indexed by opponent, so a pair's record needs both teams' entries.
  // They are set in memory once the main window is up and are not written to the files.
  p.directory->ManagerPlanTable[1].WinsVsTeam[2] = 7;
  p.directory->ManagerPlanTable[2].WinsVsTeam[1] = 4;
  test::OpenFromTheMenu<ZtTeamVsTeamGrid>(
      [&] { main.Action(MenuCommand::TeamVsTeamChart)->trigger(); },
      [&](ZtTeamVsTeamGrid* window) {
        QApplication::processEvents();
        EXPECT_EQ(window->windowTitle(), "Team Vs Team Report");
        EXPECT_LE(window->width(), 1280);
        EXPECT_LE(window->height(), 800);
        const TextGrid& grid = Shown(window->Grid());
        // The heading and one row for each of the three teams.
        ASSERT_EQ(grid.Rows(), 4);  // one division: no separator
        // A cell reads the row team's wins, then the column team's: 7 for team 1 and 4 for team 2,
        // turned round in the mirrored cell.
        EXPECT_EQ(grid.Cell(1, 2), "7-4");
        EXPECT_EQ(grid.Cell(2, 1), "4-7");
        // No wins were set between teams 1 and 3, and the cell stays empty instead of showing 0-0.
        EXPECT_EQ(grid.Cell(1, 3), "");
        Save(window, "team_vs_team_chart.png");
        window->ViewPrintCommand()->click();
      });
  ASSERT_EQ(shown->presented.size(), 1u);
  // The chart is presented under a different kind from the game logs, and its text starts with the
  // title.
  EXPECT_EQ(shown->presented[0].kind, "DATA");
  EXPECT_EQ(shown->presented[0].text.rfind("Team Vs Team Report", 0), 0u);
}

}  // namespace
}  // namespace bb
