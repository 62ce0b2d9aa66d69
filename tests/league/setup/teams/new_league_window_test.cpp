// The blank-league window from Utilities > "Create Blank League" and the draft-league
// window from the roster hub's League > "Create New Draft League", as a person meets
// them. With BB_SCREENSHOT_DIR set each is saved as a picture.
#include "league/setup/teams/new_league_window.h"

#include <filesystem>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "league/setup/modal_script.h"
#include "league/setup/teams/hub_steps.h"
#include "league/setup/teams/new_league.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// The tests here start from a fixture league holding teams 1, 2 and 41, already loaded and active.
// Each window is driven from inside a ModalScript step, and the result is then read from the
// program's state and files.
class NewLeagueWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    // The league files have to exist before LoadTeamDirectory can fill the team table from them.
    test::WriteFixtureLeagueOf(p, {1, 2, 41});
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();
    // The normalised text is taken to end in a separator, so parent_path() strips only that and
    // filename() gives the league folder's own name: ".../Name/" becomes "Name". The tests use it
    // as a name already taken and as a choice in the folder lists.
    sourceName = fs::path(NormaliseFolderText(p.folders.ActiveLeagueFolder.string())).parent_path().filename().string();
  }
  // Runs after each test, so a test only has to queue the messages it expects and need not check
  // the prompts itself.
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  // The caller keeps the returned pointer for the whole test, since the menu actions belong to
  // this window. Pending events are processed first so that showing and activating have taken
  // effect before an action is triggered.
  std::unique_ptr<MainWindow> Open() {
    auto w = std::make_unique<MainWindow>(p);
    w->show();
    w->Activate();
    QApplication::processEvents();
    return w;
  }
  static void Fits(QWidget* w) {
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
  }
  std::string Active() const { return NormaliseFolderText(p.folders.ActiveLeagueFolder.string()); }
  test::TestProgram t;
  // Refers into t, so t has to be declared first: members are built in order of declaration.
  Program& p = t.p();
  std::string sourceName;
};

TEST_F(NewLeagueWindows, ABlankLeagueFromTheUtilitiesMenu) {
  auto w = Open();
  // One message for two clicks: the taken name raises it, the fresh name must not.
  t.prompts().ExpectMessage("already exists!");
  // A step returns false when the modal is not the window it waits for, and true once its work is
  // done. The script has to stand ready before trigger(), because the window is handled while that
  // call is still running.
  ModalScript script({[&](QWidget* modal) {
    auto* blank = qobject_cast<BlankLeagueWindow*>(modal);
    if (blank == nullptr) return false;
    EXPECT_EQ(blank->windowTitle(), "Create A Blank League");
    EXPECT_TRUE(blank->FolderText()->text().isEmpty());
    // A name that is taken keeps the window up.
    blank->FolderText()->setText(QString::fromStdString(sourceName));
    blank->Button("Command2")->click();
    EXPECT_TRUE(blank->isVisible());
    blank->FolderText()->setText("Fresh");
    Fits(blank);
    Shot(blank, "create_blank_league_window.png");
    blank->Button("Command2")->click();
    // Read inside the step, while the window still exists.
    EXPECT_TRUE(blank->Made());
    return true;
  }});
  w->Action(MenuCommand::CreateBlankLeague)->trigger();
  EXPECT_EQ(script.Done(), 1u);
  EXPECT_EQ(Active(), NormaliseFolderText((SeasonsFolder(p) / "Fresh").string()));
  // Team numbers start at 1, so slot 0 of the table is skipped.
  for (int n = 1; n <= kTeamNumberCapacity; ++n) EXPECT_EQ(p.directory->TeamTable[static_cast<std::size_t>(n)].TeamInUse, 0);
}

TEST_F(NewLeagueWindows, ADraftLeagueFromTheRosterHub) {
  auto w = Open();
  // The messages in the order they come up: the hub's hint on opening, the refusal of the first
  // Create click, the confirmation of the second.
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  t.prompts().ExpectMessage("You must select a TEAM folder!");
  t.prompts().ExpectMessage("New Folder Created!");
  // Filled inside the step and checked after it. ASSERT_GE returns from its function without a
  // value, so it can't stand in a lambda that returns bool.
  QStringList folders;
  ModalScript script({
      HubItem("DraftLeagueMenu"),
      [&](QWidget* modal) {
        auto* draft = qobject_cast<DraftLeagueWindow*>(modal);
        if (draft == nullptr) return false;
        EXPECT_EQ(draft->windowTitle(), "Create New Draft League");
        QComboBox* list = draft->List("TeamFolderList");
        for (int i = 0; i < list->count(); ++i) folders << list->itemText(i);
        EXPECT_EQ(draft->List("YearList")->currentText(), QString::number(p.session.EditionYear));
        EXPECT_TRUE(draft->TeamOption(0)->isChecked());
        draft->FolderText()->setText("DraftYear");
        draft->TeamOption(1)->setChecked(true);
        draft->Button("CreateCommand")->click();  // no team folder chosen
        EXPECT_TRUE(draft->isVisible());
        list->setCurrentText(QString::fromStdString(sourceName));
        draft->PlayerOption(1)->setChecked(true);
        draft->List("PlayerFolderList")->setCurrentText(QString::fromStdString(sourceName));
        // Differs from the edition year checked above only if that is not 2025; the choice is what
        // team 41's season year is compared with below.
        draft->List("YearList")->setCurrentText("2025");
        Fits(draft);
        Shot(draft, "create_new_draft_league_window.png");
        draft->Button("CreateCommand")->click();
        EXPECT_TRUE(draft->Made());
        return true;
      },
      CloseHub(),
  });
  w->Action(MenuCommand::Rosters)->trigger();
  // Three steps: opening the hub item, filling in the draft window and closing the hub.
  EXPECT_EQ(script.Done(), 3u);
  ASSERT_GE(folders.size(), 2);
  EXPECT_EQ(folders[0].toStdString(), NoFolderChoice());
  EXPECT_TRUE(folders.contains(QString::fromStdString(sourceName)));
  EXPECT_EQ(Active(), NormaliseFolderText((SeasonsFolder(p) / "DraftYear").string()));
  EXPECT_EQ(p.directory->TeamTable[41].TeamInUse, 1);
  EXPECT_EQ(p.directory->TeamTable[41].TeamSeasonYear, 2025);
  // The new league is active by now, so LeagueFile leads to its own player file and not to the
  // source's.
  EXPECT_EQ(ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), 1).PlayerTeamNumber, 99);
}

}  // namespace
}  // namespace bb
