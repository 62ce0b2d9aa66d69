/*
 * Drives the recaps window over one posted game: what it shows on opening, a report with nothing
 * selected, a good report, a refused name, and the choices kept on exit. The steps share one
 * window and build on each other, so the number of opened files and the state of the check boxes
 * carry forward from step to step.
 */
#include "game/recaps/game_recaps_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_completion.h"
#include "platform/desktop/computer_date.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/league_rules.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(GameRecapsWindow, ShowsTheGamesAndWritesTheChosenOnes) {
  FixComputerDate(CivilDate{2024, 6, 5});
  test::TestProgram t(1357);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  p.settings->tables.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int slot = 1; slot <= 2; ++slot) {
    p.working->TeamSlot = slot;
    p.working->CurrentTeam = slot;
    SaveTeam(p);
  }
  SaveLeagueRules(p);
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "D"});
  ASSERT_TRUE(PlayHeadlessGame(p).finished);
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);

  GameRecapsWindow w(p);
  std::vector<QUrl> opened;
  // Stands in for the desktop's file opener, so the test starts no outside program and can count
  // the files the window asks to open.
  w.SetFileOpener([&opened](const QUrl& u) {
    opened.push_back(u);
    return true;
  });
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Game Recaps");
  // The two fixture teams plus the "All Teams" entry at position 0.
  ASSERT_EQ(w.TeamList()->count(), 3);
  EXPECT_EQ(w.TeamList()->itemText(0), "All Teams");
  EXPECT_EQ(w.TeamList()->itemText(1), "Lakeport");
  ASSERT_EQ(w.BoxList()->count(), 1);
  EXPECT_EQ(w.RecapText()->text(), "Recap-TestLeague 06-05-2024");
  // A picture is saved only when the environment names a folder for it; an ordinary run writes
  // none.
  if (const char* dir = std::getenv("BB_RENDER_DIR")) w.grab().save(QString::fromUtf8(dir) + "/game_recaps_window.png");

  // No game is selected yet, so the command must end in the message without opening a file.
  t.prompts().ExpectMessage("You must select at least one game!");
  w.CreateRecapReportCommand();
  EXPECT_TRUE(opened.empty());
  w.SelectAllCommand();
  // Stays checked until the exit, where it accounts for one of the two stored 1s.
  w.RecapCheck()->setChecked(true);
  w.CreateRecapReportCommand();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(t.league() / "Recap-TestLeague 06-05-2024.txt"));
  // A name with a path is refused and the default name comes back whole.
  w.RecapText()->setText("../elsewhere");
  t.prompts().ExpectMessage("Invalid file name!");
  w.CreateRecapReportCommand();
  // The restored name has the slash after the league name, which the name shown on opening did
  // not.
  EXPECT_EQ(w.RecapText()->text(), "Recap-TestLeague/ 06-05-2024");
  // Still the one file from the good report: the refused name opened nothing.
  EXPECT_EQ(opened.size(), 1u);

  // Exit keeps the team position and the checks in the league rules.
  w.TeamList()->setCurrentIndex(2);
  w.BoxCheck()->setChecked(true);
  w.ExitCommand();
  EXPECT_FALSE(w.isVisible());
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  // Entry 0 holds the position in the team list, 2 being the second team after "All Teams";
  // entries 1 and 2 hold the check boxes, both set by now.
  EXPECT_EQ(rules.GameRecapOptions[0], 2);
  EXPECT_EQ(rules.GameRecapOptions[1], 1);
  EXPECT_EQ(rules.GameRecapOptions[2], 1);
  FixComputerDate(std::nullopt);
}

}  // namespace
}  // namespace bb
