// The all-star team window from the main window's Organize > Create All-Star Teams:
// the folders it proposes, the vote's selection the menu entry makes, and a creation
// that ends with the window hidden and the all-star league active. With
// BB_SCREENSHOT_DIR set the window is saved there as a PNG.
#include "reports/league/all_star_league_window.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/bytes/bytes.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "reports/league/all_star_league.h"
#include "records/player/player_record.h"
#include "store/league/league_records.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/modal_window_steps.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(AllStarLeagueWindowTest, CreatesTheAllStarLeagueFromTheOrganizeMenu) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeagueOf(p, {1, 2, 41, 42});
  // Seasons to vote on: the regulars of each team have played at their positions.
  for (int team : {1, 2, 41, 42})
    for (int place = 1; place <= 8; ++place) {
      PlayerRecord r = ReadPlayerRecord(p, (team - 1) * test::kFixturePlayersPerTeam + place);
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, place + 1))].GamesAtPosition = 100;
      r.BattingExtrasByKind[1].GamesPlayed = 100;
      BlockLine(r.SplitBattingLines, 2, kReplayKind).AtBats = 400;
      BlockLine(r.SplitBattingLines, 2, kReplayKind).BaseHits = static_cast<std::int16_t>(100 + place);
      WritePlayerRecord(p, r);
    }
  t.SaveSettingsForThisLeague();
  SaveSetupFile(p);
  const std::string league = NormaliseFolderText(p.folders.ActiveLeagueFolder.string());
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  QAction* entry = main.Action(MenuCommand::CreateAllStarTeams);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "Create All-Star Teams");

  const std::string made = league + "All Star Teams" + std::string(1, std::filesystem::path::preferred_separator);
  t.prompts().ExpectMessage("All Star teams are located in " + made + ".");
  bool hidden = false;
  test::WhenModalShown<ZTCreateAllStarTeams>([&](ZTCreateAllStarTeams& w) {
    EXPECT_EQ(w.windowTitle(), "Create All-Star Teams");
    EXPECT_EQ(w.findChild<QLabel*>("Label1")->text().toStdString(), TrimRight(league));
    EXPECT_EQ(w.findChild<QLineEdit*>("Text1")->text().toStdString(), league + "All Star Teams");
    // The menu entry put both leagues and every league team into the vote.
    const ReportState& rs = *p.reports;
    EXPECT_EQ(rs.LeagueIncluded[1], 1);
    EXPECT_EQ(rs.LeagueIncluded[2], 1);
    for (int team : {1, 40, 80, 201, 240}) EXPECT_EQ(rs.TeamSelectionFlags[static_cast<std::size_t>(team)], 1) << team;
    EXPECT_EQ(rs.TeamSelectionFlags[99], 0);
    EXPECT_LE(w.width(), 1280);
    test::SaveShot(&w, "create_all_star_teams.png");
    w.findChild<QPushButton*>("Command2")->click();
    hidden = !w.isVisible();
    if (!hidden) w.hide();  // a refusal keeps the window up: the test goes on to fail
  });
  entry->trigger();
  EXPECT_TRUE(hidden);
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), made);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(made) / "Teamdata"));
  EXPECT_EQ(p.settings->RecentLeagueFolders.at(0), made);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
