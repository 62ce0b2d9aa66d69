// The team reports window's game list, opened from Reports > Teams > Team Reports on
// a fixture league with played and scheduled games: the list and its header in the
// fixed-pitch font, a double click on a played game presenting its box score, and
// "View/Print Game Scores" presenting the list. With BB_SCREENSHOT_DIR set a picture
// of the window is saved there.
#include <cstdlib>
#include <string>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "reports/team/team_reports_window.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/schedule.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Runs the game list through the real menu path: a league, three results, one box file and a
// schedule are written first, then the menu action is triggered and the window is driven by
// signals and button clicks. The triggered action returns only after the modal window closes, so
// the checks sit in a timer callback queued beforehand, and its last step clicks the exit button.
// Reports land in a recording presenter, whose list is read after each click. Save writes a
// picture only when the environment variable is set.
void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// Index 0 of the team and run arrays is a filler: the visitor is at 1 and the home side at 2. The
// record, pitcher and star texts are the same in each game, so a check that tells games apart must
// use the day, teams, runs, innings or box name.
GameResultRecord Played(int visitor, int home, int day, int vRuns, int hRuns, const std::string& box) {
  GameResultRecord g;
  g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  g.ScheduledMonth = 4;
  g.ScheduledDay = static_cast<std::uint8_t>(day);
  g.GameNumberOfDay = 1;
  g.FinalRuns = {0, static_cast<std::uint8_t>(vRuns), static_cast<std::uint8_t>(hRuns)};
  // Only the game of day 3 runs to 11 innings, which the second list row must show as "(11)".
  g.InningsPlayed = day == 3 ? 11 : 9;
  g.ResultGameKind = 'L';
  g.RecordAfterGame = {"", "1-0", "0-1"};
  g.WinningPitcherText = "Winner (1-0)";
  g.LosingPitcherText = "Loser (0-1)";
  g.StarLines = {"Star of the visitors", "Star of the home side", "", "", "", ""};
  g.BoxScoreName = box;
  g.BoxFormatCode = 1999;  // an older set: its text lines
  return g;
}

TEST(TeamGameListWindow, TheListFromTheMenuItsBoxScoreAndTheGameScores) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeagueOf(p, {1, 2, 3});
  for (int team = 1; team <= 3; ++team) {
    TeamRecord r = ReadTeamRecord(p, team);
    r.HomeBackColor = 0x006400;
    r.HomeForeColor = 0xFFFFFF;
    WriteTeamRecord(p, team, r);
  }
  t.SaveSettingsForThisLeague();
  p.settings->record.Set(setting::GameLogSortOrder, 1);
  SaveSetupFile(p);
  Bytes legacy(20000, ' ');
  legacy[0] = 1, legacy[1] = 2, legacy[158] = 1;
  // The 27 characters go in at offset 159, over the blanks. Finding them in the presented text
  // proves that the report came from this file.
  const std::string boxLine = "Box score of the first game";
  std::copy(boxLine.begin(), boxLine.end(), legacy.begin() + 159);
  WriteWholeFile(p.LeagueFile("BOX1.BOX"), legacy);
  // Team 1 plays in all three games, as visitor, home side and visitor again, so its list must
  // hold three results.
  AppendGameResult(p, Played(1, 2, 2, 3, 1, "BOX1"));
  AppendGameResult(p, Played(3, 1, 3, 5, 4, "BOX2"));
  AppendGameResult(p, Played(1, 3, 4, 2, 6, "BOX3"));
  CalendarState& c = *p.calendar;
  // Entry 0 stays an empty filler and the games are pushed to places 1 to 3.
  c.ScheduleTable.resize(1);
  for (int day = 10; day <= 12; ++day) {
    ScheduleGameRecord g;
    // Team 1 visits team 3 on days 10 and 12 and is at home to team 2 on day 11. The row of April
    // 11 must therefore name Town2, the opponent, though that is the visiting side.
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(day == 11 ? 2 : 1), static_cast<std::uint8_t>(day == 11 ? 1 : 3)};
    g.ScheduledMonth = 4;
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.GameNumberOfDay = 1;
    g.ScheduledGameStatus = 'U';
    c.ScheduleTable.push_back(g);
  }
  // The count leaves out the filler: the table has four entries, three of them games.
  c.ScheduledGameCount = 3;
  SaveSchedule(p);
  p.rules->LeagueRules.UseDailyLineups = 1;
  test::RecordingReportPresenter* shown = test::RecordReports(p);

  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  // The schedule as the menu's load leaves it is what the list reads.
  bool seen = false;
  // Must be queued before the menu action, which does not return while the window is open. The
  // references the callback holds stay valid because the test function is still running then.
  QTimer::singleShot(50, [&] {
    auto* window = qobject_cast<ZTTEAMREPORTS*>(QApplication::activeModalWidget());
    seen = window != nullptr;
    if (window == nullptr) {
      ADD_FAILURE() << "no team reports";
      // Closes a different modal window, if one is up, so that the triggered action can return and
      // the test ends with a failure instead of waiting.
      if (QApplication::activeModalWidget() != nullptr) QApplication::activeModalWidget()->close();
      return;
    }
    QApplication::processEvents();
    EXPECT_LE(window->height(), 800);
    EXPECT_LE(window->width(), 1280);
    const int team = p.working->CurrentTeam;
    ASSERT_EQ(team, 1);  // the first team of the list by city
    QListWidget* list = window->BoxList();
    ASSERT_GE(list->count(), 3);
    EXPECT_EQ(window->HeaderLabel()->text().left(18), "  Date    Opponent");
    EXPECT_TRUE(QFontInfo(list->font()).fixedPitch());
    EXPECT_EQ(window->GameList().GameLineResults.size(), 3u);
    EXPECT_TRUE(list->item(0)->text().startsWith("  Apr  2 "));
    EXPECT_TRUE(list->item(1)->text().contains("(11)"));
    // 3 + 1 + 3 rows: 0 to 2 are played, 3 is the dashed line and 4 to 6 are to play, so row 5 is
    // the middle one, April 11.
    ASSERT_EQ(list->count(), 7);  // the three played games, the dashed line and three to play
    EXPECT_TRUE(list->item(3)->text().startsWith("---"));
    EXPECT_TRUE(list->item(5)->text().startsWith("  Apr 11  Town2"));
    Save(window, "team_reports_game_list.png");
    // Emitting the signal stands in for the mouse, and the presented report is counted right after
    // it.
    emit list->itemDoubleClicked(list->item(0));
    ASSERT_EQ(shown->presented.size(), 1u);
    EXPECT_EQ(shown->presented[0].kind, "BOX");
    EXPECT_NE(shown->presented[0].text.find(boxLine), std::string::npos);
    EXPECT_EQ(p.working->CurrentTeam, team);
    window->GameScoresCommand()->click();
    ASSERT_EQ(shown->presented.size(), 2u);
    EXPECT_EQ(shown->presented[1].kind, "TEAM");
    // A search from the back limited to position 0 succeeds only if the text begins with this
    // heading.
    EXPECT_EQ(shown->presented[1].text.rfind("  Date    Opponent         Score", 0), 0u);
    EXPECT_EQ(window->BoxList()->count(), list->count());
    window->ExitCommand()->click();
  });
  main.Action(MenuCommand::TeamReports)->trigger();
  // Fails also when the callback never ran, so the checks inside it cannot be skipped unnoticed.
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace bb
