// The import window from the roster hub's Teams > "Import Teams": a folder chosen in
// the folder list lists its teams; Import Teams brings the chosen one in and the move
// window follows. With BB_SCREENSHOT_DIR set it is saved as a picture.
#include "league/setup/teams/team_import_window.h"

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QThread>
#include <QTreeView>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "league/setup/modal_script.h"
#include "league/setup/teams/hub_steps.h"
#include "league/setup/teams/team_move_window.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// Team 12 exists only in the source folder by the time the window opens, so finding Town12 at
// number 3 afterwards proves that it was imported and not merely left in place.
TEST(ImportTeamsWindowTest, ATeamIsImportedFromAnotherLeagueFromTheRosterHub) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeagueOf(p, {1, 2, 12});
  LoadTeamDirectory(p);
  const fs::path source = SeasonsFolder(p) / "Source";
  fs::create_directories(source);
  // The copy is made before team 12 is retired below. Source therefore lists three teams, while
  // the active league keeps only 1 and 2. Subfolders are skipped because copy_file handles single
  // files.
  for (const auto& e : fs::directory_iterator(p.folders.ActiveLeagueFolder))
    if (e.is_regular_file()) fs::copy_file(e.path(), source / e.path().filename());
  TeamRecord r = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), 12);
  r.TeamInUse = 0;
  WriteRecord(p.LeagueFile(kTeamFileName), 12, kTeamRecordLength, EncodeTeamRecord(r));
  // The record was written straight to the file, so the directory in memory still shows team 12 in
  // use until it is read again.
  LoadTeamDirectory(p);
  t.SaveSettingsForThisLeague();

  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  // Both prompts are queued before the menu is triggered, because the windows run, and ask, inside
  // that call.
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  t.prompts().ExpectMessage("Import 1 team?", PromptAnswer::Yes);
  QString label;
  int listed = 0;
  bool moveOpened = false;
  // The steps run in the order in which the windows should appear: hub, import, move, import
  // again, hub. A step that gets a window of another type returns false without touching it.
  ModalScript script({
      HubItem("ImportTeamsMenu"),
      [&](QWidget* modal) {
        auto* w = qobject_cast<ImportTeamsWindow*>(modal);
        if (w == nullptr) return false;
        EXPECT_EQ(w->windowTitle(), "Import Teams");
        EXPECT_LE(w->width(), 1280);
        EXPECT_LE(w->height(), 800);
        label = w->SelectLabel()->text();
        auto* model = qobject_cast<QFileSystemModel*>(w->FolderList()->model());
        EXPECT_NE(model, nullptr);
        // The null check has already recorded its failure. Returning here ends the step before the
        // pointer is used.
        if (model == nullptr) return true;
        w->FolderList()->setCurrentIndex(model->index(QString::fromStdString(source.string())));
        listed = w->TeamList()->count();
        for (int i = 0; i < w->TeamList()->count(); ++i)
          if (w->TeamList()->item(i)->text().contains("Town12")) w->TeamList()->item(i)->setSelected(true);
        // QFileSystemModel gathers folders on another thread and delivers them through events.
        // About 200 ms of event handling (20 rounds of 10 ms) lets the tree fill before the
        // picture is taken.
        for (int k = 0; k < 20; ++k) {
          QApplication::processEvents();
          QThread::msleep(10);
        }
        Shot(w, "import_teams_window.png");
        w->Button("IMPORTCommand")->click();
        return true;
      },
      [&](QWidget* modal) {
        auto* move = qobject_cast<MoveTeamsWindow*>(modal);
        if (move == nullptr) return false;
        moveOpened = true;
        move->Button("ExitCommand")->click();
        return true;
      },
      [&](QWidget* modal) {
        auto* w = qobject_cast<ImportTeamsWindow*>(modal);
        if (w == nullptr) return false;
        // Numbers 1 and 2 are taken, so the source's team 12 lands on 3. It does not keep its old
        // number, although 12 is open here too.
        EXPECT_EQ(w->Placed(), std::vector<int>{3});
        w->Button("CANCEL")->click();
        return true;
      },
      CloseHub(),
  });
  main.Action(MenuCommand::Rosters)->trigger();
  EXPECT_EQ(script.Done(), 5u);
  // The maximum is the layout's 120 numbers less the two teams still in use, which gives 118.
  EXPECT_EQ(label.toStdString(), "Select Teams To Import\nMaximum 118");
  EXPECT_EQ(listed, 3);
  EXPECT_TRUE(moveOpened);
  EXPECT_EQ(p.directory->TeamTable[3].TeamInUse, 1);
  EXPECT_EQ(Trim(p.directory->TeamTable[3].TeamCity), "Town12");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
