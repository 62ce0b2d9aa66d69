// The program's main window: its command bar, menus, recent-league list, the
// panels of the opening page and the splash panel shown while the league loads.
// Creating it runs the start-up; every way out writes the status file.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/command_bar.h"
#include "app/main_layout.h"
#include "app/main_menu.h"
#include "app/menu_targets_qt.h"
#include "game/control/link_display.h"
#include "game/control_qt/main_window_link_qt.h"

class QLabel;
class QComboBox;
class QFrame;
class QMenu;
class QAction;

namespace bb {
class OpeningPageWidget;
class FirstStartWidget;
}
class QUrl;

namespace bb {

struct Program;

class MainWindow : public QMainWindow, public MainWindowLink {
  Q_OBJECT
 public:
  explicit MainWindow(Program& p, QWidget* parent = nullptr);

  // The activation routine: menus by the game state, the opening page, the
  // settings read again. Runs whenever the window becomes active.
  void Activate();
  // Writes the status file and ends the program.
  void ExitRoutine();

  // For tests and the application: what is on screen.
  QLabel* BarLabel(int index) const { return barLabels_[static_cast<std::size_t>(index)]; }
  QComboBox* RecentList() const { return recentList_; }
  OpeningPageWidget* OpeningPage() const { return page_; }
  // The first-start offer over the page (shown while the active league has no team).
  FirstStartWidget* FirstStartOffer() const { return firstStart_; }
  QWidget* SplashPanel() const { return splash_; }
  QAction* ClearRecentAction() const { return Action(MenuCommand::ClearRecentSeasons); }
  QAction* Action(MenuCommand command) const;
  QMenu* Menu(const std::string& name) const;
  QLabel* ConnectionLabel() const { return connectionLabel_; }
  // The internet link as this window shows it (its label and internet menu); every
  // change written through it is drawn at once.
  LinkDisplay& Link() override { return link_; }
  bool Serves(const Program& p) const override { return &p_ == &p; }
  bool ExitRequested() const { return exitRequested_; }

  // Runs a menu item or bar command: the engine's checks, then the window, page or
  // document it leads to, then its after-work.
  void RunCommand(MenuCommand command);
  // The windows of other areas the items lead to; an area registers its own here.
  MenuTargets& Targets() { return targets_; }
  // Re-applies the menu states (after a target was registered).
  void RefreshMenus();
  // A game is on the game screen: its menus stay closed until the main window is
  // active again with no game in progress.
  void CloseMenusDuringGame();
  // How web pages and documents are opened (the desktop's handler unless replaced).
  void SetUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener_ = std::move(opener); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void FitToScreen();
  void BuildCommandBar();
  void BuildPanels();
  void BuildSplash();
  void ShowSplash();
  void HideSplash();
  void PlaceWidgets();
  void PaintCommandBar();
  // Paints the opening page and places the recent-league list where it put it; after
  // the first full paint of a run, opens the start-up screen the settings name.
  void RebuildOpeningPage();
  void PlaceFirstStartOffer();
  void ApplyMenus();
  void OpenPage(const MenuOutcome& outcome);
  void OpenDocument(const MenuOutcome& outcome);
  void ShowDisconnected();
  void DrawLink(const LinkDisplay& link);
  void RecentLeagueChosen(int index);
  // Whether the item leads anywhere with the targets registered now.
  bool Leads(MenuCommand command) const;
  void ClickBar(int index);

  Program& p_;
  CommandBar bar_;
  std::array<QLabel*, kCommandBarLabels> barLabels_{};
  QLabel* connectionLabel_ = nullptr;
  QLabel* recentLabel_ = nullptr;
  QComboBox* recentList_ = nullptr;
  OpeningPageWidget* page_ = nullptr;
  FirstStartWidget* firstStart_ = nullptr;
  QWidget* splash_ = nullptr;
  QLabel* splashPark_ = nullptr;
  QLabel* splashLogo_ = nullptr;
  QFrame* splashLogoFrame_ = nullptr;
  QLabel* splashLoading_ = nullptr;
  std::array<QLabel*, 11> splashPlayers_{};
  std::map<std::string, QMenu*> menus_;
  std::map<MenuCommand, QAction*> actions_;
  MenuTargets targets_;
  LinkDisplay link_;
  std::function<bool(const QUrl&)> urlOpener_;
  bool activating_ = false;
  bool shownOnce_ = false;
  bool exitRequested_ = false;
};

}  // namespace bb
