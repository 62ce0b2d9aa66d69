// The league rules window opened from Organize > Rules: its pages (each grabbed),
// the page memory, at-once writes that a page change puts on disk and Cancel keeps,
// Save, the team and milestone lists, the usage tables and the game-state locks.
#include "league/setup/rules_window.h"

#include <cstdlib>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/menu_targets_qt.h"
#include "game/game_window.h"
#include "league/setup/rules_fields.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Does nothing unless BB_SCREENSHOT_DIR is set, so ordinary runs leave no pictures behind.
void Save(QWidget* w, const QString& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

// Reads the file afresh on each call, which lets a test look at the disk while the window is still
// open.
LeagueRulesRecord OnDisk(Program& p) {
  Bytes buf;
  ReadRecord(p.LeagueFile(kLeagueRulesFileName), 1, kLeagueRulesRecordLength, buf, ShortRecord::Clear);
  return DecodeLeagueRulesRecord(buf);
}

// A person's choice in a list: the position shown and the list's click.
void Choose(RulesWindow* w, const std::string& name, int position) {
  auto* c = w->ControlAs<QComboBox>(name);
  ASSERT_NE(c, nullptr) << name;
  // Setting the index from code does not emit activated, which Qt keeps for a person's choice.
  // Without the explicit signal the handler for that choice would not run.
  c->setCurrentIndex(position);
  emit c->activated(position);
}

// Runs the real main window over a three-team league. Tests open the modal rules window through
// WithWindow or FromOrganizeRules and do their work in a callback, since the opening call does not
// return until the window closes.
class RulesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatLabels(p());
    // The league files must exist before the directory and the rules are loaded from them, and
    // both must be loaded before the main window is shown.
    test::WriteFixtureLeague(p(), 3);
    LoadTeamDirectory(p());
    LoadLeagueRules(p());
    main = std::make_unique<MainWindow>(t.p());
    main->show();
    main->Activate();
    QApplication::processEvents();
  }
  // Prompt mismatches are checked once here for every test of the fixture.
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }

  // Runs `inside` on the rules window once it is up, after opening it with `open`.
  void WithWindow(const std::function<void()>& open, const std::function<void(RulesWindow*)>& inside) {
    bool seen = false;
    // The timer has to be queued before open runs. The modal window starts its own event loop, and
    // that loop fires the timer while open is still waiting.
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<RulesWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      seen = true;
      inside(w);
      // A callback that has not closed the window gets it cancelled here; otherwise open would
      // never return. Cancel keeps whatever was already written.
      if (w->isVisible()) w->ControlAs<QPushButton>("CANCEL")->click();
    });
    open();
    // Fails when the callback was never reached, so a window that does not open cannot pass
    // unnoticed.
    EXPECT_TRUE(seen);
  }
  void FromOrganizeRules(const std::function<void(RulesWindow*)>& inside) {
    WithWindow([&] { main->Action(MenuCommand::Rules)->trigger(); }, inside);
  }

  // Members are destroyed in reverse order, so the main window goes before the program it refers
  // to.
  test::TestProgram t;
  std::unique_ptr<MainWindow> main;
};

TEST_F(RulesWindowTest, OrganizeRulesShowsEveryPageAndRemembersTheLastOne) {
  FromOrganizeRules([&](RulesWindow* w) {
    EXPECT_EQ(w->objectName(), "ZTRULESFORM");
    EXPECT_EQ(w->windowTitle().toStdString(), "Baseball Rules: " + p().folders.ActiveLeagueFolder.string());
    EXPECT_LE(w->frameGeometry().width(), 1280);
    EXPECT_LE(w->frameGeometry().height(), 800);
    QTabWidget* tabs = w->Pages();
    // Stops here on a wrong count, because the loop below uses the page number as an index into
    // the captions.
    ASSERT_EQ(tabs->count(), kRulesPageCount);
    // The first opening of a league shows the quick setup and marks the league.
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(OnDisk(p()).RulesFirstOpenMark, 123);
    for (int page = 0; page < kRulesPageCount; ++page) {
      EXPECT_EQ(tabs->tabText(page).toStdString(), RulesPageCaptions()[static_cast<std::size_t>(page)]);
      tabs->setCurrentIndex(page);
      QApplication::processEvents();
      // Each switch writes the page number at once. Page 0 is already current, so its 0 comes from
      // the first opening.
      EXPECT_EQ(OnDisk(p()).RulesTabLastShown, page);
      Save(w, QString("rules_page_%1.png").arg(page));
      // Every page fits the window without a sideways scroll.
      auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(page));
      ASSERT_NE(scroll, nullptr);
      // The content may ask for at most two pixels more than the visible width, while its minimum
      // must leave 16 to spare.
      EXPECT_LE(scroll->widget()->sizeHint().width(), scroll->viewport()->width() + 2) << page;
      EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width() - 16) << page;
    }
    // The usage page has tabs of its own, found by object name, and its second tab gets a separate
    // picture.
    auto* usageTabs = tabs->widget(kUsagePage)->findChild<QTabWidget*>("UsageTab");
    ASSERT_NE(usageTabs, nullptr);
    tabs->setCurrentIndex(kUsagePage);
    usageTabs->setCurrentIndex(1);
    QApplication::processEvents();
    Save(w, "rules_page_3_playoffs.png");
    tabs->setCurrentIndex(kGeneralPage);
    w->ControlAs<QPushButton>("Label36")->click();
    QApplication::processEvents();
    Save(w, "rules_alternate_reality.png");
    // Leaves the window on this page for the second opening to find.
    tabs->setCurrentIndex(kRostersPage);
  });
  // The next opening shows the page used last.
  FromOrganizeRules([&](RulesWindow* w) { EXPECT_EQ(w->Pages()->currentIndex(), kRostersPage); });
}

