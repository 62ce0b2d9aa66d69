// The leader boards' Custom tab opened from Reports > Players > Leader Boards on a
// fixture league: a standard report shown and locked, an own report named, a key
// statistic stored by a left press and cleared by a right press, and the report
// viewed through the report channel. With BB_SCREENSHOT_DIR set the tab is saved.
#include "reports/custom_leaders/custom_leader_tab_widget.h"

#include <cstdlib>
#include <string>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/bytes/bytes.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "reports/leaders/leader_board_window.h"
#include "store/league/league_records.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "roster/draft/draft_menu_open.h"
#include "support/test_program.h"

namespace bb {
namespace {

// A press on the grid's cell as the mouse makes it.
void PressCell(QTableWidget* grid, int row, int column, Qt::MouseButton button) {
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  QTest::mousePress(grid->viewport(), button, Qt::NoModifier, cell.center());
  QTest::mouseRelease(grid->viewport(), button, Qt::NoModifier, cell.center());
}

TEST(CustomLeaderTab, StandardAndOwnReportsFromTheMenu) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeagueOf(p, {1, 2, 3});
  t.SaveSettingsForThisLeague();
  p.settings->record.Set(setting::LeaderBoardTab, std::uint8_t{0});
  p.settings->record.Set(setting::LeaderSubListChoice, std::int16_t{2});
  SaveSetupFile(p);
  auto* shown = test::RecordReports(p);

  const bool opened = test::OpenFromMainMenu<ZTleaderboard>(p, MenuCommand::PlayerReport7, [&](ZTleaderboard* window) {
    window->Tabs()->setCurrentIndex(6);
    QTest::qWait(100);
    CustomLeaderTab* tab = window->CustomTab();
    ASSERT_NE(tab, nullptr);
    // The standard "General" report: shown, not editable.
    EXPECT_EQ(tab->ReportList()->count(), 51);
    EXPECT_EQ(tab->Frame()->title(), "Current Leader Report:General");
    EXPECT_EQ(tab->CellText(0, 1), "Column 1");
    EXPECT_EQ(tab->CellText(1, 0), "Section 1");
    EXPECT_EQ(tab->CellText(1, 1), "Games Played");
    EXPECT_FALSE(tab->NoEditLabel()->isHidden());
    EXPECT_FALSE(tab->ClearButton()->isEnabled());
    // A press on a standard report is refused and told.
    t.prompts().ExpectMessage("Standard Reports 1 thru 11 may not be changed");
    PressCell(tab->LeaderGrid(), 1, 1, Qt::RightButton);
    EXPECT_EQ(LeaderReportColumn(p.settings->record, 0, 1), 1);
    EXPECT_EQ(tab->KeyLabel()->text(), "Key Statistic:");
    test::SaveScreenshot(window, "leader_boards_custom_general.png");

    // An own report: named, a key statistic stored and cleared.
    tab->ReportList()->setCurrentIndex(20);
    emit tab->ReportList()->activated(20);
    EXPECT_TRUE(tab->NoEditLabel()->isHidden());
    EXPECT_TRUE(tab->ClearButton()->isEnabled());
    tab->ReportText()->setText("Power Hitters");
    tab->ReportText()->setModified(true);
    emit tab->ReportText()->editingFinished();
    EXPECT_EQ(tab->ReportList()->itemText(20).trimmed(), "Power Hitters");
    EXPECT_EQ(tab->Frame()->title(), "Current Leader Report:Power Hitters");
    QComboBox* batting = tab->KeyList(0);
    const int homeRuns = batting->findText("Home Runs");
    ASSERT_GE(homeRuns, 0);
    batting->setCurrentIndex(homeRuns);
    emit batting->activated(homeRuns);
    EXPECT_EQ(tab->KeyLabel()->text(), "Key Statistic:Home Runs");
    PressCell(tab->LeaderGrid(), 1, 1, Qt::LeftButton);
    EXPECT_EQ(tab->CellText(1, 1), "Home Runs");
    EXPECT_EQ(LeaderReportColumn(p.settings->record, 20, 1), 6);
    PressCell(tab->LeaderGrid(), 1, 2, Qt::LeftButton);
    PressCell(tab->LeaderGrid(), 1, 2, Qt::RightButton);
    EXPECT_EQ(LeaderReportColumn(p.settings->record, 20, 2), 0);
    test::SaveScreenshot(window, "leader_boards_custom_own.png");

    tab->ViewButton()->click();
    ASSERT_EQ(shown->presented.size(), 1u);
    EXPECT_EQ(shown->presented[0].text.rfind(" Varnix! PC Baseball Leaders\r\n", 0), 0u);
    EXPECT_NE(shown->presented[0].text.find("Home Runs"), std::string::npos);
    window->ExitButton()->click();
  });
  EXPECT_TRUE(opened);
  // The name and the layout were saved with the settings.
  LoadSetupFile(p);
  EXPECT_EQ(TrimRight(p.settings->record.Get(setting::LeaderReportNames, 20)), "Power Hitters");
  EXPECT_EQ(LeaderReportColumn(p.settings->record, 20, 1), 6);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
