// The what-if window from the main window's Reports > Players > What If: the lists
// as each showing presets them, a refresh over the league's player file, the heading
// sort, the printed list and what a second showing keeps. With BB_SCREENSHOT_DIR set
// the window is saved there as PNGs.
#include "reports/league/what_if_window.h"

#include <cstdlib>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/league_records.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/modal_window_steps.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Runs `steps` on the what-if window once it is up, then leaves it by "E&xit".
void WhenShown(std::function<void(ZTWHATIF&)> steps) {
  test::WhenModalShown<ZTWHATIF>([steps](ZTWHATIF& w) {
    steps(w);
    test::ChildNamed<QPushButton>(&w, "EXITCommand")->click();
  });
}

class WhatIfWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 3});
    t.SaveSettingsForThisLeague();
    SaveSetupFile(p);
    // The lists a team load derives: pitchers are those who pitched.
    for (int n = 1; n <= 75; ++n) {
      PlayerRecord r = ReadPlayerRecord(p, n);
      const bool pitcher = r.PitchingTotals[kRealKind - 1].GamesPitched > 0;
      r.ListWithBatters = pitcher ? 0 : 1;
      r.ListWithPitchers = pitcher ? 1 : 0;
      WritePlayerRecord(p, r);
    }
    reports = test::RecordReports(p);
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  // The players of the league's teams the batting view lists without a minimum.
  int LeagueBatters() const {
    int n = 0;
    const auto& table = p.working->LeaguePlayerTable;
    for (std::int64_t r = 1; r <= p.working->LeaguePlayerCount; ++r) {
      const PlayerRecord& player = table[static_cast<std::size_t>(r)];
      n += player.ListWithBatters == 1 && player.PlayerTeamNumber >= 1 && player.PlayerTeamNumber <= 80;
    }
    return n;
  }
  // The pool's players on the batters' list: the pitching report of the free agents
  // shows their lines while the list stays on batters.
  int PoolBatters() const {
    int n = 0;
    const auto& table = p.working->LeaguePlayerTable;
    for (std::int64_t r = 1; r <= p.working->LeaguePlayerCount; ++r) {
      const PlayerRecord& player = table[static_cast<std::size_t>(r)];
      n += player.ListWithBatters == 1 && player.PlayerTeamNumber == 99;
    }
    return n;
  }

  test::TestProgram t;
  Program& p = t.p();
  test::RecordingReportPresenter* reports = nullptr;
};

