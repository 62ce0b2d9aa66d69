// The quick league report window from the main window's Reports > Quick League Report
// on a fixture league with a played schedule: the league names on the first two
// boxes, the date lists on the last day played, the refusal without a league and a
// build of the standings and previous day's scores. With BB_SCREENSHOT_DIR set a
// picture of the window is saved there.
#include "reports/league/summaries/quick_league_report_window.h"

#include <string>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"
#include "records/schedule_record.h"
#include "reports/league/report_window_steps.h"
#include "store/league/schedule.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Both tests start from the same three-game schedule. Every check on the open window has to sit in
// the callback given to OpenFromTheMenu, because the helper closes the window as soon as that
// callback returns.
class QuickLeagueReportWindowTest : public ::testing::Test {
 protected:
  QuickLeagueReportWindowTest() {
    test::WriteFixtureLeagueOf(p, {1, 2, 41});
    t.SaveSettingsForThisLeague();
    CalendarState& c = *p.calendar;
    // Index 0 holds a blank record, so the games land at 1 to 3 and the count set below is 3
    // although the table has four entries.
    c.ScheduleTable.assign(1, BlankScheduleGame());
    // Two games are marked 'P' and the latest one 'U'. The window is expected to settle on June 9,
    // so a date taken simply from the last scheduled game, June 10, would fail the test.
    for (auto [month, day, status] : {std::tuple<int, int, char>{5, 3, 'P'}, {6, 9, 'P'}, {6, 10, 'U'}}) {
      ScheduleGameRecord g = BlankScheduleGame();
      g.ScheduledMonth = static_cast<std::uint8_t>(month);
      g.ScheduledDay = static_cast<std::uint8_t>(day);
      g.ScheduledSeasonYear = 1985;
      // Teams and runs share their positions, with index 0 unused: team 1 scored 5 and team 41
      // scored 4.
      g.GameTeamNumbers = {0, 1, 41};
      g.FinalRuns = {0, 5, 4};
      g.ScheduledGameStatus = status;
      c.ScheduleTable.push_back(g);
    }
    c.ScheduledGameCount = 3;
    SaveSchedule(p);
  }
  test::TestProgram t;
  // Bound to the program inside t, so t must stay declared above it; members are initialised in
  // declaration order.
  Program& p = t.p();
};

TEST_F(QuickLeagueReportWindowTest, FromTheReportsMenu) {
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  // The names are padded with blanks to 20 characters, which is why the box texts are trimmed
  // before comparing. They are set before the menu action so that the window opens with them.
  p.rules->LeagueRules.LeagueNames = {"Northern League     ", "Southern League     "};
  test::OpenFromTheMenu<ZTQuickLeagueReport>(
      [&] { main.Action(MenuCommand::QuickLeagueReport)->trigger(); },
      [&](ZTQuickLeagueReport* window) {
        QApplication::processEvents();
        EXPECT_EQ(window->windowTitle(), "Quick League Report");
        EXPECT_LE(window->width(), 1280);
        EXPECT_LE(window->height(), 800);
        EXPECT_EQ(window->LeagueCheck(0)->text().trimmed(), "Northern League");
        EXPECT_EQ(window->LeagueCheck(1)->text().trimmed(), "Southern League");
        EXPECT_EQ(window->LeagueCheck(2)->text(), "Both Combined");
        // The last day played, in both date lists.
        for (QComboBox* month : {window->StartMonthList(), window->StopMonthList()}) EXPECT_EQ(month->currentText(), "6");
        for (QComboBox* day : {window->StartDayList(), window->StopDayList()}) EXPECT_EQ(day->currentText(), "9");
        // The list keeps 31 days even though June, the chosen month, has 30.
        EXPECT_EQ(window->StartDayList()->count(), 31);
        // The expected message is registered before the click that raises it. No league is checked
        // yet, so this first click must produce no report.
        t.prompts().ExpectMessage("You must select at least one league!");
        window->ViewReportCommand()->click();
        window->LeagueCheck(1)->setChecked(true);
        window->StandingsCheck()->setChecked(true);
        window->PreviousDayScoresCheck()->setChecked(true);
        test::Save(window, "quick_league_report.png");
        window->ViewReportCommand()->click();
      });
  EXPECT_TRUE(t.prompts().Failures().empty());
  // Two clicks but one report: the refused one presented nothing. ASSERT stops the test here,
  // before presented[0] could be read from an empty list.
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "QUICKLEAGUE");
  EXPECT_NE(shown->presented[0].text.find("June 9 Results"), std::string::npos);
}

TEST_F(QuickLeagueReportWindowTest, ASeasonOfOneLeagueOffersNoNamelessBox) {
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  // The second name is 20 blanks rather than an empty string, so the window has to treat an
  // all-blank name as no league.
  p.rules->LeagueRules.LeagueNames = {"Union Association   ", "                    "};
  test::OpenFromTheMenu<ZTQuickLeagueReport>(
      [&] { main.Action(MenuCommand::QuickLeagueReport)->trigger(); },
      [&](ZTQuickLeagueReport* window) {
        QApplication::processEvents();
        EXPECT_TRUE(window->LeagueCheck(0)->isVisible());
        EXPECT_EQ(window->LeagueCheck(0)->text().trimmed(), "Union Association");
        EXPECT_FALSE(window->LeagueCheck(1)->isVisible());
        // A hidden box that stayed checked would still count as a selection the user could not see
        // or clear.
        EXPECT_FALSE(window->LeagueCheck(1)->isChecked());
        EXPECT_TRUE(window->LeagueCheck(2)->isVisible());
        test::Save(window, "quick_league_report_one_league.png");
      });
}

}  // namespace
}  // namespace bb