TEST_F(RulesWindowTest, AListChangedThenAPageSwitchedIsOnDiskAndCancelKeepsIt) {
  const int before = OnDisk(p()).ActiveRosterLimitRule;
  // Choosing 15 must be a real change, or the later checks would prove nothing.
  ASSERT_NE(before, 15);
  FromOrganizeRules([&](RulesWindow* w) {
    w->Pages()->setCurrentIndex(kRostersPage);
    Choose(w, "RosterLimitList", 15);
    // The choice is held in memory; the file changes only with the page switch below.
    EXPECT_EQ(OnDisk(p()).ActiveRosterLimitRule, before);
    // Unlike the roster limit, this box is read by Save alone, so the page switch does not store
    // it and Cancel drops it.
    w->ControlAs<QCheckBox>("TickerCheck")->setChecked(true);
    w->Pages()->setCurrentIndex(kUsagePage);
    EXPECT_EQ(OnDisk(p()).ActiveRosterLimitRule, 15);
    w->ControlAs<QPushButton>("CANCEL")->click();
  });
  EXPECT_EQ(p().rules->LeagueRules.ActiveRosterLimitRule, 15);
  EXPECT_EQ(p().rules->LeagueRules.TenMinuteTicker, 0);
  // Save writes the rest; daily lineups switch the suspensions box off.
  FromOrganizeRules([&](RulesWindow* w) {
    EXPECT_EQ(w->ControlAs<QComboBox>("RosterLimitList")->currentIndex(), 15);
    w->ControlAs<QCheckBox>("TickerCheck")->setChecked(true);
    w->ControlAs<QLineEdit>("QvtMinText")->setText("345000");
    auto* daily = w->ControlAs<QCheckBox>("UseDailyCheck");
    daily->click();
    // Compared with the box's own state after the click, so the check holds whichever way daily
    // lineups started.
    EXPECT_EQ(w->ControlAs<QCheckBox>("SuspensionCheck")->isEnabled(), !daily->isChecked());
    w->ControlAs<QPushButton>("SAVE")->click();
  });
  const LeagueRulesRecord d = OnDisk(p());
  EXPECT_EQ(d.TenMinuteTicker, 1);
  // 345000 is 34.5 units of 10000. The half rounds to the even 34, and the next opening shows
  // 340000.
  EXPECT_EQ(d.SalaryValueMinimum, 34);
  FromOrganizeRules([&](RulesWindow* w) { EXPECT_EQ(w->ControlAs<QLineEdit>("QvtMinText")->text(), "340000"); });
}

