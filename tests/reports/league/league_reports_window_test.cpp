// The league reports window opened from the main window's Reports > Teams > Team
// Compare and from the command bar's Compare, and the standings-by-date window
// from Reports > Standings > Standings By Date, on a fixture league: each fits the
// screen, the grid and its league line show what the engine filled, the lists
// change the report, and a double-clicked date presents the standings of that day.
// With BB_SCREENSHOT_DIR set pictures of both windows are saved there.
#include "reports/league/league_reports_window.h"

#include <cstdlib>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/game/posting_records.h"
#include "reports/league/standings_by_date_window.h"
#include "store/league/league_records.h"
#include "store/team/team_io.h"
#include "reports/league/report_window_steps.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::OpenFromTheMenu;
using test::Save;
using test::Shown;

// Drives the league windows as a user would, on a league of three first-league and two
// second-league teams written to files before the main window is built. Each opening gets two
// functions: one triggers the menu or bar command, the other works the window's lists and reads
// its grids. Reports go to the recorder, so their text is checked after the window's steps are
// done. The first test also opens the same window twice to see that its choices last.
class LeagueReportsWindowTest : public ::testing::Test {
 protected:
  LeagueReportsWindowTest() {
    test::WriteFixtureLeagueOf(p, {1, 2, 3, 41, 42});
    const char* cities[] = {"Riverton", "Ashford", "Marlow", "Dunmore", "Kelby"};
    int i = 0;
    for (int team : {1, 2, 3, 41, 42}) {
      TeamRecord r = ReadTeamRecord(p, team);
      // The index is raised here, before the wins and losses use it: team 1 gets 11-15 and team 42
      // gets 15-11, 26 games each.
      r.TeamCity = cities[i++];
      r.ReplayWins = static_cast<std::int16_t>(10 + i);
      r.ReplayLosses = static_cast<std::int16_t>(16 - i);
      WriteTeamRecord(p, team, r);
    }
    t.SaveSettingsForThisLeague();
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(LeagueReportsWindowTest, TeamCompareAndTheBarsCompareShowTheGrid) {
  // Put in place before the window opens, so that its View/Print ends up in memory where the test
  // can read it.
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  MainWindow main(p);
  main.show();
  main.Activate();
  // Lets Qt handle the events still waiting from showing the window before a command is triggered.
  QApplication::processEvents();
  OpenFromTheMenu<ZTLEAGUEreports>(
      [&] { main.Action(MenuCommand::TeamCompare)->trigger(); },
      [&](ZTLEAGUEreports* window) {
        QApplication::processEvents();
        EXPECT_EQ(window->windowTitle(), "Varnix! PC Baseball League Reports");
        EXPECT_LE(window->width(), 1280);
        EXPECT_LE(window->height(), 800);
        EXPECT_EQ(window->Zlist()->currentText(), "Replay Stats");
        // "All Teams", the two leagues and twelve divisions.
        EXPECT_EQ(window->LeagueList()->count(), 15);
        const TextGrid& grid = Shown(window->Grid());
        // The heading and the five teams of the fixture.
        ASSERT_EQ(grid.Rows(), 6);
        EXPECT_EQ(grid.Cell(0, 0), "Batting");
        EXPECT_EQ(Trim(Shown(window->FooterGrid()).Cell(0, 0)), "Average");
        EXPECT_LE(window->Grid()->geometry().right(), window->width());
        EXPECT_LE(window->FooterGrid()->geometry().bottom(), window->height());
        // The window opened on the replay statistics; this switches to the real ones. The change
        // has to fill the grid anew, so events are processed before a cell is read.
        window->Zlist()->setCurrentIndex(0);
        QApplication::processEvents();
        EXPECT_NE(Shown(window->Grid()).Cell(1, 2), "0");  // the real at bats summed from the players
        Save(window, "league_reports_batting.png");
        window->ReportList()->setCurrentIndex(2);
        QApplication::processEvents();
        EXPECT_EQ(Shown(window->Grid()).Cell(0, 0), "Pitching");
        Save(window, "league_reports_pitching.png");
        // Entry 2 is the second league, which holds only teams 41 and 42 here.
        window->LeagueList()->setCurrentIndex(2);
        QApplication::processEvents();
        EXPECT_EQ(Shown(window->Grid()).Rows(), 3);  // the second league's two teams
        window->ReportList()->setCurrentIndex(3);
        // Swaps the average under the grid for the league total, which the first footer cell shows
        // by its label.
        window->LeagueTotalsList()->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(Trim(Shown(window->FooterGrid()).Cell(0, 0)), "Total");
        Save(window, "league_reports_fielding_total.png");
        window->ViewPrintCommand()->click();
      });
  // The lists were changed several times, but only the View/Print click may present a report, and
  // it must follow the last choice, fielding.
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "LEAGUE");
  EXPECT_EQ(shown->presented[0].text.rfind("Fielding", 0), 0u);

  // Shown again from the bar's Compare, the window keeps its choices.
  OpenFromTheMenu<ZTLEAGUEreports>(
      [&] { main.RunCommand(MenuCommand::BarCompare); },
      [&](ZTLEAGUEreports* window) {
        EXPECT_EQ(window->ReportList()->currentText(), "Fielding");
        EXPECT_EQ(Shown(window->Grid()).Rows(), 3);
        // The second league was still chosen from the first opening; going back to all teams
        // brings the five teams and the heading again.
        window->LeagueList()->setCurrentIndex(0);
        QApplication::processEvents();
        EXPECT_EQ(Shown(window->Grid()).Rows(), 6);
      });
}

TEST_F(LeagueReportsWindowTest, StandingsByDateFromTheMenuPresentsTheChosenDay) {
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  StandingsSnapshotRecord s;
  // One win for team 1 on April 10, the day chosen in the calendar below.
  s.SnapshotMonth = 4, s.SnapshotDay = 10, s.SnapshotTeamNumber = 1, s.SnapshotWins = 1;
  WriteWholeFile(p.LeagueFile(kStandingsSnapshotFileName), EncodeStandingsSnapshot(s));
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  // Each team is encoded to bytes, so a single comparison at the end covers all that the stored
  // record holds.
  const std::vector<Bytes> before = [&] {
    std::vector<Bytes> out;
    for (const TeamRecord& r : p.directory->TeamTable) out.push_back(EncodeTeamRecord(r));
    return out;
  }();
  OpenFromTheMenu<ZTStandingsByDate>(
      [&] { main.Action(MenuCommand::StandingsByDate)->trigger(); },
      [&](ZTStandingsByDate* window) {
        QApplication::processEvents();
        EXPECT_EQ(window->windowTitle(), "Standings By Date");
        // The calendar must open in the season's year, taken from team 1, and not in the current
        // one.
        EXPECT_EQ(window->MonthView()->selectedDate().year(), p.directory->TeamTable[1].TeamSeasonYear);
        window->MonthView()->setSelectedDate(QDate(p.directory->TeamTable[1].TeamSeasonYear, 4, 10));
        Save(window, "standings_by_date.png");
        // Selecting a date does not activate it. The signal that Qt sends on a double click is
        // therefore emitted by hand.
        emit window->MonthView()->activated(window->MonthView()->selectedDate());
      });
  ASSERT_EQ(shown->presented.size(), 1u);
  // The month table is indexed by month number, so entry 4 is the name for April; on failure the
  // whole report is printed.
  EXPECT_NE(shown->presented[0].text.find("Replay Standings on " + p.settings->tables.MonthNames[4] + " 10"), std::string::npos) << shown->presented[0].text;
  std::vector<Bytes> after;
  for (const TeamRecord& r : p.directory->TeamTable) after.push_back(EncodeTeamRecord(r));
  // Showing the standings of an earlier day must leave the team table as it was.
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace bb
