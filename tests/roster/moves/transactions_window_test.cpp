// The transactions desk opened from Organize > Transactions And Roster Tools as a
// person would: a team and a player chosen, the inactive-period lists after several
// openings, an editor still to come refused with a message, and "Import Players" on a
// season folder of the seasons folder, browsed from the folder list.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/moves/player_import_window.h"
#include "roster/moves/transactions_window.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

template <class T>
T* Modal(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = dynamic_cast<T*>(top); w != nullptr && w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

// Runs `f` on leaving the scope (a failed check inside a window still closes it).
struct OnExit {
  std::function<void()> f;
  ~OnExit() { f(); }
};

class TransactionsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(t.p(), {1, 2});
    LoadTeamDirectory(t.p());
    t.SaveSettingsForThisLeague();
    t.p().rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(t.p().session.EditionYear);
    SaveLeagueRules(t.p());
    // A season folder of another league beside the active one.
    BuildStatLabels(other.p());
    test::WriteFixtureLeagueOf(other.p(), {7, 8});
    season = fs::path(SeasonsFolder(t.p())) / "1985 Fixture";
    fs::create_directories(season);
    for (const char* name : {kPlayerFileName, kTeamFileName})
      fs::copy_file(other.p().LeagueFile(name), season / name);
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  // Opens the desk from the main menu and runs `work` in it; `registered` changes
  // the main window's registry first.
  void InDesk(const std::function<void(TransactionsWindow*)>& work,
              const std::function<void(MenuTargets&)>& registered = {}) {
    MainWindow main(t.p());
    if (registered) registered(main.Targets());
    main.show();
    main.Activate();
    QApplication::processEvents();
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* desk = Modal<TransactionsWindow>("ZTTransactions");
      ASSERT_NE(desk, nullptr);
      const OnExit close{[desk] { desk->findChild<QPushButton*>("OKCommand")->click(); }};
      work(desk);
      ran = true;
    });
    QAction* item = main.Action(MenuCommand::Transactions);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().toStdString(), "Transactions And Roster Tools");
    item->trigger();
    EXPECT_TRUE(ran);
  }

  test::TestProgram t;
  test::TestProgram other;
  fs::path season;
};