TEST_F(RulesWindowTest, TeamListsAreInCityOrderAndAClickFlagsThatTeam) {
  p().directory->TeamTable[1].TeamCity = "Texas";
  p().directory->TeamTable[2].TeamCity = "Boston";
  p().directory->TeamTable[3].TeamCity = "Chicago";
  // All flags start set, so that deselecting one team shows as a single cleared byte.
  p().rules->LeagueRules.PauseChoiceByTeam.fill(255);
  SaveLeagueRules(p());
  FromOrganizeRules([&](RulesWindow* w) {
    for (const char* name : {"PauseTeamList", "TEAMList"}) {
      auto* list = w->ControlAs<QListWidget>(name);
      ASSERT_EQ(list->count(), 3);
      EXPECT_EQ(list->item(0)->text(), "Boston");
      EXPECT_EQ(list->item(1)->text(), "Chicago");
      EXPECT_EQ(list->item(2)->text(), "Texas");
    }
    auto* pauses = w->ControlAs<QListWidget>("PauseTeamList");
    // Row 1 is Chicago, which is team 3. The click must find the team behind the row: byte 3 is
    // cleared, and byte 2, for Boston, stays at 255.
    EXPECT_TRUE(pauses->item(1)->isSelected());
    pauses->item(1)->setSelected(false);
    // Changing the selection from code does not emit itemClicked, so the signal is sent by hand.
    emit pauses->itemClicked(pauses->item(1));
    EXPECT_EQ(p().rules->LeagueRules.PauseChoiceByTeam[3], 0);
    EXPECT_EQ(p().rules->LeagueRules.PauseChoiceByTeam[2], 255);
    auto* favourites = w->ControlAs<QListWidget>("TEAMList");
    favourites->item(2)->setSelected(true);
    emit favourites->itemClicked(favourites->item(2));
    // Row 2 is Texas, team 1, and favourites are stored at the team number less one.
    EXPECT_EQ(p().rules->LeagueRules.FavouriteTeams[0], 255);
    // Milestones: byte p of the field is list position p.
    auto* milestones = w->ControlAs<QListWidget>("BatterMilestoneList");
    ASSERT_EQ(milestones->item(0)->text(), "200 Hits");
    milestones->item(0)->setSelected(true);
    emit milestones->itemClicked(milestones->item(0));
    EXPECT_EQ(p().rules->LeagueRules.PauseFlags[0], 255);
    milestones->item(0)->setSelected(false);
    emit milestones->itemClicked(milestones->item(0));
    EXPECT_EQ(p().rules->LeagueRules.PauseFlags[0], 0);
    // Select All flags every team number, free ones included.
    w->ControlAs<QPushButton>("ClearAllPauseTeamsCommand")->click();
    EXPECT_FALSE(pauses->item(0)->isSelected());
    w->ControlAs<QPushButton>("SelectAllPauseTeamsCommand")->click();
    EXPECT_EQ(p().rules->LeagueRules.PauseChoiceByTeam[240], 255);
    EXPECT_TRUE(pauses->item(2)->isSelected());
  });
}

