/*
 * Drives the manager settings windows through their child widgets and command methods, then checks
 * the widgets, the tables in memory and the bytes in the league files. Each test gets its own
 * program with two fixture teams, team 1 (Riverton) being current. Message boxes and file dialogs
 * are answered from a script, so a test queues its answer before the call that raises the prompt.
 * Widgets are found by object name, which makes those names part of what is tested. Screenshots
 * are a side product and decide no result.
 */
#include "manager/settings/manager_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "league/exchange/import_coaches_window.h"
#include "league/setup/modal_script.h"
#include "manager/settings/default_managers_window.h"
#include "manager/settings/email_game_plan_window.h"
#include "manager/settings/rename_lineups_window.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/mail.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/address_book.h"
#include "store/league/team_directory.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The lookup reports a missing child by name but still returns the null pointer, because gtest's
// ASSERT macros can't be used in a function that returns a value.
template <class T>
T* Child(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// Without BB_SCREENSHOT_DIR in the environment this does nothing, so an ordinary run writes no
// pictures.
void Shot(QWidget& w, const char* file) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + file);
}

// Reads the record from the league file and not from ManagerTable, so a check through it shows
// what was really saved rather than what is still an edit in memory.
ManagerRecord FileManager(Program& p, int team) {
  Bytes b;
  ReadRecord(p.LeagueFile(kManagerFileName), ManagerRecordNumber(team), kManagerRecordLength, b, ShortRecord::Clear);
  return DecodeManager(b);
}

class ManagerWindowsTest : public ::testing::Test {
 protected:
  // Team 2's rules differ from team 1's and are put both in the table and on file, so a window
  // that shows the wrong team's record is caught whichever place it reads.
  void SetUp() override {
    test::LoadFixtureTeams(p());
    p().directory->TeamTable[2].TeamCity = "Lakeport";
    p().working->CurrentTeam = 1;
    p().working->TeamSlot = 1;
    std::string error;
    // Team 2's own rules, on file.
    ManagerRecord& second = p().directory->ManagerTable[2];
    second.LineupRuleMarker = 11;
    second.MinimumPresetLineupPlayers = 4;
    second.NeverAlterPresetLineups = 1;
    second.ManagerTendencies[2] = 8;  // no list entry: shown as "Average"
    Bytes b = EncodeManager(second);
    WriteRecord(p().LeagueFile(kManagerFileName), 2, kManagerRecordLength, b);
  }
  // The front() call runs only when the expectation fails, since gtest evaluates the streamed
  // message on failure alone; an empty list is therefore not touched.
  void TearDown() override { EXPECT_TRUE(tp.prompts().Failures().empty()) << tp.prompts().Failures().front(); }
  Program& p() { return tp.p(); }
  test::TestProgram tp;
};

