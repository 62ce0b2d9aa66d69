// The season windows as a person meets them, offscreen, over the program folder the
// build filled: Setup > Install Season lists the fourteen shipped packages and one is
// installed, Setup > Active Season shows it, a recent league is chosen there, and a
// scheduled game of the installed season starts from Play. With BB_SCREENSHOT_DIR set
// each window is saved as a picture.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/start/game_preferences_dialog.h"
#include "league/setup/active_league_window.h"
#include "league/setup/season_install.h"
#include "league/setup/season_install_window.h"
#include "league/setup/modal_script.h"
#include "page/opening_page_widget.h"
#include "platform/media/media_port.h"
#include "platform/files/paths.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "season/scheduled/scheduled_games_window.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

bool PackagesBuilt() { return FileExists(test::ProgramFolder() / "ZT1884UnionAssociation.zip"); }

void CopyProgramFolder(const fs::path& to) {
  for (const auto& e : fs::directory_iterator(test::ProgramFolder())) {
    if (!e.is_regular_file()) continue;
    if ((e.status().permissions() & fs::perms::owner_exec) != fs::perms::none) continue;
    fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
  }
}

class SeasonWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PackagesBuilt()) GTEST_SKIP() << "the season packages were not built";
    CopyProgramFolder(p.folders.ProgramFolder);
    p.folders.DownloadsFolder = t.root() / "Downloads";
    fs::create_directories(p.folders.DownloadsFolder);
    t.SaveSettingsForThisLeague();
    // The game screen's tips of this edition were seen.
    for (auto tip : {setting::StatBoxTipEdition, setting::OutcomeBoxTipEdition, setting::RightClickTipEdition})
      p.settings->record.Set(tip, static_cast<std::int16_t>(p.session.EditionYear));
    SaveSetupFile(p);
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  std::unique_ptr<MainWindow> Open() {
    auto w = std::make_unique<MainWindow>(p);
    w->show();
    w->Activate();
    QApplication::processEvents();
    return w;
  }

  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(SeasonWindows, ASeasonIsInstalledChosenAndPlayedFromTheMenus) {
  auto w = Open();
  ASSERT_TRUE(w->Action(MenuCommand::SetupInstallSeason)->isEnabled());
  ASSERT_TRUE(w->Action(MenuCommand::ActiveSeason)->isEnabled());

  // Setup > Install Season: the game folder's fourteen packages; one chosen and installed.
  std::vector<std::string> listed;
  QString offered;
  t.prompts().ExpectMessage("Season Installed!\r\rZT1884UnionAssociation");
  {
    ModalScript script({[&](QWidget* modal) {
      auto* install = qobject_cast<SeasonInstallWindow*>(modal);
      if (install == nullptr) return false;
      for (int i = 0; i < install->ZipFileList()->count(); ++i)
        listed.push_back(install->ZipFileList()->item(i)->text().toStdString());
      const auto found = install->ZipFileList()->findItems("ZT1884UnionAssociation.zip", Qt::MatchExactly);
      if (found.size() != 1) {
        install->reject();
        return true;
      }
      install->ZipFileList()->setCurrentItem(found.front());
      offered = install->NewFolderText()->text();
      EXPECT_LE(install->width(), 1280);
      EXPECT_LE(install->height(), 800);
      Shot(install, "season_install_window.png", true);
      install->Button("Command1")->click();
      return true;
    }});
    w->Action(MenuCommand::SetupInstallSeason)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  EXPECT_EQ(listed.size(), 14u);
  EXPECT_EQ(offered, "ZT1884UnionAssociation");
  const std::string league = NormaliseFolderText((SeasonsFolder(p) / "ZT1884UnionAssociation").string());
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), league);
  // The main window's recent leagues follow, and its page is the new league's at once,
  // headed by the season's name (not the league it left).
  EXPECT_EQ(w->RecentList()->itemData(0).toString().toStdString(), league);
  ASSERT_NE(w->OpeningPage()->Model().Find("CurrentLabel"), nullptr);
  EXPECT_EQ(w->OpeningPage()->Model().Find("CurrentLabel")->caption, " 1884 Union Association ");

  // Setup > Active Season: the installed league is the current one and first of the recent.
  QString current, firstRecent;
  {
    ModalScript script({[&](QWidget* modal) {
      auto* chooser = qobject_cast<ActiveLeagueWindow*>(modal);
      if (chooser == nullptr) return false;
      current = chooser->CurrentFolderLabel()->text();
      if (chooser->RecentList()->count() > 0) firstRecent = chooser->RecentList()->item(0)->text();
      EXPECT_LE(chooser->width(), 1280);
      EXPECT_LE(chooser->height(), 800);
      Shot(chooser, "active_league_window.png", true);
      chooser->Button("Command1")->click();
      return true;
    }});
    w->Action(MenuCommand::ActiveSeason)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  EXPECT_EQ(current.trimmed().toStdString(), league);
  EXPECT_EQ(firstRecent.toStdString(), league);

  // Play > Scheduled League Game: the first game of the day started by hand goes to
  // the game screen.
  t.prompts().ExpectMessage("Did you know you can view a roster");
  {
    ModalScript script({[&](QWidget* modal) {
                          auto* games = qobject_cast<ScheduledGamesWindow*>(modal);
                          if (games == nullptr) return false;
                          Shot(games, "scheduled_games_installed_season.png");
                          games->TilePlay(0);
                          return true;
                        },
                        [&](QWidget* modal) {
                          auto* preferences = qobject_cast<GamePreferencesDialog*>(modal);
                          if (preferences == nullptr) return false;
                          preferences->Confirm();
                          return true;
                        }});
    w->Action(MenuCommand::ScheduledGame)->trigger();
    EXPECT_GE(script.Done(), 1u);
  }
  auto games = w->findChildren<GameWindow*>();
  ASSERT_EQ(games.size(), 1);
  // As it comes up, before its first activation sets the game going.
  games[0]->SetMedia(std::make_unique<SilentMediaPort>());
  Shot(games[0], "game_window_installed_season.png");
  EXPECT_EQ(p.session.GameInProgress, "Y");
  EXPECT_EQ(p.game->ScheduledGameFlag, "Y");
  delete games[0];
}