TEST_F(TransactionsWindowTest, ATeamAndAPlayerChosen) {
  InDesk([&](TransactionsWindow* desk) {
    EXPECT_EQ(desk->windowTitle().toStdString(), "Master Transactions List");
    ASSERT_EQ(desk->TeamList()->count(), 2);
    EXPECT_EQ(desk->TeamList()->currentRow(), 0);
    ASSERT_GT(desk->PlayerList()->count(), 20);
    EXPECT_FALSE(desk->findChild<QPushButton*>("ReleaseCommand")->isEnabled());
    EXPECT_EQ(desk->findChild<QPushButton*>("ReleaseCommand")->text().toStdString(), "Release Player");
    // The player of the fourth line.
    desk->ChoosePlayerLine(3);
    const int place = desk->Desk().SelectedPlayerIndex;
    ASSERT_NE(place, 0);
    const PlayerRecord& r = t.p().working->PlayerTable[1][static_cast<std::size_t>(place)];
    const std::string name = std::string(TrimmedView(r.FirstName)) + " " + std::string(TrimmedView(r.LastName));
    EXPECT_EQ(desk->findChild<QLabel*>("PlayerLabel")->text().toStdString(), " " + name + " Available Dates ");
    EXPECT_TRUE(desk->findChild<QPushButton*>("ReleaseCommand")->isEnabled());
    // 300 games is out of range; 300 at-bats is stored.
    auto* games = desk->findChild<QLineEdit*>("Gtext");
    auto* atBats = desk->findChild<QLineEdit*>("ABText");
    const int before = r.UsageLimitGames;
    games->setText("300");
    emit games->editingFinished();
    atBats->setText("300");
    emit atBats->editingFinished();
    EXPECT_EQ(r.UsageLimitGames, before);
    EXPECT_EQ(r.UsageLimitAtBats, 300);
    // An inactive period chosen from its lists.
    auto* month = desk->findChild<QComboBox*>("InactiveStartMonth2");
    ASSERT_NE(month, nullptr);
    month->setCurrentIndex(6);
    emit month->activated(6);
    EXPECT_EQ(r.InactiveStartMonth[1], 6);
    auto* status = desk->findChild<QGroupBox*>("StatusFrame");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->title().toStdString(), name + " Status ");
    Save(desk, "transactions_player_chosen.png");
    // Another team: the player has left the list, and nothing names him any more.
    desk->ChooseTeamRow(1);
    EXPECT_EQ(desk->Desk().SelectedPlayerIndex, 0);
    EXPECT_EQ(status->title().toStdString(), "Status");
    EXPECT_EQ(desk->findChild<QLabel*>("PlayerLabel")->text().toStdString(), " Available Dates ");
    EXPECT_TRUE(desk->findChild<QLineEdit*>("ABText")->text().isEmpty());
    for (QCheckBox* box : status->findChildren<QCheckBox*>()) EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
  });
  // Opened again: each inactive list still holds "None" and twelve months or 31 days.
  InDesk([&](TransactionsWindow* desk) {
    EXPECT_EQ(desk->findChild<QComboBox*>("InactiveStartMonth1")->count(), 13);
    EXPECT_EQ(desk->findChild<QComboBox*>("InactiveStopDay5")->count(), 32);
    EXPECT_EQ(desk->findChild<QComboBox*>("InactiveStartMonth1")->currentText().toStdString(), "None");
    EXPECT_EQ(desk->findChild<QComboBox*>("StartMonthList")->count(), 12);
  });
  // The exit saved the team: the at-bats target is on file.
  bool found = false;
  for (int k = 1; k <= 100; ++k) {
    const std::int16_t n = t.p().directory->TeamTable[1].RosterPlayerNumbers[static_cast<std::size_t>(k)];
    if (n > 0 && ReadPlayerRecordFrom(t.p().LeagueFile(kPlayerFileName), n).UsageLimitAtBats == 300) found = true;
  }
  EXPECT_TRUE(found);
}

// An editor the registry does not hold is refused with a message.
TEST_F(TransactionsWindowTest, AMissingEditorIsRefused) {
  InDesk(
      [&](TransactionsWindow* desk) {
        desk->ChoosePlayerLine(0);
        t.prompts().ExpectMessage("The statistics editor is not available yet.");
        desk->findChild<QPushButton*>("ModifyRealStatsCommand")->click();
        EXPECT_EQ(desk->Desk().SelectedPlayerIndex, desk->Desk().ListPlayerIndex[0]);
      },
      // The program's own registry holds the statistics editor, so the desk is opened
      // here with openers that lack it, as it is opened before that editor is known.
      [](MenuTargets& targets) {
        targets.Register(MenuTarget::Transactions, [](Program& p, QWidget* parent, MenuCommand) {
          OpenTransactionsWindow(p, parent, TransactionsOpeners{});
        });
      });
}

// With the statistics editor registered, "Modify REAL Stats" opens it on the chosen
// player; its close box leaves the desk as it was.
TEST_F(TransactionsWindowTest, TheStatisticsEditorOpensOnTheChosenPlayer) {
  InDesk([&](TransactionsWindow* desk) {
    desk->ChoosePlayerLine(2);
    const int place = desk->Desk().SelectedPlayerIndex;
    ASSERT_NE(place, 0);
    bool shown = false;
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr || w->objectName() != "ZtPlayerStatEditor") return;
      shown = true;
      EXPECT_EQ(t.p().working->RosterIndex, place);
      w->close();
    });
    desk->findChild<QPushButton*>("ModifyRealStatsCommand")->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(desk->Desk().SelectedPlayerIndex, place);
  });
}

