// The report save dialogs driven directly: the name from a clicked file, a blank
// name, Cancel, the folder it opens on, and each answer of the overwrite question;
// and the Qt prompter putting both behind the prompt port.
#include "platform/widgets/save_file_dialog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/desktop/prompt_qt.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Saves a picture only when BB_SCREENSHOT_DIR is set; an ordinary run writes nothing.
void Grab(QWidget& w, const char* name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name);
}

// Gives each test a fresh league folder with one .txt file, one .htm file and an empty Reports
// subfolder. The member dir must stay declared before league, whose initializer uses it.
struct SaveDialogTest : ::testing::Test {
  test::TempDir dir;
  fs::path league = dir.path() / "ZT2023";
  void SetUp() override {
    fs::create_directories(league / "Reports");
    std::ofstream(league / "Standings.txt") << "old standings text";
    std::ofstream(league / "Leaders.htm") << "<html></html>";
  }
  static QStringList Items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
};

TEST_F(SaveDialogTest, AClickedFileGivesItsNameAndSaveAddsTheExtension) {
  std::vector<std::string> told;
  // Messages go to this callback instead of a box on the screen, so the test can count them and
  // nothing waits for a click.
  SaveFileDialog d(league.string(), ".txt", [&](const std::string& m) { told.push_back(m); });
  d.show();
  EXPECT_EQ(d.windowTitle(), "Choose file name and location.");
  EXPECT_EQ(d.findChild<QLabel*>("FileNameExtLabel")->text(), ".txt");
  auto* files = d.findChild<QListWidget*>("File1");
  // The list shows only files with the dialog's extension, so Leaders.htm is left out.
  EXPECT_EQ(Items(files), QStringList{"Standings.txt"});
  EXPECT_TRUE(Items(d.findChild<QListWidget*>("Dir1")).contains("Reports"));
  Grab(d, "save_file_dialog.png");
  // The signal is emitted directly, without a mouse. The name box receives the name without its
  // extension, which the label shows and SAVE puts back.
  emit files->itemClicked(files->item(0));
  EXPECT_EQ(d.findChild<QLineEdit*>("FileNameText")->text(), "Standings");
  d.findChild<QPushButton*>("SAVECommand")->click();
  ASSERT_TRUE(d.Chosen().has_value());
  EXPECT_EQ(d.Chosen()->folder, league.string());
  EXPECT_EQ(d.Chosen()->fileName, "Standings.txt");
  EXPECT_TRUE(told.empty());
}

TEST_F(SaveDialogTest, ABlankNameIsRefusedAndCancelReturnsNothing) {
  std::vector<std::string> told;
  SaveFileDialog d(league.string(), ".htm", [&](const std::string& m) { told.push_back(m); });
  d.show();
  EXPECT_EQ(Items(d.findChild<QListWidget*>("File1")), QStringList{"Leaders.htm"});
  // A name of blanks only counts as empty: the message is sent, the dialog stays open and nothing
  // is chosen, so the user can try again.
  d.findChild<QLineEdit*>("FileNameText")->setText("   ");
  d.findChild<QPushButton*>("SAVECommand")->click();
  EXPECT_EQ(told, std::vector<std::string>{"You must enter a file name!"});
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.Chosen().has_value());
  // A typed name keeps its inner blanks and loses the outer ones.
  d.findChild<QLineEdit*>("FileNameText")->setText("  Team Totals ");
  d.findChild<QPushButton*>("SAVECommand")->click();
  ASSERT_TRUE(d.Chosen().has_value());
  EXPECT_EQ(d.Chosen()->fileName, "Team Totals.htm");

  // No callback is needed here, since this path has no message to give.
  SaveFileDialog cancelled(league.string(), ".htm", nullptr);
  cancelled.show();
  // A name is typed first to show that Cancel drops it rather than returning it.
  cancelled.findChild<QLineEdit*>("FileNameText")->setText("Kept");
  cancelled.findChild<QPushButton*>("CANCELCOMMAND")->click();
  EXPECT_FALSE(cancelled.Chosen().has_value());
  EXPECT_FALSE(cancelled.isVisible());
}