TEST_F(SeasonWindows, TheChooserSwitchesToARecentLeagueAndKeepsItsOpeningScreenCheck) {
  const fs::path other = SeasonsFolder(p) / "OtherLeague";
  fs::create_directories(other);
  p.settings->RecentLeagueFolders.insert(p.settings->RecentLeagueFolders.begin() + 1,
                                         NormaliseFolderText(other.string()));
  SaveRecentFolders(p);
  auto w = Open();
  {
    // The folder holds no team yet: the switch asks first, and is said yes to.
    t.prompts().ExpectMessage("holds no team, so it is not a league yet.", PromptAnswer::Yes);
    ModalScript script({[&](QWidget* modal) {
      auto* chooser = qobject_cast<ActiveLeagueWindow*>(modal);
      if (chooser == nullptr) return false;
      chooser->OpeningCheck()->click();
      const auto found = chooser->RecentList()->findItems(QString::fromStdString(NormaliseFolderText(other.string())),
                                                          Qt::MatchExactly);
      EXPECT_EQ(found.size(), 1);
      if (!found.empty()) chooser->RecentDoubleClicked(chooser->RecentList()->row(found.front()));
      if (chooser->isVisible()) chooser->reject();
      return true;
    }});
    w->Action(MenuCommand::ActiveSeason)->trigger();
  }
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(other.string()));
  EXPECT_EQ(p.settings->record.Get(setting::StartUpScreen), 7);
  // Shown again, the window keeps its check and shows the new league.
  {
    ModalScript script({[&](QWidget* modal) {
      auto* chooser = qobject_cast<ActiveLeagueWindow*>(modal);
      if (chooser == nullptr) return false;
      EXPECT_TRUE(chooser->OpeningCheck()->isChecked());
      EXPECT_EQ(chooser->CurrentFolderLabel()->text().trimmed().toStdString(), NormaliseFolderText(other.string()));
      chooser->Button("Command1")->click();
      return true;
    }});
    w->Action(MenuCommand::ActiveSeason)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
}

TEST_F(SeasonWindows, TheChooserOpensAtStartUpWhenChosenAndLeadsToTheInstall) {
  const std::string league = NormaliseFolderText(p.folders.ActiveLeagueFolder.string());
  LoadSetupFile(p);
  p.settings->record.Set(setting::StartUpScreen, 7);
  SaveSetupFile(p);
  std::vector<std::string> seen;
  ModalScript script({[&](QWidget* modal) {
                        auto* chooser = qobject_cast<ActiveLeagueWindow*>(modal);
                        if (chooser == nullptr) return false;
                        seen.push_back("chooser");
                        EXPECT_TRUE(chooser->OpeningCheck()->isChecked());
                        chooser->Button("InstallSeasonCommand")->click();
                        return true;
                      },
                      [&](QWidget* modal) {
                        auto* install = qobject_cast<SeasonInstallWindow*>(modal);
                        if (install == nullptr) return false;
                        seen.push_back("install");
                        // The downloads folder is always offered; this one holds nothing.
                        install->Button("LookInDownloadsFolderCommand")->click();
                        EXPECT_EQ(install->ZipFileList()->count(), 0);
                        install->Button("LookInGameCommand")->click();
                        EXPECT_EQ(install->ZipFileList()->count(), 14);
                        install->Button("Command2")->click();
                        return true;
                      }});
  auto w = std::make_unique<MainWindow>(p);
  w->show();
  w->Activate();
  for (int k = 0; k < 200 && script.Done() < 2; ++k) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"chooser", "install"}));
  // The chooser hid when the install window closed; nothing was installed.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), league);
  EXPECT_FALSE(fs::exists(SeasonsFolder(p) / "ZT1882AmericanAssociation"));
}

}  // namespace
}  // namespace bb
