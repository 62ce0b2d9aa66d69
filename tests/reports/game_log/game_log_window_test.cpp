// The Game Logs window opened from Reports > Players > Game Logs on a fixture league
// with played games: the team and player lists (a former player's record among
// them), the log, a heading sort, printing, a box score from a click, the no-games
// message and Clear Filter. With BB_SCREENSHOT_DIR set the window is saved.
#include "reports/game_log/game_log_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/draft/draft_menu_open.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"
#include "reports/game_log/played_fixture_games.h"

namespace bb {
namespace {

class GameLogWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2});
    t.SaveSettingsForThisLeague();
    roster = test::FirstTenOfTeams(p);
    for (int g = 1; g <= 8; ++g) test::PlayFixtureGame(t, roster, 5, g);
  }
  int RowOfTeam(ZTplayerGAMELOGS* w, int team) {
    const std::string city = ReadTeamRecord(p, team).TeamCity;
    for (int k = 0; k < w->TeamList()->count(); ++k)
      if (w->TeamList()->item(k)->text().trimmed().toStdString() == Trim(city)) return k;
    return -1;
  }
  int RowOfPlayer(ZTplayerGAMELOGS* w, int number) {
    const PlayerRecord r = ReadPlayerRecord(p, number);
    const QString name = QString::fromStdString(Trim(r.LastName) + "," + Trim(r.FirstName));
    for (int k = 0; k < w->PlayerList()->count(); ++k)
      if (w->PlayerList()->item(k)->text() == name) return k;
    return -1;
  }
  void Look(ZTplayerGAMELOGS* w, test::RecordingReportPresenter* shown);
  test::TestProgram t;
  Program& p = t.p();
  test::FixtureRosters roster;
};

TEST_F(GameLogWindowTest, AFormerPlayersLogSortedPrintedAndABoxShown) {
  auto* shown = test::RecordReports(p);
  EXPECT_TRUE(test::OpenFromMainMenu<ZTplayerGAMELOGS>(p, MenuCommand::PlayerReport12, [&](ZTplayerGAMELOGS* w) {
    Look(w, shown);
    w->close();
  }));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

void GameLogWindowTest::Look(ZTplayerGAMELOGS* w, test::RecordingReportPresenter* shown) {
    EXPECT_EQ(w->windowTitle(), "Varnix! PC Baseball Player Game Logs");
    EXPECT_EQ(w->TeamList()->count(), 2);
    EXPECT_TRUE(w->RegularCheck()->isChecked());
    EXPECT_FALSE(w->PlayoffCheck()->isChecked());
    // The team's fourth player has gone; his left-behind record stays on its roster.
    PlayerRecord gone = ReadPlayerRecord(p, roster[1][3]);
    gone.PlayerTeamNumber = 101;
    gone.BattingExtrasByKind[1].GamesPlayed = 8;  // he played for it this season
    WritePlayerRecord(p, gone);
    w->TeamList()->setCurrentRow(RowOfTeam(w, 1));
    EXPECT_GE(w->PlayerList()->count(), 10);
    const int former = RowOfPlayer(w, roster[1][3]);
    ASSERT_GE(former, 0);
    w->PlayerChosen(former);
    const PlayerGameLog& log = w->Log();
    ASSERT_EQ(log.games.size(), 8u);
    EXPECT_TRUE(log.pitchedGames.empty());
    EXPECT_EQ(w->DataView(false)->model()->rowCount(), 9);
    EXPECT_EQ(log.BatGrid.Cell(1, 1), "May 8");  // newest first by default
    EXPECT_EQ(log.BatGrid.Cell(1, 16), "32");
    EXPECT_FALSE(w->NameLabel()->text().isEmpty());
    test::SaveScreenshot(w, "game_logs.png");

    w->HeadingClicked(false, 6);
    const TextGrid& sorted = w->Log().BatGrid;
    for (int row = 2; row < sorted.Rows(); ++row) EXPECT_GE(sorted.Cell(row - 1, 6), sorted.Cell(row, 6));

    w->PrintShown();
    ASSERT_EQ(shown->presented.size(), 1u);
    EXPECT_EQ(shown->presented[0].kind, "DATABASE");
    EXPECT_NE(shown->presented[0].text.find("Game Logs: "), std::string::npos);

    // The game of the first row, as its box score.
    const std::string record = w->Log().BatGrid.Cell(1, 0);
    w->GameClicked(false, 1);
    ASSERT_EQ(shown->presented.size(), 2u);
    EXPECT_EQ(shown->presented[1].kind, "BOX");
    EXPECT_NE(shown->presented[1].text.find("Game " + std::to_string(std::stoi(record)) + " box"), std::string::npos);
    EXPECT_EQ(p.working->SlotTeamNumber[1], 1);
    // A heading row (or nothing) beeps.
    const int beeps = t.prompts().Beeps();
    w->GameClicked(false, 0);
    EXPECT_EQ(t.prompts().Beeps(), beeps + 1);

    // The pitcher's tab.
    w->PlayerChosen(RowOfPlayer(w, roster[1][9]));
    EXPECT_EQ(w->Log().pitchedGames.size(), 8u);
    w->Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    test::SaveScreenshot(w, "game_logs_pitching.png");

    // Playoffs only: nobody played one.
    w->RegularCheck()->setChecked(false);
    w->PlayoffCheck()->setChecked(true);
    t.prompts().ExpectMessage(Trim(ReadPlayerRecord(p, roster[1][9]).ShortName) + " Has Not Played Any Games");
    w->RefreshButton()->click();
    EXPECT_EQ(w->Log().pitchedGames.size(), 8u);  // the grids kept what they showed

    w->BoxAt(0)->setText("9");
    w->FirstMonthList()->setCurrentIndex(5);
    w->ClearButton()->click();
    EXPECT_TRUE(w->BoxAt(0)->text().isEmpty());
    EXPECT_EQ(w->FirstMonthList()->currentIndex(), 0);
}

}  // namespace
}  // namespace bb
