// The "Team Rosters" hub window: the league's name and its two leagues' names in
// line edits, the division headers as line edits over one painted canvas of team
// boxes, the recent-league list, the two checks, the command buttons, the menus and
// the pop-up of a right-clicked box. What it shows comes from roster_hub.h.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QDialog>

#include "app/menu_targets_qt.h"
#include "game/game_screen_model.h"
#include "roster/roster_hub.h"
#include "roster/roster_screen_state.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace bb {

struct Program;
class FieldCanvasWidget;

class RosterHubWindow : public QDialog {
  Q_OBJECT
 public:
  // `targets` opens the windows of other areas; an item whose window is missing is
  // disabled. `openRoster` shows the roster window of the team in slot 1.
  RosterHubWindow(Program& p, MenuTargets targets, std::function<void(QWidget*)> openRoster, QWidget* parent = nullptr);
  ~RosterHubWindow() override;

  // The activation: the tip, the league name, the boxes.
  void Activate();
  void BuildTeamList();
  // A press on a box (1 left, 2 right): the roster, or the "Single Team" pop-up.
  void PressBox(int box, int button);
  // The "Single Team" pop-up's entries.
  void OpenCommand();
  void CreateCommand();
  void ImportCommand();
  void MoveCommand();
  void DeleteCommand();
  void ReleaseAllCommand();
  void RecentChosen(int position);

  const TeamHubView& View() const { return view_; }
  FieldCanvasWidget* Canvas() const { return canvas_; }
  const GameScreenModel& Model() const { return model_; }
  QMenu* SingleTeamMenu() const { return singleTeam_; }
  // Where box `box` stands on the canvas, in pixels (its centre).
  QPoint BoxCentre(int box) const;
  RosterScreenState& Screen() { return screen_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // The close box: the window goes, and is set up afresh at its next use.
  void closeEvent(QCloseEvent* e) override;

 private:
  void LayOut();
  void Open(MenuTarget target, MenuCommand command);
  QAction* Item(QMenu* menu, const char* name, const char* caption, MenuTarget target, std::function<void()> run);
  void DisplayLeagueLogo();
  HubGeometry Geometry() const;

  Program& p_;
  MenuTargets targets_;
  std::function<void(QWidget*)> openRoster_;
  RosterScreenState screen_;
  TeamHubView view_;
  GameScreenModel model_;
  bool loading_ = true;
  bool fillingName_ = false;

  QMenuBar* menuBar_ = nullptr;
  QMenu* singleTeam_ = nullptr;
  FieldCanvasWidget* canvas_ = nullptr;
  QLineEdit* mainLeagueName_ = nullptr;
  std::array<QLineEdit*, 3> leagueText_{};
  std::array<QLineEdit*, kHubDivisions + 1> divLabel_{};
  std::array<QLabel*, 2> logo_{};
  QLabel* label1_ = nullptr;
  QLabel* label4_ = nullptr;
  QComboBox* recentList_ = nullptr;
  QCheckBox* openSlotsCheck_ = nullptr;
  QCheckBox* openingCheck_ = nullptr;
  std::vector<QPushButton*> buttons_;
};

// Shows the hub modally over `parent`.
void OpenRosterHubWindow(Program& p, QWidget* parent, const MenuTargets& targets, std::function<void(QWidget*)> openRoster);

}  // namespace bb
