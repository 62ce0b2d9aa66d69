// The home and road records by month window from the main window's Reports > League
// on a fixture league whose schedule is not in memory yet: it reads the schedule,
// lists the teams, shows the current team and a clicked one, prints one team and
// every team, and beeps at View/Print with no team. With BB_SCREENSHOT_DIR set
// pictures of the window are saved there.
#include "reports/league/summaries/home_road_by_month_window.h"

#include <cstdint>
#include <string>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/schedule_record.h"
#include "reports/league/report_window_steps.h"
#include "store/league/league_records.h"
#include "store/league/schedule.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::Save;
using test::Shown;

class HomeRoadByMonthWindowTest : public ::testing::Test {
 protected:
  HomeRoadByMonthWindowTest() {
    test::WriteFixtureLeagueOf(p, {1, 2, 3});
    const char* cities[] = {"Riverton", "Ashford", "Marlow"};
    for (int team : {1, 2, 3}) {
      TeamRecord r = ReadTeamRecord(p, team);
      r.TeamCity = cities[team - 1];
      r.HomeForeColor = 0xFFFFFF;
      r.HomeBackColor = 0x800000;
      WriteTeamRecord(p, team, r);
    }
    t.SaveSettingsForThisLeague();
    CalendarState& c = *p.calendar;
    c.ScheduleTable.assign(1, BlankScheduleGame());
    int day = 1;
    for (auto [month, v, h, vr, hr] : {std::array<int, 5>{4, 1, 2, 5, 3}, {4, 2, 1, 2, 2}, {5, 3, 1, 1, 0}, {7, 2, 3, 4, 6}}) {
      ScheduleGameRecord g = BlankScheduleGame();
      g.ScheduledMonth = static_cast<std::uint8_t>(month);
      g.ScheduledDay = static_cast<std::uint8_t>(day++);
      g.ScheduledSeasonYear = 2024;
      g.GameTeamNumbers = {0, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(h)};
      g.FinalRuns = {0, static_cast<std::uint8_t>(vr), static_cast<std::uint8_t>(hr)};
      g.ScheduledGameStatus = 'P';
      c.ScheduleTable.push_back(g);
    }
    c.ScheduledGameCount = 4;
    SaveSchedule(p);
  }
  void ForgetSchedule() {
    p.calendar->ScheduleTable.assign(1, BlankScheduleGame());
    p.calendar->ScheduledGameCount = 0;
    p.calendar->ScheduleLoadedFor.clear();
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(HomeRoadByMonthWindowTest, FromTheLeagueReportsMenu) {
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  p.settings->tables.MonthFullNames = {"", "January", "February", "March", "April", "May", "June", "July",
                                       "August", "September", "October", "November", "December"};
  ForgetSchedule();
  p.working->CurrentTeam = 1;
  test::OpenFromTheMenu<ZTHomeAndRoadRecordsByMonth>(
      [&] { main.Action(MenuCommand::HomeAndRoadByMonth)->trigger(); },
      [&](ZTHomeAndRoadRecordsByMonth* window) {
        QApplication::processEvents();
        EXPECT_EQ(window->windowTitle(), "Home And Road Records By Month");
        EXPECT_LE(window->width(), 1280);
        EXPECT_LE(window->height(), 800);
        ASSERT_EQ(window->TeamList()->count(), 3);
        EXPECT_EQ(window->TeamList()->item(0)->text(), "Ashford");
        EXPECT_EQ(window->MonthlyRecordTeams(), (std::vector<int>{2, 3, 1}));
        EXPECT_TRUE(window->TeamList()->selectedItems().isEmpty());
        // The roster screen's redraws are held back from the activation on.
        EXPECT_EQ(p.calendar->RosterRedrawSuppressed, 1);
        // Riverton, the current team: April (a road win, a home tie) and May (a home loss).
        const TextGrid& riverton = Shown(window->Grid());
        EXPECT_EQ(riverton.Cell(0, 0).substr(0, 8), "Riverton");
        EXPECT_EQ(riverton.Cell(4, 1), "2");
        EXPECT_EQ(riverton.Cell(4, 2), "1");
        EXPECT_EQ(riverton.Cell(4, 3), "1");
        EXPECT_EQ(riverton.Cell(13, 3), "2");
        EXPECT_TRUE(window->Grid()->isRowHidden(1));
        EXPECT_FALSE(window->Grid()->isRowHidden(5));
        EXPECT_TRUE(window->Grid()->isRowHidden(7));
        // The columns fill the grid's width.
        int columns = 0;
        for (int c = 0; c < 16; ++c) columns += window->Grid()->columnWidth(c);
        EXPECT_LE(columns, window->Grid()->viewport()->width());
        EXPECT_GE(columns, window->Grid()->viewport()->width() - 16);
        Save(window, "home_road_riverton.png");
        // A click on Marlow.
        window->TeamList()->setCurrentRow(1);
        emit window->TeamList()->itemClicked(window->TeamList()->item(1));
        QApplication::processEvents();
        EXPECT_EQ(p.working->CurrentTeam, 3);
        EXPECT_FALSE(window->Grid()->isRowHidden(7));
        Save(window, "home_road_marlow.png");
        window->ViewPrintCommand()->click();
        window->ViewPrintAllCommand()->click();
        EXPECT_EQ(p.working->CurrentTeam, 1);  // the list's last team
      });
  ASSERT_EQ(shown->presented.size(), 2u);
  EXPECT_EQ(shown->presented[0].kind, "DATABASE");
  EXPECT_EQ(shown->presented[0].text.rfind("Marlow", 0), 0u);
  // Marlow: heading, May, July, total, the empty line.
  EXPECT_EQ(shown->presented[0].text.find("\r\nMay "), shown->presented[0].text.find("\r\n"));
  const std::string& all = shown->presented[1].text;
  const auto ashford = all.find("Ashford"), marlow = all.find("Marlow"), riverton = all.find("Riverton");
  EXPECT_EQ(ashford, 0u);
  EXPECT_LT(ashford, marlow);
  EXPECT_LT(marlow, riverton);
  EXPECT_NE(riverton, std::string::npos);
  EXPECT_EQ(shown->presented[1].kind, "DATABASE");

  // No current team: the grid holds the headings only and View/Print beeps.
  p.working->CurrentTeam = 0;
  test::OpenFromTheMenu<ZTHomeAndRoadRecordsByMonth>(
      [&] { main.Action(MenuCommand::HomeAndRoadByMonth)->trigger(); },
      [&](ZTHomeAndRoadRecordsByMonth* window) {
        QApplication::processEvents();
        EXPECT_EQ(Shown(window->Grid()).Cell(0, 0), "Team");
        EXPECT_EQ(Shown(window->Grid()).Cell(13, 1), "");
        Save(window, "home_road_none.png");
        window->ViewPrintCommand()->click();
      });
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_EQ(shown->presented.size(), 2u);
}

}  // namespace
}  // namespace bb