// Follows one window from opening to saving: the lists as filled, an import, an edit, a refused
// close and then Ok. The order matters, because the file is checked once before Ok and once after
// it.
TEST_F(ManagerWindowsTest, TheManagerWindowShowsEditsAndSavesATeam) {
  ManagerWindow w(p());
  w.show();
  EXPECT_EQ(w.objectName(), "ZTMANAGERform");
  EXPECT_EQ(w.windowTitle(), "Riverton Manager Preferences");
  auto* teams = Child<QComboBox>(w, "TeamList");
  ASSERT_EQ(teams->count(), 2);
  EXPECT_EQ(teams->itemText(0), "Lakeport");  // sorted by city
  EXPECT_EQ(teams->currentText(), "Riverton");
  EXPECT_EQ(Child<QComboBox>(w, "OffenseList7")->itemText(4), "6th or later");
  EXPECT_EQ(Child<QComboBox>(w, "OffenseList1")->itemText(6), "Very Often!");
  EXPECT_EQ(Child<QComboBox>(w, "NeverSubForList")->itemText(19), "950 PA");
  EXPECT_EQ(Child<QComboBox>(w, "MinimumNumberOfPlayersList")->itemText(0), "1 Player Available");
  EXPECT_EQ(Child<QComboBox>(w, "RosterPrefList3")->count(), 6);
  EXPECT_EQ(Child<QComboBox>(w, "PullStarterList")->currentIndex(), 0);
  EXPECT_FALSE(Child<QCheckBox>(w, "ComputerGMCheck")->isEnabled());  // the league rule is off
  // Importing hands the shown team to the import window and shows the profile again.
  const int shown = p().working->CurrentTeam;
  ASSERT_GT(shown, 0);
  // CurrentTeam is cleared so that the import must take its team from the window. If it relied on
  // the shared number, importTeam would be 0 and the check below would fail.
  p().working->CurrentTeam = 0;
  int importTeam = -1;
  {
    // The import window opens for the shown team; "Ok" closes it.
    ModalScript script({[&](QWidget* modal) {
      auto* window = qobject_cast<ImportCoachesWindow*>(modal);
      if (window == nullptr) return false;
      importTeam = window->ImportTeam();
      window->Button("Command1")->click();
      return true;
    }});
    Child<QAction>(w, "ImportManagerMenu")->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  EXPECT_EQ(importTeam, shown);
  EXPECT_EQ(p().working->CurrentTeam, shown);
  EXPECT_EQ(teams->currentText(), "Riverton");
  Shot(w, "manager_window.png");

  // "Never Alter Pre-Set Lineups" takes the two substitution rules with it.
  Child<QCheckBox>(w, "StrictLineupCheck")->setChecked(true);
  EXPECT_FALSE(Child<QCheckBox>(w, "PaceToExceedRealLIfeUsageCheck")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>(w, "SubForTiredCatchersCheck")->isEnabled());
  // The list starts at "1 Player Available", so the stored number is the index plus one: index 5
  // is saved as 6.
  Child<QComboBox>(w, "MinimumNumberOfPlayersList")->setCurrentIndex(5);

  // Closing with the close box asks, and No keeps the window.
  tp.prompts().ExpectMessage("Exit Manager Screen?", PromptAnswer::No);
  w.close();
  EXPECT_TRUE(w.isVisible());
  // After the refused close the 6 must still be missing from the file, which shows that an edit
  // alone does not write it.
  EXPECT_NE(FileManager(p(), 1).MinimumPresetLineupPlayers, 6);

  // No prompt is queued here, as Ok saves and closes without asking.
  w.OkCommand();
  EXPECT_FALSE(w.isVisible());
  ManagerRecord saved = FileManager(p(), 1);
  EXPECT_EQ(saved.MinimumPresetLineupPlayers, 6);
  EXPECT_EQ(saved.NeverAlterPresetLineups, 1);
  EXPECT_EQ(saved.SubForUsagePace, 0);
  EXPECT_EQ(saved.FirstLoadDefaultsMarker, 55);
}

// Changing teams saves the team being left and loads the other one. Team 1's index 7 reaches the
// file as 8 with no Ok pressed, while team 2's stored 4 appears as index 3 and stays 4 on file.
TEST_F(ManagerWindowsTest, AnotherTeamShowsItsOwnRules) {
  ManagerWindow w(p());
  w.show();
  Child<QComboBox>(w, "MinimumNumberOfPlayersList")->setCurrentIndex(7);
  w.ChooseTeam(2);
  EXPECT_EQ(w.Team(), 2);
  EXPECT_EQ(w.windowTitle(), "Lakeport Manager Preferences");
  EXPECT_EQ(Child<QComboBox>(w, "MinimumNumberOfPlayersList")->currentIndex(), 3);  // its own 4
  EXPECT_TRUE(Child<QCheckBox>(w, "StrictLineupCheck")->isChecked());
  EXPECT_EQ(Child<QComboBox>(w, "OffenseList2")->currentIndex(), 3);
  EXPECT_EQ(Child<QComboBox>(w, "NextVsLeftList")->itemText(0).left(6), "1 vs L");
  EXPECT_EQ(FileManager(p(), 2).MinimumPresetLineupPlayers, 4);
  EXPECT_EQ(FileManager(p(), 1).MinimumPresetLineupPlayers, 8);  // the team left keeps its choice
}

// A one-time list acts as a command: it asks, changes the players and goes back to index 0, so it
// does not show a current setting.
TEST_F(ManagerWindowsTest, OneTimeSettingsAndTheExport) {
  ManagerWindow w(p());
  w.show();
  auto* epc = Child<QComboBox>(w, "StarterEpcList");
  tp.prompts().ExpectMessage("Set All Starting Pitcher EPC's to 60 Pitches?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("All Pitchers Have Been Updated!");
  w.OneTimeListChosen(epc, 4);  // dashes, clear, 50, 55, 60
  EXPECT_EQ(epc->currentIndex(), 0);
  const PlayerRecord& starter = p().working->PlayerTable[1][14];
  EXPECT_EQ(starter.PermanentEpc, 60);
  // The closing message speaks of all pitchers, yet the change is limited to starters, so a
  // reliever of the same team must keep another value.
  EXPECT_NE(p().working->PlayerTable[1][25].PermanentEpc, 60);  // a reliever

  // An empty optional stands for a cancelled file dialog; the export answers that with its own
  // message.
  tp.prompts().ExpectFile("Export Manager", std::nullopt);
  tp.prompts().ExpectMessage("Export Canceled!");
  w.ExportManagerCommand();
  // The dialog is answered with a folder, and the export makes up the file name itself.
  tp.prompts().ExpectFile("Export Manager", tp.root().string());
  tp.prompts().ExpectMessage("has been saved in the folder:");
  w.ExportManagerCommand();
  // Names are matched by extension and beginning, leaving the rest of the name open. A result of
  // exactly one also shows that the cancelled try left no such file behind.
  int exported = 0;
  for (const auto& e : std::filesystem::directory_iterator(tp.root()))
    exported += e.path().extension() == ".man" && e.path().filename().string().rfind("TestLeague RIVERTON Manager ", 0) == 0;
  EXPECT_EQ(exported, 1);
}

TEST_F(ManagerWindowsTest, ALineupAgainstAnOpposingStarter) {
  // Team 2's starters are in the league's player file.
  Bytes file;
  for (int r = 1; r <= 25; ++r) {
    Bytes b = EncodePlayerRecord(p().working->PlayerTable[2][r]);
    // Pads with zero bytes up to where the record belongs, 1200 bytes a record: number 26 starts
    // at 25 x 1200 = 30000. The record numbers must rise through the loop, because a lower one
    // would make resize cut off records already added.
    file.resize(static_cast<std::size_t>(p().working->PlayerTable[2][r].PlayerRecordNumber - 1) * 1200, 0);
    file.insert(file.end(), b.begin(), b.end());
  }
  WriteWholeFile(p().LeagueFile(kPlayerFileName), file);
  ManagerWindow w(p());
  w.show();
  p().directory->ManagerPlanTable[1].SavedLineupNames[2] = "Power";  // after the records are read
  auto* grid = Child<QTableWidget>(w, "Grid");
  ASSERT_EQ(grid->rowCount(), 5);  // the five starters of team 2
  EXPECT_TRUE(grid->item(0, 0)->text().startsWith("Lakeport - ("));
  // A row of 39 dashes stands for no lineup chosen, both at the start and after the clearing
  // below.
  EXPECT_EQ(grid->item(0, 1)->text(), QString(39, '-'));
  auto* frame = Child<QGroupBox>(w, "ChooseLineupAgainstFrame");
  EXPECT_FALSE(frame->isVisible());
  // Choosing a pitcher opens the frame and choosing a lineup closes it again. The visibility
  // checks need the window shown first, since Qt reports children of a hidden window as not
  // visible.
  w.PitcherRowChosen(0);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(frame->title().startsWith("Choose Lineup Against: Lakeport"));
  Shot(w, "manager_window_pitchers.png");
  // Lineup 2 is the slot named "Power" above; the grid shows the name after five blanks.
  w.LineupChosen(2);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(grid->item(0, 1)->text(), "     Power");
  tp.prompts().ExpectMessage("Clear all lineup selections?", PromptAnswer::Yes);
  w.ClearSelectionsCommand();
  EXPECT_EQ(grid->item(0, 1)->text(), QString(39, '-'));
}

// The names go to the manager file too, but under the number from ManagerLineupRecordNumber, apart
// from the team's preferences.
TEST_F(ManagerWindowsTest, RenameLineupsChecksAndSaves) {
  RenameLineupsWindow w(p());
  w.show();
  EXPECT_EQ(w.windowTitle(), "Rename Saved Lineups");
  w.DefaultNamesCommand();
  EXPECT_EQ(Child<QLineEdit>(w, "RenameText6")->text(), "1 vs Right");
  // A name made of blanks counts as missing: the save is refused with a message and the window
  // stays open for a correction.
  Child<QLineEdit>(w, "RenameText3")->setText("  ");
  tp.prompts().ExpectMessage("Missing Lineup Name!");
  w.SaveCommand();
  EXPECT_TRUE(w.isVisible());
  Child<QLineEdit>(w, "RenameText3")->setText("Platoon Day");
  Shot(w, "rename_lineups_window.png");
  w.SaveCommand();
  EXPECT_FALSE(w.isVisible());
  Bytes b;
  ReadRecord(p().LeagueFile(kManagerFileName), ManagerLineupRecordNumber(1), kManagerRecordLength, b);
  // Trim keeps any padding of the stored name out of the comparison. The number in RenameText3 is
  // also the index of the saved name.
  EXPECT_EQ(Trim(DecodeManagerLineup(b).SavedLineupNames[3]), "Platoon Day");
}

// The same window object serves both scopes. DefaultsScope is set after construction but before
// each show, so the captions must be worked out when the window is shown.
TEST_F(ManagerWindowsTest, DefaultManagersForOneTeamAndForAll) {
  DefaultManagersWindow w(p());
  p().session.DefaultsScope = "ONE";
  w.show();
  EXPECT_EQ(w.windowTitle(), "Default Manager");
  EXPECT_EQ(Child<QPushButton>(w, "Command1")->text(), "Generate Riverton Manager");
  EXPECT_EQ(Child<QLabel>(w, "SettingsApplyLabel")->text(), "Settings apply to RIVERTON");
  // The caption contains the team's name, so the button has to be at least as wide as its text
  // needs.
  EXPECT_GE(Child<QPushButton>(w, "Command1")->width(), Child<QPushButton>(w, "Command1")->sizeHint().width());
  Shot(w, "default_managers_one.png");
  Child<QCheckBox>(w, "RosterSettingsCheck")->setChecked(true);
  Child<QComboBox>(w, "RosterPrefList1")->setCurrentIndex(11);
  // Answering No must leave the table at 0; the same command answered Yes stores the 11 and closes
  // the window.
  tp.prompts().ExpectMessage("Generate Default Managers For Riverton?", PromptAnswer::No);
  w.GenerateCommand();
  EXPECT_EQ(p().directory->ManagerTable[1].RosterPrefPitchers, 0);
  tp.prompts().ExpectMessage("Generate Default Managers For Riverton?", PromptAnswer::Yes);
  w.GenerateCommand();
  EXPECT_EQ(p().directory->ManagerTable[1].RosterPrefPitchers, 11);
  EXPECT_FALSE(w.isVisible());

  p().session.DefaultsScope = "ALL";
  w.show();
  EXPECT_EQ(Child<QPushButton>(w, "Command1")->text(), "Generate Managers For All Teams");
  EXPECT_EQ(Child<QLabel>(w, "SettingsApplyLabel")->text(), "Settings apply to ALL teams.");
  EXPECT_GE(Child<QPushButton>(w, "Command1")->width(), Child<QPushButton>(w, "Command1")->sizeHint().width());
  // Showing the window again puts the list back from 11 to 0, so a choice made for one team does
  // not carry over to all teams.
  EXPECT_EQ(Child<QComboBox>(w, "RosterPrefList1")->currentIndex(), 0);
  EXPECT_EQ(Child<QComboBox>(w, "OffenseList7")->currentText(), "6th or later");
  Shot(w, "default_managers_all.png");
  DefaultManagerChoices c = w.Choices();
  EXPECT_TRUE(c.RosterSettings);
  // An untouched list reads as -1, because 0 is a real value here: index 11 gives 0 below. The EPC
  // list likewise gives the value and not the position, with index 3 read as 15.
  EXPECT_EQ(c.Pitchers.PullStarter, -1);
  Child<QComboBox>(w, "PullStarterList")->setCurrentIndex(11);
  Child<QComboBox>(w, "RelieverEpcList")->setCurrentIndex(3);
  c = w.Choices();
  EXPECT_EQ(c.Pitchers.PullStarter, 0);
  EXPECT_EQ(c.Pitchers.RelieverEpc, 15);
}

// Stands in for real mail: it counts the messages and reports success without looking at them.
class RecordingMailer : public Mailer {
 public:
  // The counter belongs to the test, because the mailer itself is handed over to the window and
  // can't be asked afterwards.
  explicit RecordingMailer(int* sent) : sent_(sent) {}
  bool Send(const MailMessage&, std::string&) override {
    ++*sent_;
    return true;
  }

 private:
  int* sent_;
};

// With no address book written yet, opening ends in a message. Once the file exists, the window
// lists the member.
TEST_F(ManagerWindowsTest, EmailManagerListsMembersAndPreparesThePlan) {
  tp.prompts().ExpectMessage("Your Address Book Is Empty!");
  OpenEmailGamePlanWindow(p(), nullptr);

  AddressBookHeaderRecord h;
  // The single member sits in slot 2 but is row 0 of the list, so sending to row 0 also checks
  // that a row is led back to the right slot.
  h.LegacyMemberInUse[2] = 1;
  h.LegacyMemberName[2] = "Ann Member";
  h.LegacyMemberEmail[2] = "ann@example.org";
  WriteWholeFile(p().LeagueFile(kAddressBookFileName), EncodeAddressBookHeader(h));
  EmailGamePlanWindow w(p());
  int sent = 0;
  w.SetMailer(std::make_unique<RecordingMailer>(&sent));
  w.show();
  EXPECT_EQ(w.windowTitle(), "Email Manager");
  auto* list = Child<QListWidget>(w, "List1");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "Ann Member");
  Shot(w, "email_manager_window.png");
  tp.prompts().ExpectMessage("Riverton gameplan prepared for Ann Member");
  w.EmailGamePlanTo(0);
  EXPECT_EQ(sent, 1);
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace bb
