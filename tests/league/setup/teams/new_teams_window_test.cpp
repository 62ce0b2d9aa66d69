// The blank-teams window from Utilities > "Create New Blank Teams" over a league
// without teams, and the new-teams window from the roster hub's Teams > "Create New
// Teams", as a person meets them. With BB_SCREENSHOT_DIR set each is saved as a picture.
#include "league/setup/teams/new_teams_window.h"

#include <functional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "league/setup/modal_script.h"
#include "league/setup/teams/hub_steps.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/team_record.h"
#include "roster/roster_hub_window.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Gives the numbers in rising order, so comparing the result with an expected list also catches a
// team too many or one in the wrong slot.
std::vector<int> InUse(const Program& p) {
  std::vector<int> v;
  for (int n = 1; n <= kTeamNumberCapacity; ++n)
    if (p.directory->TeamTable[static_cast<std::size_t>(n)].TeamInUse == 1) v.push_back(n);
  return v;
}

class NewTeamsWindows : public ::testing::Test {
 protected:
  // Prepares the league a test needs: the given teams, kept or blanked, with known league and
  // division names. Everything is written to the files before the directory is loaded and the
  // settings are saved.
  void League(const std::vector<int>& teams, bool blank) {
    test::WriteFixtureLeagueOf(p, teams);
    if (blank) {
      for (TeamRecord& r : p.directory->TeamTable) {
        r.TeamInUse = 0;
        r.TeamCity.clear();
      }
      // Without this save, the LoadTeamDirectory below would bring the teams back from the file.
      SaveTeamDirectory(p);
    }
    LeagueRulesRecord& rules = p.rules->LeagueRules;
    rules.LeagueNames = {"Eastern League", "Western League"};
    const char* names[] = {"North", "South", "Coast", "Valley", "Plains", "Desert",
                           "Lakes", "Hills", "Harbor", "Delta", "Canyon", "Island"};
    // The array counts from 0 while the windows count divisions from 1: index 8, "Harbor", is
    // shown as Div9.
    for (int d = 0; d < 12; ++d) rules.DivisionNames[static_cast<std::size_t>(d)] = names[d];
    SaveLeagueRules(p);
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();
  }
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
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(NewTeamsWindows, ABlankLeagueGetsTheDefaultLayoutFromTheUtilitiesMenu) {
  // Team 1 is written only to be blanked again, so the league has its files but no team in use.
  League({1}, true);
  auto w = Open();
  QAction* item = w->Action(MenuCommand::CreateNewBlankTeams);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  // Stays at -1 if the step never runs, which can't be mistaken for a count of teams.
  int created = -1;
  {
    // The script lives in a block of its own, so it is gone before the second trigger below, where
    // a message is expected and no window.
    ModalScript script({[&](QWidget* modal) {
      auto* blank = qobject_cast<BlankTeamsWindow*>(modal);
      if (blank == nullptr) return false;
      EXPECT_EQ(blank->windowTitle(), "Create New Blank Teams");
      EXPECT_EQ(blank->List("LeaguesList")->currentText(), "2 Leagues");
      EXPECT_EQ(blank->List("DivisionsList")->currentText(), "2 Divisions/League");
      // The entry for one is in the singular, the rest in the plural; the same holds for teams per
      // division.
      EXPECT_EQ(blank->List("DivisionsList")->itemText(0), "1 Division/League");
      EXPECT_EQ(blank->List("DivisionsList")->itemText(5), "6 Divisions/League");
      EXPECT_EQ(blank->List("TeamsList")->currentText(), "8 Teams/Division");
      EXPECT_EQ(blank->List("TeamsList")->itemText(0), "1 Team/Division");
      EXPECT_EQ(blank->List("YearList")->currentText(), "2017");
      EXPECT_EQ(blank->List("YearList")->itemText(0), "1880");
      EXPECT_EQ(blank->List("YearList")->itemText(blank->List("YearList")->count() - 1), "2050");
      Fits(blank);
      Shot(blank, "create_new_blank_teams_window.png");
      blank->Button("CreateCommand")->click();
      created = blank->Created();
      return true;
    }});
    item->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  // The defaults multiplied: 2 leagues x 2 divisions x 8 teams.
  EXPECT_EQ(created, 32);
  EXPECT_EQ(p.session.BusyFlag, 1);
  std::vector<int> expected;
  // Each division starts at a number of its own and fills upwards, here 1-8, 11-18, 41-48 and
  // 51-58. The second league starts at 41, and the numbers left over in each division stay open.
  for (int first : {1, 11, 41, 51})
    for (int n = first; n < first + 8; ++n) expected.push_back(n);
  EXPECT_EQ(InUse(p), expected);
  // Names count the teams made, not their numbers: 58 is the last of the 32 slots filled, so it
  // holds "Team32".
  EXPECT_EQ(Trim(p.directory->TeamTable[58].TeamCity), "Team32");
  EXPECT_EQ(p.directory->TeamTable[58].TeamSeasonYear, 2017);

  // With teams in the league the tool refuses.
  t.prompts().ExpectMessage("This Tool Is Only Available For Blank Leagues.");
  w->Activate();
  QApplication::processEvents();
  // The item can still be triggered with teams present; the refusal comes as the message queued
  // above.
  item->trigger();
}

TEST_F(NewTeamsWindows, TheRosterHubAddsTeamsDivisionByDivision) {
  // Divisions hold ten numbers each. Teams 31, 32 and 35 leave gaps in division 4 (31-40), and
  // 211-220 fill division 10 completely.
  std::vector<int> teams{1, 2, 31, 32, 35};
  for (int n = 211; n <= 220; ++n) teams.push_back(n);
  League(teams, false);
  auto w = Open();
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  t.prompts().ExpectMessage("Teams Created: 3");
  QStringList labels, current;
  // Starts as the opposite of what is expected, so a step that never ran can't pass the check.
  bool fullDivisionEnabled = true;
  int divisionFourChoices = 0;
  ModalScript script({
      HubItem("CreateNewTeamsMenu"),
      [&](QWidget* modal) {
        auto* window = qobject_cast<NewTeamsWindow*>(modal);
        if (window == nullptr) return false;
        EXPECT_EQ(window->windowTitle(), "Create New Teams");
        // Divisions count from 1 but the lists fill from 0, so labels[8] is Div9 and current[3] is
        // division 4.
        for (int d = 1; d <= 12; ++d) {
          labels << window->DivLabel(d)->text();
          current << window->CurrentTeamsListLabel(d)->text();
        }
        // Rows stand top to bottom in the leagues' order of divisions.
        EXPECT_LT(window->DivLabel(10)->y(), window->DivLabel(5)->y());
        // Plain number order would put 5 above 10. The first league has divisions 1-4, 9 and 10,
        // and its rows come before the second league's, so 10 stands above 5 while 4 still stands
        // above 9.
        EXPECT_LT(window->DivLabel(4)->y(), window->DivLabel(9)->y());
        fullDivisionEnabled = window->CreateTeamList(10)->isEnabled();
        divisionFourChoices = window->CreateTeamList(4)->count();
        // The index is the number of teams to add, as entry 0 stands for none: two for division 4
        // and one for division 12, which makes the three in the expected message.
        window->CreateTeamList(4)->setCurrentIndex(2);
        window->CreateTeamList(12)->setCurrentIndex(1);
        Fits(window);
        Shot(window, "create_new_teams_window.png");
        window->Button("CreateCommand")->click();
        return true;
      },
      CloseHub(),
  });
  w->Action(MenuCommand::Rosters)->trigger();
  EXPECT_EQ(script.Done(), 3u);
  ASSERT_EQ(labels.size(), 12);
  EXPECT_EQ(labels[8].toStdString(), "Div9 Eastern League-Harbor");
  EXPECT_EQ(labels[10].toStdString(), "Div11 Western League-Canyon");
  const auto abbreviation = [&](int n) { return Trim(p.directory->TeamTable[static_cast<std::size_t>(n)].TeamAbbreviation); };
  // The label joins the abbreviations of the division's teams in number order; a division without
  // teams reads "None".
  EXPECT_EQ(current[3].toStdString(), abbreviation(31) + " - " + abbreviation(32) + " - " + abbreviation(35));
  EXPECT_EQ(current[1].toStdString(), "None");
  EXPECT_FALSE(fullDivisionEnabled);
  // Three of the ten numbers are taken, so 0 to 7 new teams can be chosen: eight entries.
  EXPECT_EQ(divisionFourChoices, 8);
  // New teams take the lowest open numbers of their division, here 33 and 34 between the existing
  // 32 and 35. The naming runs on across divisions, so the one team of division 12, at 231, is
  // "NewTeam3".
  EXPECT_EQ(Trim(p.directory->TeamTable[33].TeamCity), "NewTeam1");
  EXPECT_EQ(Trim(p.directory->TeamTable[34].TeamCity), "NewTeam2");
  EXPECT_EQ(Trim(p.directory->TeamTable[231].TeamCity), "NewTeam3");
}

}  // namespace
}  // namespace bb
