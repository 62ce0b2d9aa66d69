// The league copy, model and folder deletion windows as a person meets them from the
// main window's menus, over a small fixture league: Utilities > Backup/Copy Current
// Database and > Create Playoff Data Base copy it, Organize > Model League models
// it, Utilities > Delete League Folder(s) deletes a copy. With BB_SCREENSHOT_DIR set
// each window is saved as a picture.
#include <filesystem>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "league/setup/league_copy.h"
#include "league/setup/league_copy_window.h"
#include "league/setup/league_folder_delete_window.h"
#include "league/setup/league_model_window.h"
#include "league/setup/modal_script.h"
#include "platform/files/paths.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/playoffs.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// Runs menu commands of the main window against a four-team league on disk and checks what they
// leave behind. A test opens the main window, starts a ModalScript and triggers the action; the
// script works the modal window while trigger is still waiting, and Done shows afterwards that the
// step finished. The checks then read the folders and p.directory, which is loaded again once the
// active league has changed. In the copy test the second half starts from the folder the first
// half made, so it depends on it.
class LeagueToolWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p, 4);
    LoadPlayoffs(p);
    // Series 1 pairs teams 1 and 2 and is saved to the league's files, so the playoff copy has a
    // bracket to choose its teams from.
    PlayoffStateRecord& bracket = p.calendar->PlayoffTable[static_cast<std::size_t>(p.calendar->PlayoffNumber)];
    bracket.SeriesHomeTeam[1] = 1;
    bracket.SeriesOtherTeam[1] = 2;
    SavePlayoffs(p);
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();
    league = NormaliseFolderText(p.folders.ActiveLeagueFolder.string());
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  std::unique_ptr<MainWindow> Open() {
    auto w = std::make_unique<MainWindow>(p);
    w->show();
    w->Activate();
    QApplication::processEvents();
    return w;
  }
  // EXPECT lets a step carry on after a failure, so it still reaches the click that closes the
  // window and lets trigger return.
  static void Fits(QWidget* w) {
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
  }

  test::TestProgram t;
  // Bound to the program inside t, so t must be declared first.
  Program& p = t.p();
  // The source league's folder, fixed in SetUp; p.folders.ActiveLeagueFolder moves on to each
  // copy.
  std::string league;
};

TEST_F(LeagueToolWindows, TheLeagueIsCopiedAndMadeAPlayoffLeagueFromTheUtilitiesMenu) {
  auto w = Open();
  QString current, proposed;
  {
    ModalScript script({[&](QWidget* modal) {
      auto* copy = qobject_cast<CopyDatabaseWindow*>(modal);
      // No modal window yet, or a different one on top: false makes the script try this step again
      // at a later tick.
      if (copy == nullptr) return false;
      current = copy->CurrentFolderLabel()->text();
      proposed = copy->CopyToText()->text();
      Fits(copy);
      Shot(copy, "copy_database_window.png");
      copy->Button("Command2")->click();
      return true;
    }});
    // The script must already be running here, since the test gets no further until the window has
    // closed.
    w->Action(MenuCommand::BackupDatabase)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  EXPECT_EQ(current.toStdString(), TrimRight(league));
  // The last separator is dropped before the suffix goes on, so a league in "x/ABC/" is offered
  // "x/ABCBackup/", a folder beside it and not inside it.
  EXPECT_EQ(proposed.toStdString(), league.substr(0, league.size() - 1) + "Backup/");
  const std::string backup = league.substr(0, league.size() - 1) + "Backup/";
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), backup);
  EXPECT_TRUE(FileExists(fs::path(backup) / kPlayerFileName));

  // From the backup, a playoff league of the bracket's two teams.
  const std::string playoffs = (SeasonsFolder(p) / "Playoffs").string();
  {
    ModalScript script({[&](QWidget* modal) {
      auto* copy = qobject_cast<CopyDatabaseWindow*>(modal);
      if (copy == nullptr) return false;
      copy->CopyToText()->setText(QString::fromStdString(playoffs));
      Shot(copy, "copy_database_window_playoff.png");
      copy->Button("Command2")->click();
      return true;
    }});
    w->Action(MenuCommand::CreatePlayoffDatabase)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(playoffs));
  // Read afresh from the playoff folder; otherwise the flags could be those SetUp loaded from the
  // source league. Team 3 is in no series set here, so it must be out of use.
  LoadTeamDirectory(p);
  EXPECT_EQ(p.directory->TeamTable[1].TeamInUse, 1);
  EXPECT_EQ(p.directory->TeamTable[2].TeamInUse, 1);
  EXPECT_EQ(p.directory->TeamTable[3].TeamInUse, 0);
}

TEST_F(LeagueToolWindows, TheLeagueIsModelledFromTheOrganizeMenu) {
  auto w = Open();
  const std::string target = (SeasonsFolder(p) / "Model1986").string();
  QString oldText, newText;
  {
    ModalScript script({[&](QWidget* modal) {
      auto* model = qobject_cast<ModelLeagueWindow*>(modal);
      if (model == nullptr) return false;
      oldText = model->FolderText(ModelLeagueWindow::Old)->text();
      newText = model->FolderText(ModelLeagueWindow::New)->text();
      // The new data come from the league itself: every player finds his team again.
      model->PointAt(ModelLeagueWindow::From, league);
      model->FolderText(ModelLeagueWindow::New)->setText(QString::fromStdString(target));
      Fits(model);
      Shot(model, "model_league_window.png", true);
      model->Button("ModelCommand")->click();
      return true;
    }});
    w->Action(MenuCommand::ModelLeague)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  // The window shows the folder without the closing separator that league carries.
  EXPECT_EQ(oldText.toStdString(), league.substr(0, league.size() - 1));
  EXPECT_EQ(newText.toStdString(), (SeasonsFolder(p) / "New Folder").string());
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(target));
  LoadTeamDirectory(p);
  EXPECT_EQ(p.directory->TeamTable[1].TeamSeasonYear, 1986);
  EXPECT_EQ(p.directory->TeamTable[1].RosterPlayerNumbers[1], 1);
}

TEST_F(LeagueToolWindows, ALeagueFolderIsDeletedFromTheUtilitiesMenu) {
  const fs::path old = SeasonsFolder(p) / "ZT2019";
  fs::create_directories(old);
  // Ten bytes of filler, not league records: the deletion must work without readable contents.
  for (const char* file : {"Teamdata", "ZTPLAYER"}) WriteWholeFile(old / file, Bytes(10, 'x'));
  auto w = Open();
  // Both answers are queued before the menu command, because the test itself can't answer while
  // trigger is waiting.
  t.prompts().ExpectMessage("Delete?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please Confirm!", PromptAnswer::Yes);
  {
    ModalScript script({[&](QWidget* modal) {
      auto* del = qobject_cast<DeleteLeagueFoldersWindow*>(modal);
      if (del == nullptr) return false;
      EXPECT_EQ(NormaliseFolderText(del->OpenedFolder().string()), NormaliseFolderText(SeasonsFolder(p).string()));
      del->OpenFolder(old);
      Fits(del);
      Shot(del, "delete_league_folders_window.png", true);
      del->Button("DeleteCommand")->click();
      // The window is left through its own button, so that trigger can return.
      del->Button("ExitCommand")->click();
      return true;
    }});
    w->Action(MenuCommand::DeleteLeagueFolders)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  EXPECT_FALSE(fs::exists(old));
  // Only the opened folder may go; the active league beside it keeps its team file.
  EXPECT_TRUE(FileExists(fs::path(league) / kTeamFileName));
}

}  // namespace
}  // namespace bb
