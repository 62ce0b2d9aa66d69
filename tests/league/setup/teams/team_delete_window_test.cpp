// The delete window from the roster hub's Teams > "Delete Teams": the teams that have
// not played are listed by name; the chosen one is deleted after both questions.
// With BB_SCREENSHOT_DIR set it is saved as a picture.
#include "league/setup/teams/team_delete_window.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "league/setup/modal_script.h"
#include "league/setup/teams/hub_steps.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(DeleteTeamsWindowTest, ATeamThatHasNotPlayedIsDeletedFromTheRosterHub) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeagueOf(p, {1, 2, 15});
  TeamRecord played = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), 2);
  // The wins keep team 2 off the list. They must be in the file before the directory is loaded.
  played.ReplayWins = 3;
  WriteRecord(p.LeagueFile(kTeamFileName), 2, kTeamRecordLength, EncodeTeamRecord(played));
  LoadTeamDirectory(p);
  t.SaveSettingsForThisLeague();
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  t.prompts().ExpectMessage("Teams to delete: 1?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please confirm. Teams to delete: 1?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Teams Deleted: 1");
  // Collected before the delete button is clicked, so it holds the list as first offered.
  QStringList names;
  ModalScript script({
      HubItem("DeleteTeamsMenu"),
      [&](QWidget* modal) {
        auto* w = qobject_cast<DeleteTeamsWindow*>(modal);
        if (w == nullptr) return false;
        EXPECT_EQ(w->windowTitle(), "Delete Teams");
        EXPECT_LE(w->width(), 1280);
        EXPECT_LE(w->height(), 800);
        for (int i = 0; i < w->TeamList()->count(); ++i) names << w->TeamList()->item(i)->text();
        // The row is found by its text, so the test doesn't depend on the order of the list.
        // Without a match nothing would be selected, and the queued questions would not fit.
        for (int i = 0; i < w->TeamList()->count(); ++i)
          if (w->TeamList()->item(i)->text() == "Town15") w->TeamList()->item(i)->setSelected(true);
        Shot(w, "delete_teams_window.png");
        // Both questions come up during this click and get the Yes answers queued above.
        w->Button("DeleteTeamsCommand")->click();
        return true;
      },
      CloseHub(),
  });
  main.Action(MenuCommand::Rosters)->trigger();
  EXPECT_EQ(script.Done(), 3u);
  // "Town2" is missing because it has played.
  EXPECT_EQ(names, (QStringList{"Town1", "Town15"}));
  EXPECT_EQ(p.directory->TeamTable[15].TeamInUse, 0);
  // The other team on offer was not selected and has to stay in use.
  EXPECT_EQ(p.directory->TeamTable[1].TeamInUse, 1);
  // This test has no fixture class with a TearDown, so it checks the prompts itself.
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