// "Import Players" on the fixture season folder, reached from the seasons folder in
// the folder list; the source folder is left byte for byte as it was.
TEST_F(TransactionsWindowTest, ImportPlayersFromASeasonFolder) {
  const test::Folder source = test::Snapshot(season);
  const fs::path active = t.p().folders.ActiveLeagueFolder;
  InDesk([&](TransactionsWindow* desk) {
    const int before = desk->PlayerList()->count();
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* w = Modal<PlayerImportWindow>("ZTImportPlayer");
      ASSERT_NE(w, nullptr);
      const OnExit close{[w] { w->findChild<QPushButton*>("ExitCommand")->click(); }};
      shown = true;
      auto* folders = w->findChild<QListWidget*>("Dir1");
      const auto found = folders->findItems("1985 Fixture", Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      emit folders->itemDoubleClicked(found.front());
      EXPECT_EQ(t.p().folders.ActiveLeagueFolder, active);
      // The source's teams 7 and 8 and the fixture's own two.
      ASSERT_EQ(w->findChild<QListWidget*>("TEAMList")->count(), 4);
      // "Teams" lists nothing until a team is clicked; "All Players" lists everyone.
      EXPECT_EQ(w->Batters()->count(), 0);
      w->findChild<QRadioButton*>("DisplayOption1")->click();
      ASSERT_GT(w->Batters()->count(), 10);
      ASSERT_GT(w->Pitchers()->count(), 10);
      // "Select All" takes every line of both lists, "Deselect All" none.
      w->findChild<QPushButton*>("SelectAllCommand")->click();
      EXPECT_EQ(w->findChild<QPushButton*>("ImportCommand")->text().toStdString(),
                "Import Players: " + std::to_string(w->Batters()->count() + w->Pitchers()->count()));
      w->findChild<QPushButton*>("DeselectAllCommand")->click();
      EXPECT_EQ(w->findChild<QPushButton*>("ImportCommand")->text().toStdString(), "Import Players: 0");
      EXPECT_FALSE(w->findChild<QPushButton*>("ImportCommand")->isEnabled());
      w->Batters()->item(0)->setSelected(true);
      w->Pitchers()->item(1)->setSelected(true);
      EXPECT_EQ(w->findChild<QPushButton*>("ImportCommand")->text().toStdString(), "Import Players: 2");
      EXPECT_NE(w->findChild<QLabel*>("RosterSlotsLabel")->text().toStdString().find("  Selected: 2"),
                std::string::npos);
      Save(w, "import_players_season_folder.png");
      t.prompts().ExpectMessage("Import 2 Players?", PromptAnswer::Yes);
      t.prompts().ExpectMessage("2 Players Imported!");
      w->findChild<QPushButton*>("ImportCommand")->click();
      EXPECT_FALSE(w->findChild<QPushButton*>("ImportCommand")->isEnabled());
      // The drive list holds the path layer's drives; choosing one moves the folder list.
      auto* drives = w->findChild<QComboBox*>("Drive1");
      ASSERT_EQ(drives->count(), static_cast<int>(t.p().paths.Drives().size()));
      const int c = drives->findText("C:");
      ASSERT_GE(c, 0);
      emit drives->activated(c);
      EXPECT_EQ(w->findChild<QLabel*>("FolderLabel")->toolTip().toStdString(), t.p().paths.DriveFolder("C:").string());
      EXPECT_EQ(w->Batters()->count(), 0);
      // The close box does nothing; only Exit closes it.
      w->close();
      EXPECT_TRUE(w->isVisible());
    });
    desk->findChild<QPushButton*>("ImportCommand")->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(desk->PlayerList()->count(), before + 2);
    EXPECT_EQ(t.p().folders.ActiveLeagueFolder, active);
    Save(desk, "transactions_after_import.png");
  });
  EXPECT_TRUE(test::Snapshot(season) == source);
}

}  // namespace
}  // namespace bb