TEST_F(SaveDialogTest, EachDialogOpensOnTheFolderGivenWhateverWasChosenBefore) {
  SaveFileDialog first(league.string(), ".txt", nullptr);
  auto* folders = first.findChild<QListWidget*>("Dir1");
  auto found = folders->findItems("Reports", Qt::MatchExactly);
  // Stops the test here if the folder is not listed, as found[0] below would then be out of range.
  ASSERT_EQ(found.size(), 1);
  // Activating a folder moves the dialog into it and lists its files anew; Reports is empty, so
  // the file list is too.
  emit folders->itemActivated(found[0]);
  // Compared as paths, not as text, so a doubled separator makes no difference.
  EXPECT_EQ(fs::path(first.Folder()), league / "Reports");
  EXPECT_TRUE(Items(first.findChild<QListWidget*>("File1")).isEmpty());
  first.findChild<QLineEdit*>("FileNameText")->setText("Inside");
  first.findChild<QPushButton*>("SAVECommand")->click();
  EXPECT_EQ(fs::path(first.Chosen()->folder), league / "Reports");

  // The first dialog saved into Reports, yet this one starts at the folder passed to it, with an
  // empty name.
  SaveFileDialog second(league.string(), ".txt", nullptr);
  EXPECT_EQ(fs::path(second.Folder()), league);
  EXPECT_TRUE(second.findChild<QLineEdit*>("FileNameText")->text().isEmpty());
}

TEST_F(SaveDialogTest, TheOverwriteQuestionReturnsEachAnswer) {
  struct Row {
    const char* button;
    const char* caption;
    ExistingFileAnswer answer;
  };
  // Each row ties a button's object name and caption to the answer it must give; the & marks the
  // shortcut key.
  const Row rows[] = {{"Command1", "&Overwrite file", ExistingFileAnswer::Overwrite},
                      {"Command2", "&Add to existing file", ExistingFileAnswer::Append},
                      {"Command3", "&Cancel", ExistingFileAnswer::Cancel}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    // A new dialog for each row, since a click closes it and an earlier answer must not carry
    // over.
    ExistingFileDialog d;
    d.show();
    EXPECT_EQ(d.objectName(), "ZTDISKCHOICE");
    auto* b = d.findChild<QPushButton*>(row.button);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), row.caption);
    // One picture is enough, so only one of the three rounds takes it.
    if (row.answer == ExistingFileAnswer::Append) Grab(d, "existing_file_dialog.png");
    b->click();
    EXPECT_EQ(d.Answer(), row.answer);
    EXPECT_FALSE(d.isVisible());
  }
  // The file the question was about is left alone by the dialog itself.
  std::ifstream in(league / "Standings.txt");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "old standings text");
}

TEST_F(SaveDialogTest, TheQtPrompterAsksThroughBothDialogs) {
  auto prompter = MakeQtPrompter();
  std::string seen;
  // Set before the call because ChooseSaveFile does not return until its dialog closes. The timer
  // fires in the dialog's own event loop, where the dialog is the active modal widget and can be
  // filled in and saved.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<SaveFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // Copied while the dialog is still up, to be checked once the call has returned.
    seen = d->objectName().toStdString();
    d->findChild<QLineEdit*>("FileNameText")->setText("Injuries");
    d->findChild<QPushButton*>("SAVECommand")->click();
  });
  auto target = prompter->ChooseSaveFile(league.string(), ".txt");
  EXPECT_EQ(seen, "ZTOrrinSaveFile");
  ASSERT_TRUE(target.has_value());
  EXPECT_EQ(target->fileName, "Injuries.txt");
  EXPECT_EQ(fs::path(target->folder), league);

  // The same arrangement for the second question: the click on Command2 ends the wait, and its
  // Append comes back through the prompter.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<ExistingFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->findChild<QPushButton*>("Command2")->click();
  });
  EXPECT_EQ(prompter->AskExistingFile((league / "Standings.txt").string()), ExistingFileAnswer::Append);
}

}  // namespace
}  // namespace bb