TEST_F(WhatIfWindowTest, OpenedFromTheReportsMenuRefreshesSortsAndPrints) {
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  QAction* entry = main.Action(MenuCommand::PlayerReport13);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "What If");

  int firstRows = 0;
  WhenShown([&](ZTWHATIF& w) {
    EXPECT_EQ(w.windowTitle(), "Varnix! PC Baseball What If Reports");
    EXPECT_LE(w.width(), 1280);
    EXPECT_LE(w.height(), 800);
    // The presets of a first showing.
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "YearList")->currentText().toInt(), p.session.EditionYear - 1);
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "YearList")->count(), 2050 - 1876 + 1);
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "LeagueList")->currentText(), "N");
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "ReportList")->currentText(), "Batting");
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "TEAMlist")->currentText(), "All Teams");
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "TEAMlist")->count(), 16);
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "BatMinList")->currentText(), "400 AB");
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "FieldingMinList")->count(), 37);
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "PositionList")->count(), 11);
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "PARKList")->count(), 1000);
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "PARKList")->currentIndex(), 0);
    EXPECT_EQ(w.TeamSelection().teams[1], 1);
    EXPECT_EQ(w.TeamSelection().freeAgents, 0);
    // The grid stays empty until a refresh.
    EXPECT_EQ(w.Grid().Rows(), 0);

    test::ChildNamed<QComboBox>(&w, "BatMinList")->setCurrentIndex(0);
    test::ChildNamed<QComboBox>(&w, "PARKList")->setCurrentIndex(40);
    test::ChildNamed<QPushButton>(&w, "Command1")->click();
    firstRows = w.Grid().Rows();
    EXPECT_EQ(firstRows, 1 + LeagueBatters());
    EXPECT_EQ(LeagueBatters(), 39);  // thirteen a team
    EXPECT_EQ(w.Grid().Cell(0, 1), "Batting");
    auto* view = test::ChildNamed<QTableView>(&w, "DATAgrid");
    EXPECT_EQ(view->model()->rowCount(), firstRows);
    test::SaveShot(&w, "what_if_batting.png");

    // A click on the heading sorts ascending, the next descending; rows are renumbered.
    auto atBats = [&w](int row) { return std::stoi(w.Grid().Cell(row, 3)); };
    emit view->clicked(view->model()->index(0, 3));
    EXPECT_EQ(p.reports->GridSortDirection, 1);
    EXPECT_EQ(p.reports->GridSortColumn, 3);
    EXPECT_LE(atBats(1), atBats(firstRows - 1));
    emit view->clicked(view->model()->index(0, 3));
    EXPECT_EQ(p.reports->GridSortDirection, 2);
    EXPECT_GE(atBats(1), atBats(firstRows - 1));
    for (int row = 1; row < firstRows; ++row) ASSERT_EQ(w.Grid().Cell(row, 0), std::to_string(row));
    // A click further down renumbers only.
    const std::string first = w.Grid().Cell(1, 1);
    emit view->clicked(view->model()->index(5, 1));
    EXPECT_EQ(w.Grid().Cell(1, 1), first);
    EXPECT_EQ(p.reports->GridSortDirection, 2);
    test::SaveShot(&w, "what_if_sorted.png");

    // The printed list: the heading and ten rows.
    test::ChildNamed<QComboBox>(&w, "PrintMaxList")->setCurrentIndex(1);
    test::ChildNamed<QPushButton>(&w, "PRINTCommand")->click();
    ASSERT_EQ(reports->presented.size(), 1u);
    EXPECT_EQ(reports->presented[0].kind, "DATABASE");
    EXPECT_EQ(reports->presented[0].file.filename(), "VPC.txt");
    EXPECT_EQ(std::count(reports->presented[0].text.begin(), reports->presented[0].text.end(), '\n'), 11);

    // The pitching report of the free agents: the fixture league's pool holds its
    // namesakes on two clubs, whom its first opening put there.
    test::ChildNamed<QComboBox>(&w, "ReportList")->setCurrentIndex(1);
    test::ChildNamed<QComboBox>(&w, "TEAMlist")->setCurrentIndex(15);
    EXPECT_EQ(w.TeamSelection().freeAgents, 1);
    EXPECT_EQ(w.TeamSelection().teams[1], 0);
    test::ChildNamed<QPushButton>(&w, "Command1")->click();
    EXPECT_EQ(PoolBatters(), 2);
    EXPECT_EQ(w.Grid().Rows(), 1 + PoolBatters());
    EXPECT_EQ(w.Grid().Cell(0, 1), "Pitching");
    // The pitchers of the league with the season moved, kept for the next showing.
    test::ChildNamed<QComboBox>(&w, "TEAMlist")->setCurrentIndex(0);
    test::ChildNamed<QComboBox>(&w, "BATTERPITCHERlist")->setCurrentIndex(1);
    test::ChildNamed<QCheckBox>(&w, "YearCheck")->setChecked(true);
    test::ChildNamed<QComboBox>(&w, "YearList")->setCurrentText("1968");
    test::ChildNamed<QPushButton>(&w, "Command1")->click();
    EXPECT_GT(w.Grid().Rows(), 10);
    test::SaveShot(&w, "what_if_pitching.png");
    firstRows = w.Grid().Rows();
  });
  entry->trigger();
  QApplication::processEvents();

  // A league of thousands of players: one row each, all in the view.
  WhenShown([&](ZTWHATIF& w) {
    auto& table = p.working->LeaguePlayerTable;
    const PlayerRecord model = table[1];
    table.resize(3001, model);
    p.working->LeaguePlayerCount = 3000;
    test::ChildNamed<QComboBox>(&w, "BatMinList")->setCurrentIndex(0);
    test::ChildNamed<QPushButton>(&w, "Command1")->click();
    EXPECT_EQ(w.Grid().Rows(), 1 + LeagueBatters());
    EXPECT_EQ(test::ChildNamed<QTableView>(&w, "DATAgrid")->model()->rowCount(), w.Grid().Rows());
    EXPECT_GT(w.Grid().Rows(), 2900);
    firstRows = w.Grid().Rows();
  });
  entry->trigger();
  QApplication::processEvents();

  // A second showing keeps the grid, the season and the report and resets the filters.
  WhenShown([&](ZTWHATIF& w) {
    EXPECT_EQ(w.Grid().Rows(), firstRows);
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "ReportList")->currentText(), "Pitching");
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "YearList")->currentText(), "1968");
    EXPECT_TRUE(test::ChildNamed<QCheckBox>(&w, "YearCheck")->isChecked());
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "BATTERPITCHERlist")->currentText(), "Batters");
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "PrintMaxList")->currentText(), "All");
    EXPECT_EQ(test::ChildNamed<QComboBox>(&w, "BatMinList")->currentText(), "400 AB");
    EXPECT_EQ(p.reports->GridSortDirection, 2);
  });
  entry->trigger();
}

}  // namespace
}  // namespace bb
