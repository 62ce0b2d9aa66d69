// The league games summary window from the main window's Reports > League > League
// Games Played on a fixture league with three played games: the heading over the
// lines, the dashed line between dates, "View/Print" as a general report and a
// double click on a separator doing nothing. With BB_SCREENSHOT_DIR set a picture
// of the window is saved there.
#include "reports/league/summaries/league_games_summary_window.h"

#include <array>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/game/game_result_record.h"
#include "records/settings/settings_record.h"
#include "reports/league/report_window_steps.h"
#include "reports/played_game_result.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

class LeagueGamesSummaryWindowTest : public ::testing::Test {
 protected:
  LeagueGamesSummaryWindowTest() {
    test::WriteFixtureLeagueOf(p, {1, 2, 3});
    const char* cities[] = {"Riverton", "Ashford", "Marlow"};
    for (int team : {1, 2, 3}) {
      TeamRecord r = ReadTeamRecord(p, team);
      r.TeamCity = cities[team - 1];
      WriteTeamRecord(p, team, r);
    }
    t.SaveSettingsForThisLeague();
    for (auto [v, h, day, game] : {std::array<int, 4>{1, 2, 5, 1}, {2, 3, 5, 2}, {3, 1, 6, 1}}) {
      GameResultRecord g = test::PlayedGameResult(v, h, 5, day, game, 4, 2, day == 6 ? 10 : 9);
      g.RecordAfterGame = {"", "1-0", "0-1"};
      g.BoxScoreName = "NOBOX";
      AppendGameResult(p, g);
    }
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(LeagueGamesSummaryWindowTest, FromTheLeagueReportsMenu) {
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  p.settings->record.Set(setting::GameLogSortOrder, 0);
  test::OpenFromTheMenu<ZtLeagueGamesSummary>(
      [&] { main.Action(MenuCommand::LeagueGamesPlayed)->trigger(); },
      [&](ZtLeagueGamesSummary* window) {
        QApplication::processEvents();
        EXPECT_EQ(window->windowTitle(), "League Games Summary");
        EXPECT_LE(window->width(), 1280);
        EXPECT_LE(window->height(), 800);
        EXPECT_EQ(window->HeaderLabel()->text().indexOf("Win"), 68);
        QAbstractItemModel* lines = window->BoxList()->model();
        ASSERT_EQ(lines->rowCount(), 4);  // May 6, the dash, May 5 game 2, May 5 game 1
        EXPECT_TRUE(lines->index(0, 0).data().toString().startsWith("  May  6 10 Inn Marlow(1-0) 4, Riverton(0-1) 2"));
        EXPECT_TRUE(lines->index(1, 0).data().toString().startsWith("---"));
        EXPECT_TRUE(lines->index(2, 0).data().toString().contains("Ashford(1-0) 4, Marlow(0-1) 2"));
        test::Save(window, "league_games_summary.png");
        window->OpenLine(1);
        window->BuildCommand()->click();
      });
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "DATA");
  EXPECT_EQ(shown->presented[0].text.rfind("  Date ", 0), 0u);
  EXPECT_NE(shown->presented[0].text.find("\r\n" + std::string(150, '-') + "\r\n"), std::string::npos);
}

}  // namespace
}  // namespace bb