TEST_F(RulesWindowTest, UsageListsShowAndStoreTheirTablesAndClearOneLevel) {
  FromOrganizeRules([&](RulesWindow* w) {
    w->Pages()->setCurrentIndex(kUsagePage);
    EXPECT_EQ(w->ControlAs<QComboBox>("BatUsageList(0)")->currentIndex(), 99);
    EXPECT_EQ(w->ControlAs<QComboBox>("BatPenaltyList(0)")->currentText(), "No Penalty");
    // Usage is chosen before the penalty, because the penalty applies to the position the usage
    // list shows at that moment.
    for (int level = 0; level <= 1; ++level) {
      Choose(w, "BatUsageList(" + std::to_string(level) + ")", 119);
      Choose(w, "BatPenaltyList(" + std::to_string(level) + ")", 4);
    }
    // A reference to the live table, so the checks below see each change as it happens.
    const auto& bat = p().rules->LeagueRules.BattingUsageLevels;
    // The step chosen at 119 runs on to the last position, 300, in both halves of the table.
    EXPECT_EQ(bat[300], 4);
    EXPECT_EQ(bat[301 + 300], 4);
    EXPECT_EQ(bat[118], 0);
    // Choosing a usage position shows its step.
    Choose(w, "BatUsageList(0)", 10);
    EXPECT_EQ(w->ControlAs<QComboBox>("BatPenaltyList(0)")->currentIndex(), 0);
    w->ControlAs<QPushButton>("ClearABPACommand(1)")->click();
    EXPECT_EQ(bat[301 + 300], 0);
    EXPECT_EQ(bat[300], 4);
    // Clearing the playoff level shows both levels again, which moves the regular season list from
    // 10 back to its first penalty at 119.
    EXPECT_EQ(w->ControlAs<QComboBox>("BatUsageList(0)")->currentIndex(), 119);
    // "Delete Usage Rules" answered No changes nothing.
    t.prompts().ExpectMessage("Reset all usage rules?", PromptAnswer::No);
    w->ControlAs<QPushButton>("Command1")->click();
    EXPECT_EQ(bat[300], 4);
    // Setting the text emits textChanged, and the value is stored without Save. The refused 2.5
    // below leaves the 1.5 in the record.
    w->ControlAs<QLineEdit>("UsageExceptionOPSText")->setText("1.5");
    EXPECT_DOUBLE_EQ(p().rules->LeagueRules.UsageExemptOps, 1.5);
    w->ControlAs<QLineEdit>("UsageExceptionOPSText")->setText("2.5");
    EXPECT_DOUBLE_EQ(p().rules->LeagueRules.UsageExemptOps, 1.5);
    t.prompts().ExpectMessage("Reset all usage rules?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("Usage Rules Reset!");
    w->ControlAs<QPushButton>("Command1")->click();
    EXPECT_EQ(bat[300], 0);
    EXPECT_DOUBLE_EQ(p().rules->LeagueRules.UsageExemptOps, 0);
  });
}

TEST_F(RulesWindowTest, AGameUnderWayAndAnInternetClientLockTheirControls) {
  p().session.GameInProgress = "Y";
  p().session.GameUnderway = "Y";
  // Opened directly instead of through the menu, whose own check turns an internet client away
  // before any window appears.
  WithWindow([&] { OpenRulesWindow(p(), main.get()); }, [&](RulesWindow* w) {
    EXPECT_FALSE(w->ControlAs<QComboBox>("RosterLimitList")->isEnabled());
    EXPECT_TRUE(w->ControlAs<QComboBox>("PlayOffRosterLimitList")->isEnabled());
    EXPECT_FALSE(w->ControlAs<QCheckBox>("UseDailyCheck")->isEnabled());
    EXPECT_TRUE(w->ControlAs<QComboBox>("ClockList")->isEnabled());
    EXPECT_FALSE(w->ControlAs<QPushButton>("Command2")->isEnabled());
  });
  p().session.InternetClientFlag = "Y";
  // The game stays in progress but is no longer under way, so the roster limit opens again while
  // the client's controls lock.
  p().session.GameUnderway = "N";
  WithWindow([&] { OpenRulesWindow(p(), main.get()); }, [&](RulesWindow* w) {
    EXPECT_FALSE(w->ControlAs<QComboBox>("ClockList")->isEnabled());
    EXPECT_FALSE(w->ControlAs<QCheckBox>("SHOWCHANCECheck")->isEnabled());
    EXPECT_TRUE(w->ControlAs<QComboBox>("RosterLimitList")->isEnabled());
  });
  // From the menu an internet client is refused with a beep.
  const int beeps = t.prompts().Beeps();
  // Called outside WithWindow because no window should open; the call then returns at once.
  main->Action(MenuCommand::Rules)->trigger();
  EXPECT_EQ(t.prompts().Beeps(), beeps + 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(RulesWindowTest, AQuickSetupWritesAtOnceAndShowsItsFields) {
  FromOrganizeRules([&](RulesWindow* w) {
    t.prompts().ExpectMessage("Rule changes complete!");
    w->ControlAs<QPushButton>("QuickSetupCommand(2)")->click();
    // Read while the window is still open, so the write came from the button and not from closing.
    EXPECT_EQ(OnDisk(p()).MaximumInjuryDays, 3);
    // The controls must be filled again after a preset, or they would go on showing the old rules.
    EXPECT_EQ(w->ControlAs<QComboBox>("MaximumInjuryList")->currentText(), "3 Days");
    EXPECT_TRUE(w->ControlAs<QCheckBox>("InjuryCheck")->isChecked());
  });
  // WithWindow closed this window with Cancel, which does not undo a quick setup.
  EXPECT_EQ(p().rules->LeagueRules.MaximumInjuryDays, 3);
}

TEST_F(RulesWindowTest, TheGameScreensRulesItemOpensTheWindowOverIt) {
  QWidget host;
  MenuTargets targets = DefaultMenuTargets();
  targets.Open(MenuTarget::GameScreen, p(), &host, MenuCommand::ResumeGame);
  auto games = host.findChildren<GameWindow*>();
  // Both assertions stop the test before games[0] and its "rules" entry are used.
  ASSERT_EQ(games.size(), 1);
  ASSERT_EQ(games[0]->menuWindows.count("rules"), 1u);
  WithWindow([&] { games[0]->menuWindows["rules"](0); },
             [&](RulesWindow* w) { EXPECT_EQ(w->parentWidget(), games[0]); });
  // Deleted before host goes out of scope. Qt takes a deleted child off its parent's list, so host
  // does not delete it a second time.
  delete games[0];
}

}  // namespace
}  // namespace bb
