/*
 * Opens the era and record editors through the main menu, as a person would, and works their
 * widgets by object name. Data is first written to the program's files, then a menu action is
 * triggered, which returns once the modal dialog has closed. The checks therefore sit in a
 * zero-delay timer callback queued beforehand, which runs inside the dialog's own event loop and
 * has to close the dialog. What the dialog left in the tables or files is checked after the
 * trigger.
 */
#include "league/era_editor_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/main_window.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/catalog/era_table.h"
#include "store/league/record_book.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Writes a picture of the window when BB_SCREENSHOT_DIR is set and otherwise does nothing, so no
// check depends on it.
void Save(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

class EditorWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main = std::make_unique<MainWindow>(t.p());
    main->show();
    main->Activate();
    QApplication::processEvents();
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  // Declared before the window so that it is destroyed after it: the window is built on this
  // program.
  test::TestProgram t;
  std::unique_ptr<MainWindow> main;
};

TEST_F(EditorWindowsTest, HistoricalEraDataOpensAtTheYearBeforeTheEdition) {
  EraRecord& r = p().era->EraTable(1, p().session.EditionYear - 1);
  r.EraHits = 248.3;
  r.EraHomeRuns = 30.1;
  r.EraSeasonGames = 162;
  r.EraEarnedRunAverage = 4.17;
  SaveEraTable(p());
  LoadEraTable(p());
  t.prompts().ExpectMessage("Changing era info", PromptAnswer::Yes);
  // A failed ASSERT inside the callback leaves just the callback, and a dialog that never opened
  // would run no checks in it; this flag makes the test notice the latter.
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    seen = true;
    EXPECT_EQ(w->objectName(), "ZTERAFORM");
    EXPECT_EQ(w->windowTitle(), "Era Data");
    auto* frame = w->findChild<QGroupBox*>("EraFrame");
    EXPECT_EQ(frame->title().toStdString(),
              std::to_string(p().session.EditionYear - 1) + " - National (1)");
    // The fifteen boxes share one object name, so their index is what tells them apart: 0 is hits,
    // 4 walks and 14 the earned run average.
    auto boxes = w->findChildren<QLineEdit*>("DataText");
    ASSERT_EQ(boxes.size(), 15);
    EXPECT_EQ(boxes[0]->text().toStdString(), "248.3");
    EXPECT_EQ(boxes[14]->text().toStdString(), "4.17");
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
    Save(w, "era_form.png");
    // Typing in a box stores at once; Cancel and No drops it again.
    boxes[4]->setText("91.2");
    emit boxes[4]->textEdited("91.2");  // as typed by the person
    EXPECT_DOUBLE_EQ(p().era->EraTable(1, p().session.EditionYear - 1).EraWalks, 91.2);
    t.prompts().ExpectMessage("Save changes?", PromptAnswer::No);
    w->findChild<QPushButton*>("CANCEL")->click();
  });
  main->Action(MenuCommand::HistoricalEraData)->trigger();
  EXPECT_TRUE(seen);
  EXPECT_DOUBLE_EQ(p().era->EraTable(1, p().session.EditionYear - 1).EraWalks, 0);
}

// Looked at and left with Escape, nothing typed: no question about saving.
TEST_F(EditorWindowsTest, HistoricalEraDataLeftUntouchedAsksNothing) {
  t.prompts().ExpectMessage("Changing era info", PromptAnswer::Yes);
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    seen = true;
    // The boxes were filled by the window, not typed in.
    EXPECT_FALSE(w->findChildren<QLineEdit*>("DataText").empty());
    // Takes the same way out as the Escape key. No save question is queued, so one that appeared
    // would be reported in the teardown.
    w->reject();
  });
  main->Action(MenuCommand::HistoricalEraData)->trigger();
  EXPECT_TRUE(seen);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EditorWindowsTest, LeagueRecordsOpenWithTheBookOfTheLeague) {
  // Sized so that index 305 exists. The blank names get no row, which leaves two in the list.
  p().settings->tables.RecordCategoryNames.assign(601, "");
  p().settings->tables.RecordCategoryNames[45] = "Batting Average";
  p().settings->tables.RecordCategoryNames[305] = "Home Wins";
  p().rules->RecordsFolder = p().folders.ActiveLeagueFolder;
  LoadRecordBook(p());
  auto& season = p().rules->RecordBookTable.At(kSeasonHalf, 45);
  // Averages are kept as whole thousandths: 412 is shown as ".412", and ".500" typed below is
  // saved as 500.
  season.RecordValues[0] = 412;
  season.RecordHolders[0] = "Ames";
  season.RecordTeams[0] = "RIV";
  season.RecordDates[0] = "1985";
  SaveRecordBook(p());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    seen = true;
    EXPECT_EQ(w->objectName(), "ZTEditRecords");
    auto* list = w->findChild<QListWidget*>("RecordList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text().toStdString(), "Team: Home Wins");
    list->setCurrentRow(0);
    auto values = w->findChildren<QLineEdit*>("StatText");
    ASSERT_EQ(values.size(), 10);
    // Box 5 is the first season value and box 0 the first single-game value, which is still blank.
    EXPECT_EQ(values[5]->text().toStdString(), ".412");
    EXPECT_EQ(values[0]->text().toStdString(), "");
    values[0]->setText(".500");
    Save(w, "edit_records.png");
    w->findChild<QPushButton*>("SaveCommand")->click();
  });
  main->Action(MenuCommand::EditLeagueRecords)->trigger();
  EXPECT_TRUE(seen);
  LoadRecordBook(p());
  EXPECT_EQ(p().rules->RecordBookTable.At(kSingleGameHalf, 45).RecordValues[0], 500);
}

}  // namespace
}  // namespace bb
