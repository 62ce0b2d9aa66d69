/*
 * Drives the real main window through Qt and checks what the person would see. Open builds the
 * window over the fixture's program, sends the addresses it would open into a list, and shows and
 * activates it; the tests then trigger menu actions or click bar labels. What an action opens is
 * looked up in the window's Targets, where a test can put a recorder in place of a real window.
 * Results are read from the widgets, session flags, recorded commands and prompts. Expected
 * messages, and timers that close a dialog, must be set up before the action that needs them.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "game/control_qt/main_window_link_qt.h"
#include "game/game_window.h"
#include "game/control/link_display.h"
#include "platform/media/media_port.h"
#include "program/program.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Sends a press and a release at the middle of the widget, for example (40, 10) for one of 80 by
// 20. sendEvent delivers each before it returns, so the effect can be checked right after the
// call. The release names no button as still held, as Qt expects when the last button is let go.
void Click(QWidget* w) {
  QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

class MainMenuWindowTest : public ::testing::Test {
 protected:
  // The opener set here holds a pointer to this fixture, so the window must not outlive it. Kept
  // as a local of the test body, the window is gone before the fixture is.
  std::unique_ptr<MainWindow> Open() {
    auto w = std::make_unique<MainWindow>(t.p());
    w->SetUrlOpener([this](const QUrl& url) {
      // Noted before the answer is given, so the address is in the list even when pagesOpen is
      // false and the opening counts as failed.
      opened.push_back(url.toString().toStdString());
      return pagesOpen;
    });
    w->show();
    w->Activate();
    QApplication::processEvents();
    return w;
  }
  // Registers a target that only records that it was opened.
  void Record(MainWindow& w, MenuTarget target) {
    w.Targets().Register(target, [this](Program&, QWidget*, MenuCommand c) { openedBy.push_back(c); });
    // An action's enabled state is worked out from the registered targets at a refresh, so a new
    // target shows in the menus after this call.
    w.RefreshMenus();
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  test::TestProgram t;
  std::vector<std::string> opened;
  std::vector<MenuCommand> openedBy;
  bool pagesOpen = true;
};

TEST_F(MainMenuWindowTest, ItemsAreThereWhenWhatTheyLeadToExists) {
  auto w = Open();
  for (const char* menu : {"Play", "Organize", "Reports", "Draft", "Ballparks", "Internet", "Setup", "Import",
                           "Export", "Utilities", "Install", "User Mods", "Help"}) {
    ASSERT_NE(w->Menu(menu), nullptr) << menu;
    EXPECT_TRUE(w->Menu(menu)->isEnabled()) << menu;
  }
  // Items the main window does itself are enabled; those whose window is not built are not.
  for (MenuCommand c : {MenuCommand::CleanLeagueFolder, MenuCommand::ReinstallLogos, MenuCommand::SavePhotoAssignments,
                        MenuCommand::OpenPort, MenuCommand::ForwardPort, MenuCommand::BoxScoreLayouts,
                        MenuCommand::Exit, MenuCommand::PlayoffGame, MenuCommand::ScheduledGame,
                        MenuCommand::Exhibition, MenuCommand::Schedule})
    EXPECT_TRUE(w->Action(c)->isEnabled()) << static_cast<int>(c);
  // Without a link there is nothing to chat over.
  EXPECT_FALSE(w->Action(MenuCommand::Chat)->isEnabled());
  // The documents that do not ship are looked for, and the person is told where.
  for (MenuCommand c : {MenuCommand::Manual, MenuCommand::AboutMods, MenuCommand::AboutProgram})
    EXPECT_TRUE(w->Action(c)->isEnabled()) << static_cast<int>(c);
  t.prompts().ExpectMessage("Unable to locate '" + std::to_string(t.p().session.EditionYear) +
                            " Varnix Baseball Manual.pdf' in ");
  w->Action(MenuCommand::Manual)->trigger();
  // The ballpark, photo, team-look and sound windows are built.
  for (MenuCommand c : {MenuCommand::ParkData, MenuCommand::ParkLayouts, MenuCommand::ImportParkInformation,
                        MenuCommand::ImportTeamColors, MenuCommand::ImportPhotoAssignments,
                        MenuCommand::ImportPastPhotoAssignments, MenuCommand::DeleteUnusedPictures,
                        MenuCommand::CustomSounds})
    EXPECT_TRUE(w->Action(c)->isEnabled()) << static_cast<int>(c);
  // The manual's item stays on once its document is in the program folder.
  WriteWholeFile(t.p().ProgramFile(std::to_string(t.p().session.EditionYear) + " Varnix Baseball Manual.pdf"),
                 Bytes(200, '%'));
  w->RefreshMenus();
  EXPECT_TRUE(w->Action(MenuCommand::Manual)->isEnabled());
  for (MenuCommand c : {MenuCommand::ImportManagers, MenuCommand::ExportZipLeagueFiles, MenuCommand::LeagueAddressBook,
                        MenuCommand::ModTools, MenuCommand::CreateUserImageZips, MenuCommand::InstallUserImageZips})
    EXPECT_TRUE(w->Action(c)->isEnabled()) << static_cast<int>(c);
  EXPECT_EQ(w->Action(MenuCommand::ReinstallStadiums)->text(), "Reinstall Stadiums Photos");

  Record(*w, MenuTarget::ParkData);
  ASSERT_TRUE(w->Action(MenuCommand::ParkData)->isEnabled());
  // Emptied so that the reading after the window can be seen. The recorder itself does not fill
  // the table, so the parks found below come from the main window's work after the target.
  t.p().catalog->BallparkTable.clear();
  w->Action(MenuCommand::ParkData)->trigger();
  EXPECT_EQ(openedBy, std::vector<MenuCommand>{MenuCommand::ParkData});
  EXPECT_FALSE(t.p().catalog->BallparkTable.empty());  // the parks are read again afterwards
}

TEST_F(MainMenuWindowTest, AGameInProgressDisablesTheGameMenusAtActivation) {
  auto w = Open();
  t.p().session.GameInProgress = "Y";
  w->Activate();
  for (const char* menu : {"Play", "Setup", "Organize", "Reports", "Help", "Draft", "Ballparks", "Import", "Export",
                           "Install"})
    EXPECT_FALSE(w->Menu(menu)->isEnabled()) << menu;
  // A game in progress does not decide this one: the computed state for the internet and utilities
  // menus is then without a value, and Utilities keeps what it had.
  EXPECT_TRUE(w->Menu("Utilities")->isEnabled());
  EXPECT_TRUE(w->Menu("User Mods")->isEnabled());
  t.p().session.GameInProgress = "N";
  w->Activate();
  EXPECT_TRUE(w->Menu("Play")->isEnabled());
}

TEST_F(MainMenuWindowTest, TheGameScreensActivationClosesTheMainMenusWhileAGameIsOn) {
  auto w = Open();
  // Opened through the target list with the main window as the parent; that makes the game window
  // a child which findChildren can find.
  w->Targets().Open(MenuTarget::GameScreen, t.p(), w.get(), MenuCommand::Exhibition);
  auto windows = w->findChildren<GameWindow*>();
  ASSERT_EQ(windows.size(), 1);
  GameWindow& game = *windows[0];
  // A silent media port and an empty preferences hook keep the activations below from playing
  // sound or opening another window.
  game.SetMedia(std::make_unique<SilentMediaPort>());
  game.showPreferences = [] {};
  // No game: the activation leaves the menus as they are.
  t.p().session.GameInProgress = "N";
  game.Activate();
  EXPECT_TRUE(w->Menu("Play")->isEnabled());
  t.p().session.GameInProgress = "Y";
  // The game screen's own activation closes more than the main window's does: Utilities goes too,
  // which stays open when the main window is activated in a game.
  game.Activate();
  for (const char* menu : {"Play", "Organize", "Reports", "Setup", "Utilities"})
    EXPECT_FALSE(w->Menu(menu)->isEnabled()) << menu;
  EXPECT_TRUE(w->Menu("User Mods")->isEnabled());
  // Back on the main window with the game over, the menus open again.
  t.p().session.GameInProgress = "N";
  w->Activate();
  EXPECT_TRUE(w->Menu("Play")->isEnabled());
  EXPECT_TRUE(w->Menu("Utilities")->isEnabled());
  // Deleting a child takes it out of its parent's list, so the main window does not delete it
  // again. The reference game is dead from here on.
  delete windows[0];
}

TEST_F(MainMenuWindowTest, InternetItemsFollowTheConnectionAndDisconnectHidesItsLabel) {
  auto w = Open();
  Record(*w, MenuTarget::InternetChat);
  EXPECT_TRUE(w->Action(MenuCommand::FindIpAddress)->isEnabled());
  EXPECT_FALSE(w->Action(MenuCommand::Chat)->isEnabled());
  EXPECT_FALSE(w->Action(MenuCommand::Disconnect)->isEnabled());
  t.p().session.InternetHostFlag = "Y";
  w->Activate();
  EXPECT_TRUE(w->Action(MenuCommand::Disconnect)->isEnabled());
  EXPECT_FALSE(w->Action(MenuCommand::FindIpAddress)->isEnabled());
  EXPECT_FALSE(w->Action(MenuCommand::OpenPort)->isEnabled());
  EXPECT_TRUE(w->Action(MenuCommand::Chat)->isEnabled());
  w->ConnectionLabel()->setText("Connected");
  w->ConnectionLabel()->show();
  w->Action(MenuCommand::Disconnect)->trigger();
  EXPECT_EQ(t.p().session.InternetHostFlag, "N");
  EXPECT_FALSE(w->ConnectionLabel()->isVisible());
  EXPECT_TRUE(w->ConnectionLabel()->text().isEmpty());
  // There is no activation between the trigger and these checks; the command itself brings the
  // menu up to date.
  EXPECT_TRUE(w->Action(MenuCommand::FindIpAddress)->isEnabled());
  EXPECT_FALSE(w->Action(MenuCommand::Disconnect)->isEnabled());
}

// The link label and the internet menu show each change written to the window's
// link display at once; the windows over the main window find that display.
TEST_F(MainMenuWindowTest, TheLinkDisplayIsDrawnAtOnceAndFoundFromTheWindowsAboveIt) {
  auto w = Open();
  Record(*w, MenuTarget::InternetChat);
  const MenuCommand off[] = {MenuCommand::FindIpAddress, MenuCommand::OpenPort};
  QDialog over(w.get());
  // The dialog is a child of the main window and has no display of its own, so the answer has to
  // be the main window's.
  ASSERT_EQ(MainWindowLinkOf(t.p(), &over), &w->Link());
  ASSERT_EQ(MainWindowLinkOf(t.p(), nullptr), &w->Link());  // any open main window of the program
  test::TestProgram other;
  EXPECT_EQ(MainWindowLinkOf(other.p(), &over), nullptr);   // not another program's
  LinkDisplay& link = w->Link();
  // Text and visibility are separate steps: setting the text of a hidden label leaves it hidden
  // until ShowLinkLabel. isHidden asks for the label's own state and does not depend on whether
  // the window above is on the screen.
  SetLinkLabel(link, " Sending game data, please wait.. ");
  EXPECT_EQ(w->ConnectionLabel()->text().toStdString(), " Sending game data, please wait.. ");
  EXPECT_TRUE(w->ConnectionLabel()->isHidden());
  ShowLinkLabel(link);
  EXPECT_FALSE(w->ConnectionLabel()->isHidden());
  for (MenuCommand c : off) EXPECT_TRUE(w->Action(c)->isEnabled()) << static_cast<int>(c);
  SetLinkLabel(link, " * Internet Host * ");
  SwitchMainMenuToConnected(t.p(), link);
  EXPECT_EQ(w->ConnectionLabel()->text().toStdString(), " * Internet Host * ");
  for (MenuCommand c : off) EXPECT_FALSE(w->Action(c)->isEnabled()) << static_cast<int>(c);
  EXPECT_TRUE(w->Action(MenuCommand::Chat)->isEnabled());
  // The items whose windows are not built stay off either way.
  EXPECT_FALSE(w->Action(MenuCommand::HostGameSession)->isEnabled());
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/main_window_host_label.png");
  // Disconnecting empties and hides the label and gives the menu back.
  t.p().session.InternetHostFlag = "Y";
  w->Action(MenuCommand::Disconnect)->trigger();
  EXPECT_TRUE(w->ConnectionLabel()->isHidden());
  EXPECT_TRUE(w->ConnectionLabel()->text().isEmpty());
  EXPECT_FALSE(link.connectedMenu);
  for (MenuCommand c : off) EXPECT_TRUE(w->Action(c)->isEnabled()) << static_cast<int>(c);
  EXPECT_FALSE(w->Action(MenuCommand::Chat)->isEnabled());
}

TEST_F(MainMenuWindowTest, PagesOpenThroughTheDesktopAndFailuresAreTold) {
  auto w = Open();
  w->Action(MenuCommand::ForumFaq)->trigger();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
  // From here on the opener reports failure, so each page answers with its item's own message or,
  // where it has none, the general one about the browser.
  pagesOpen = false;
  t.prompts().ExpectMessage("Unable To Connect To Page!");
  w->Action(MenuCommand::ShopForSeasons)->trigger();
  t.prompts().ExpectMessage("Your current IP address is ");
  w->Action(MenuCommand::FindIpAddress)->trigger();
  EXPECT_EQ(t.prompts().Shown().back().rfind("Current IP Address: Your current IP address is ", 0), 0u);
  // A page the desktop cannot open is told, not left without a word.
  t.prompts().ExpectMessage("No web browser could be started to open ");
  w->Action(MenuCommand::NewsletterSignUp)->trigger();
  // A document is opened as a local file of the program folder (its item is there
  // once the document is).
  WriteWholeFile(t.p().ProgramFile("Varnix PC Mods.pdf"), Bytes(200, '%'));
  w->RefreshMenus();
  w->Action(MenuCommand::AboutMods)->trigger();
  EXPECT_EQ(opened.back(), QUrl::fromLocalFile(QString::fromStdString(t.p().ProgramFile("Varnix PC Mods.pdf").string()))
                               .toString()
                               .toStdString());
}

// Help > "About" opens the about window over the main window: the edition, the folders
// in use and the public data's credit, left with its button.
TEST_F(MainMenuWindowTest, HelpAboutShowsTheEditionTheFoldersAndTheDataCredit) {
  auto w = Open();
  ASSERT_TRUE(w->Action(MenuCommand::AboutProgram)->isEnabled());
  t.p().session.EditionYear = 2031;
  std::string shown;
  // Triggering the item does not return until the about window is closed, so the reader has to be
  // waiting beforehand. A timer of 0 fires as soon as that window's event loop runs; it collects
  // the label texts and then closes the window. Without accept the trigger would not return.
  QTimer::singleShot(0, [&shown] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* about = qobject_cast<QDialog*>(top);
      if (about == nullptr || about->objectName() != "ZTabout" || !about->isVisible()) continue;
      for (QLabel* label : about->findChildren<QLabel*>()) shown += label->text().toStdString() + "\n";
      about->accept();
    }
  });
  w->Action(MenuCommand::AboutProgram)->trigger();
  EXPECT_NE(shown.find("Varnix! PC Baseball, 2031 Edition"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Program folder: " + t.p().folders.ProgramFolder.string()), std::string::npos) << shown;
  EXPECT_NE(shown.find("Active league: " + t.p().folders.ActiveLeagueFolder.string()), std::string::npos) << shown;
  EXPECT_NE(shown.find("Lahman Baseball Database"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Retrosheet"), std::string::npos) << shown;
}

TEST_F(MainMenuWindowTest, ThePlayLabelOpensTheScheduledGamesOnceTheyExist) {
  auto w = Open();
  EXPECT_TRUE(w->Targets().Has(MenuTarget::ScheduledGames));
  // With the target taken out, the click on label 0 has nowhere to lead and nothing is recorded;
  // once the recorder is registered the same click opens it.
  w->Targets().Remove(MenuTarget::ScheduledGames);
  Click(w->BarLabel(0));
  EXPECT_TRUE(openedBy.empty());
  Record(*w, MenuTarget::ScheduledGames);
  t.p().session.BusyFlag = 1;
  Click(w->BarLabel(0));
  EXPECT_EQ(openedBy, std::vector<MenuCommand>{MenuCommand::BarPlay});
  EXPECT_EQ(t.p().session.BusyFlag, 0);  // the after-work ran
  // The exhibition label, greyed while its window is not there, is white once it is.
  w->Targets().Remove(MenuTarget::GameTeams);
  w->RefreshMenus();
  EXPECT_FALSE(w->BarLabel(1)->isEnabled());
  // An opener that does nothing is enough: the label asks whether the target is there, not what it
  // does.
  w->Targets().Register(MenuTarget::GameTeams, [](Program&, QWidget*, MenuCommand) {});
  w->RefreshMenus();
  EXPECT_EQ(w->BarLabel(1)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  // During a game the bar does nothing.
  t.p().session.GameInProgress = "Y";
  Click(w->BarLabel(0));
  EXPECT_EQ(openedBy.size(), 1u);
}

TEST_F(MainMenuWindowTest, TheFirstOpeningPageLeadsToTheSettingsStartUpScreen) {
  // Open is not used here, since it would spend the first activation. The recorder and the saved
  // setting must be in place before that activation.
  auto w = std::make_unique<MainWindow>(t.p());
  Record(*w, MenuTarget::Rosters);
  // Loaded, changed and saved, so that the other settings are written back as they were and the
  // activation finds 2, the number for the rosters, in the file too.
  LoadSetupFile(t.p());
  t.p().settings->record.Set(setting::StartUpScreen, 2);
  SaveSetupFile(t.p());
  w->show();
  w->Activate();
  QApplication::processEvents();
  EXPECT_EQ(openedBy, std::vector<MenuCommand>{MenuCommand::Rosters});
  w->Activate();  // later activations open nothing
  QApplication::processEvents();
  EXPECT_EQ(openedBy.size(), 1u);
}

TEST_F(MainMenuWindowTest, ThePortItemAdvisesInsteadOfChangingTheFirewall) {
  auto w = Open();
  t.prompts().ExpectMessage("does not change your firewall");
  w->Action(MenuCommand::OpenPort)->trigger();
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) {
    // The menu is popped up so that it has its place and size for the pictures, and hidden again
    // so that no popup is left open.
    w->Menu("Utilities")->popup(w->mapToGlobal(QPoint(300, 20)));
    QApplication::processEvents();
    w->grab().save(QString::fromUtf8(dir) + "/main_window_menus.png");
    w->Menu("Utilities")->grab().save(QString::fromUtf8(dir) + "/utilities_menu.png");
    w->Menu("Utilities")->hide();
  }
}

// The two items with no window of their own say what the program does instead.
TEST_F(MainMenuWindowTest, ForwardPortAndTheLayoutsItemTellWhatToDoInstead) {
  auto w = Open();
  const std::size_t before = t.prompts().Shown().size();
  t.prompts().ExpectMessage("forward TCP port 1452 in the router's settings");
  w->Action(MenuCommand::ForwardPort)->trigger();
  t.prompts().ExpectMessage("Box score and report layouts are set in Setup > \"Game Preferences\"");
  w->Action(MenuCommand::BoxScoreLayouts)->trigger();
  EXPECT_TRUE(t.prompts().Failures().empty());
  // One message each, under the item's own name.
  const std::vector<std::string>& shown = t.prompts().Shown();
  // Has to be fatal: the indexes before and before + 1 are known to be valid just when two
  // messages were added.
  ASSERT_EQ(shown.size(), before + 2);
  EXPECT_EQ(shown[before].rfind("Forward Port 1452: ", 0), 0u) << shown[before];
  EXPECT_EQ(shown[before + 1].rfind("Box Score And Report Layouts: ", 0), 0u) << shown[before + 1];
}

TEST_F(MainMenuWindowTest, ScheduleOpensTheScheduleEditor) {
  auto w = Open();
  ASSERT_TRUE(w->Action(MenuCommand::Schedule)->isEnabled());
  QString shown;
  // The timer is set first, as the trigger waits in the schedule window. If the action opens
  // nothing, shown stays empty and the title check fails; reject closes the editor without
  // accepting it.
  QTimer::singleShot(0, [&shown] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible() && d->objectName() == "ZTSCHEDULEFORM") {
        shown = d->windowTitle();
        d->reject();
      }
  });
  w->Action(MenuCommand::Schedule)->trigger();
  EXPECT_EQ(shown, "Varnix! PC Baseball Schedule");
}

}  // namespace
}  // namespace bb
