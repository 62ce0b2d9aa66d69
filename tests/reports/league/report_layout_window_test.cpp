// The report layout window from its opener (the player database's "&Layout" once that
// window is there): a pick into a chosen column, the refusal for a built-in report,
// a second opening after the database moved to another report and "&Ok". With
// BB_SCREENSHOT_DIR set the window is saved there as PNGs.
#include "reports/leaders/report_layout_window.h"

#include <cstdlib>
#include <functional>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/modal_window_steps.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Click(QListWidget* list, int row) { emit list->itemClicked(list->item(row)); }

int RowOf(QListWidget* list, const QString& text) {
  for (int r = 0; r < list->count(); ++r)
    if (list->item(r)->text() == text) return r;
  return -1;
}

TEST(ReportLayoutWindowTest, PicksIntoAUserReportAndFollowsTheDatabase) {
  test::TestProgram t;
  Program& p = t.p();
  BuildStatCategoryNames(p);
  BuildReportCategoryNames(p);
  p.settings->record.Set(setting::LastDatabaseLayout, std::uint8_t{0});
  QWidget database;
  database.resize(400, 300);
  database.show();
  int shownReport = 0;

  test::WhenModalShown<ZTDATAPREFERENCES>([&](ZTDATAPREFERENCES& w) {
    EXPECT_EQ(w.windowTitle(), "Varnix! PC Baseball Report Layout");
    EXPECT_LE(w.width(), 1280);
    EXPECT_LE(w.height(), 800);
    auto* reports = test::ChildNamed<QComboBox>(&w, "ReportList");
    auto* columns = test::ChildNamed<QListWidget>(&w, "ColumnList");
    auto* label = test::ChildNamed<QLabel>(&w, "MayNotModifyLabel");
    EXPECT_EQ(reports->count(), 90);
    EXPECT_EQ(reports->currentText(), " 1 Basic Batting");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(columns->count(), 25);
    test::SaveShot(&w, "report_layout_built_in.png");
    t.prompts().ExpectMessage("Reports 1 thru 46 may not be modified!");
    Click(columns, 0);
    EXPECT_EQ(w.Editor().SelectedColumn(), 0);

    reports->setCurrentIndex(49);
    EXPECT_FALSE(label->isVisible());
    Click(columns, 3);
    reports->setCurrentIndex(59);
    EXPECT_EQ(shownReport, 59);
    auto* batting = test::ChildNamed<QListWidget>(&w, "BatList");
    Click(batting, RowOf(batting, "Hits"));
    EXPECT_EQ(ReportColumnLayout(p.settings->record, 59, 4), 3);
    EXPECT_EQ(columns->item(3)->text(), "  4-Hits");
    auto* name = test::ChildNamed<QLineEdit>(&w, "ReportText");
    name->setText("My Hitters");
    emit name->editingFinished();
    EXPECT_EQ(reports->currentText(), " 60 My Hitters");
    EXPECT_EQ(reports->currentIndex(), 59);
    test::SaveShot(&w, "report_layout_user.png");
    w.hide();
  });
  OpenReportLayoutWindow(p, &database, shownReport);

  // The database moved to report 12: its columns, the list as it was left, and "&Ok".
  shownReport = 11;
  test::WhenModalShown<ZTDATAPREFERENCES>([&](ZTDATAPREFERENCES& w) {
    auto* reports = test::ChildNamed<QComboBox>(&w, "ReportList");
    auto* columns = test::ChildNamed<QListWidget>(&w, "ColumnList");
    EXPECT_EQ(reports->currentIndex(), 59);
    EXPECT_EQ(columns->item(0)->text().toStdString(), ReportLayoutColumnRows(p, 11)[0]);
    test::SaveShot(&w, "report_layout_second_opening.png");
    test::ChildNamed<QPushButton>(&w, "Command1")->click();
  });
  OpenReportLayoutWindow(p, &database, shownReport);
  SetReportColumnLayout(p.settings->record, 59, 4, 0);
  LoadSetupFile(p);
  EXPECT_EQ(ReportColumnLayout(p.settings->record, 59, 4), 3);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
