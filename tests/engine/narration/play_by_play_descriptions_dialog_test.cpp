// The "Play By Play Descriptions" window shown offscreen and driven by its controls.
#include "engine/narration/play_by_play_descriptions_dialog.h"

#include <cstdlib>
#include <filesystem>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "engine/narration/phrase_editor.h"
#include "program/settings_state.h"
#include "store/catalog/phrases.h"
#include "records/settings/settings_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

template <class W>
W* Child(QWidget& w, const char* name) {
  // The search covers the whole tree below the window, by object name. EXPECT is used because
  // ASSERT cannot stand in a function that returns a value; it names the missing control in the
  // test output.
  auto* c = w.findChild<W*>(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// Types `text` into a box key by key, as a person would.
void Type(QLineEdit* box, const QString& text) {
  for (QChar c : text) {
    // The box takes the character from the event's text, so no real key code is needed. Going
    // through key events matters because setText does not emit textEdited, the signal for a change
    // made by the user.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(box, &press);
  }
}

// A QLabel has no click signal or click() of its own, so the mouse release is sent to it directly.
void ClickLabel(QLabel* label) {
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(label, &release);
}

// Fixture that builds a program and its window for each test, so edits and files made in one test
// do not reach the next. The window is not shown until a test calls show().
class DescriptionsWindow : public testing::Test {
 public:
  DescriptionsWindow() : p(t.p()), w(p) { p.settings->record.Set(setting::PhraseFileName, kDefaultPhraseFileName); }
  // The boxes are numbered from 1 like the phrase variants they edit: box 3 changes variant 3 of
  // the selected entry.
  QLineEdit* Box(int i) { return Child<QLineEdit>(w, ("PBPtext" + std::to_string(i)).c_str()); }
  QListWidget* Files() { return Child<QListWidget>(w, "PbpFileList"); }
  void Click(const char* name) { Child<QPushButton>(w, name)->click(); }
  // The order of these three members matters. The program must exist before the reference to it
  // and the window built on it, and the window must be destroyed before the program.
  test::TestProgram t;
  Program& p;
  PlayByPlayDescriptionsDialog w;
};

TEST_F(DescriptionsWindow, ShowsTheFirstEntryAndItsCaptions) {
  w.show();
  EXPECT_EQ(w.windowTitle(), "Play By Play Descriptions");
  EXPECT_EQ(w.objectName(), "ZTDESCRIPTIONS");
  // Rows count from 0 and entries from 1, so row 0 shows "1 back to the mound".
  EXPECT_EQ(Child<QListWidget>(w, "PBPlist")->count(), 402);
  EXPECT_EQ(Child<QListWidget>(w, "PBPlist")->item(0)->text(), "1 back to the mound");
  EXPECT_EQ(Child<QGroupBox>(w, "PBPframe")->title(), "'back to the mound'");
  EXPECT_EQ(Box(1)->text(), "back to the mound");
  EXPECT_EQ(Box(1)->maxLength(), 40);
  EXPECT_EQ(Child<QLabel>(w, "Label6")->text(), "31% Usage");
  EXPECT_EQ(Child<QLabel>(w, "Label7")->text(), "13% Usage");
  EXPECT_EQ(Child<QLabel>(w, "Label8")->text(), "1% Usage");
  EXPECT_EQ(Child<QPushButton>(w, "SearchCommand")->toolTip(), "Search Play-By-Play For This Phrase. ");
  EXPECT_EQ(Child<QPushButton>(w, "SAVECommand")->text(), "&Save");
  EXPECT_EQ(Child<QPushButton>(w, "CANCELCommand")->text(), "&Cancel");
  EXPECT_FALSE(Child<QGroupBox>(w, "SaveAsFrame")->isVisible());
  EXPECT_EQ(Child<QLineEdit>(w, "SaveAsText")->text(), "NewPbpFile");
  EXPECT_EQ(Child<QLabel>(w, "Label2")->text(), "Double-click to change play-by-play file.");
  // Only the caption is compared, since the folder behind it depends on where the test runs.
  EXPECT_TRUE(Child<QLabel>(w, "Label4")->text().startsWith("Play-By-Play File Location: "));
  ASSERT_EQ(Files()->count(), 1);
  EXPECT_EQ(Files()->currentItem()->text(), "BasePbp.ZTp");
  // For a look at the window: BB_SHOT_DIR=<folder> saves a picture of it.
  if (const char* dir = std::getenv("BB_SHOT_DIR")) {
    w.resize(1100, 560);
    w.grab().save(QString::fromStdString((std::filesystem::path(dir) / "play_by_play_descriptions.png").string()));
  }
}

TEST_F(DescriptionsWindow, ChoosingAnEntryAndEditingABoxChangesTheTable) {
  w.show();
  // Row 82 is entry 83, and choosing it must refill the boxes with that entry's variants.
  Child<QListWidget>(w, "PBPlist")->setCurrentRow(82);
  EXPECT_EQ(w.SelectedEntry(), 83);
  EXPECT_EQ(Box(2)->text(), "with the pitch");
  Box(3)->setFocus();
  // With the old text selected, the first key replaces it. Otherwise the new letters would be
  // added to the old phrase.
  Box(3)->selectAll();
  Type(Box(3), "and fires");
  // The table changes as the keys arrive, with no press of Save.
  EXPECT_EQ(PhraseVariant(p, 83, 3), "and fires");
  // Typing past forty characters is cut off.
  Box(4)->selectAll();
  Type(Box(4), QString(50, 'z'));
  EXPECT_EQ(PhraseVariant(p, 83, 4), std::string(40, 'z'));
}

TEST_F(DescriptionsWindow, SearchFillsTheHitList) {
  w.show();
  // The capitals show that the search ignores case. The hit below carries two blanks before its
  // number, unlike the same entry in the main list.
  Child<QLineEdit>(w, "SearchText")->setText("BACK TO THE MOUND");
  Click("SearchCommand");
  auto* hits = Child<QListWidget>(w, "SearchList");
  ASSERT_GE(hits->count(), 1);
  EXPECT_EQ(hits->item(0)->text(), "  1 back to the mound");
}

TEST_F(DescriptionsWindow, SaveAsListsTheNewFileWhileTheWindowKeepsToTheSelectedOne) {
  w.show();
  Click("SaveAsCommand");
  EXPECT_TRUE(Child<QGroupBox>(w, "SaveAsFrame")->isVisible());
  // The name is given without an extension, and the new file is listed with ".ZTp" added.
  Child<QLineEdit>(w, "SaveAsText")->setText("Mine");
  Click("SmallSaveAsCommandCommand");
  EXPECT_FALSE(Child<QGroupBox>(w, "SaveAsFrame")->isVisible());
  ASSERT_EQ(Files()->count(), 2);
  EXPECT_EQ(Files()->item(1)->text(), "Mine.ZTp");
  // Saving a copy does not switch to it: the list's selection and the file name in use both stay
  // on the standard file, so later edits still belong to that one.
  EXPECT_EQ(Files()->currentItem()->text(), "BasePbp.ZTp");
  EXPECT_EQ(CurrentPhraseFileName(p), "BasePbp.ZTp");
  // A bad name keeps the frame open and makes no file.
  Click("SaveAsCommand");
  // The name holds a path that leads out of the folder, so it must be refused and the list must
  // stay at two files.
  Child<QLineEdit>(w, "SaveAsText")->setText("../Escape");
  // The message has to be announced before the click, because the click itself brings it up.
  t.prompts().ExpectMessage("plain file name");
  Click("SmallSaveAsCommandCommand");
  EXPECT_TRUE(Child<QGroupBox>(w, "SaveAsFrame")->isVisible());
  EXPECT_EQ(Files()->count(), 2);
  // Clicking this label closes the frame without saving.
  ClickLabel(Child<QLabel>(w, "Label3"));
  EXPECT_FALSE(Child<QGroupBox>(w, "SaveAsFrame")->isVisible());
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(DescriptionsWindow, CancelRestoresTheTableAndHides) {
  w.show();
  Type(Box(5), " more");
  // Taken before Cancel because typing has already changed the table. Cancel therefore has to put
  // the old text back, not merely drop what is in the box.
  const std::string edited = PhraseVariant(p, 1, 5);
  Click("CANCELCommand");
  EXPECT_FALSE(w.isVisible());
  EXPECT_NE(PhraseVariant(p, 1, 5), edited);
}

TEST_F(DescriptionsWindow, DeleteRefusesTheStandardFileAndSwitchingAsks) {
  w.show();
  t.prompts().ExpectMessage("You may not delete the standard play-by-play file!");
  Click("DeleteCommand");
  // The spare file is made through the phrase functions, not the window. ASSERT stops the test if
  // it was not saved, since the rest depends on it.
  ASSERT_EQ(SavePhrasesAs(p, "Spare", "BasePbp.ZTp"), PhraseSaveAsResult::Saved);
  t.prompts().ExpectMessage("Change play-by-play file to Spare.ZTp?", PromptAnswer::Yes);
  w.SwitchFile("Spare.ZTp");
  EXPECT_EQ(Files()->currentItem()->text(), "Spare.ZTp");
  // Deleting the file in use must leave the window on a file that exists, so the selection and the
  // current name both go back to the standard one.
  t.prompts().ExpectMessage("Delete Spare.ZTp?", PromptAnswer::Yes);
  Click("DeleteCommand");
  ASSERT_EQ(Files()->count(), 1);
  EXPECT_EQ(Files()->currentItem()->text(), "BasePbp.ZTp");
  EXPECT_EQ(CurrentPhraseFileName(p), "BasePbp.ZTp");
}

}  // namespace
}  // namespace bb
