// The roster window's pick and moves on the screen: the player menu in the menu bar
// and as a right-click pop-up, the drag panel that follows the mouse over the grid,
// the note editor of the "Notes" view, and the menu entries of the moves and roster
// tools. What they decide is in roster_pick.h and roster_moves.h; the windows of
// other areas they lead to open through the menu registry, and a window that is not
// built yet says so.
#pragma once

#include <functional>
#include <string>

#include <QObject>

#include "app/menu_targets_qt.h"
#include "roster/moves/roster_moves.h"
#include "roster/team/player_links.h"

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPoint;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableView;

namespace bb {

struct Program;
struct RosterScreenState;

class RosterMovesControls : public QObject {
  Q_OBJECT
 public:
  // What the window redraws after a move.
  struct Redraws {
    std::function<void()> grid;    // the grid and the manager tab's charts
    std::function<void()> header;  // the whole window (team header and all)
  };
  RosterMovesControls(Program& p, RosterScreenState& s, QDialog* window, QMenuBar* bar, QTableView* grid,
                      QTabBar* tabs, Redraws redraws);

  // The windows of other areas; one not registered says it is not available yet.
  void SetTargets(MenuTargets targets) { targets_ = std::move(targets); }
  // The entries enabled by the game state (the window's activation).
  void SetCommandStates();

  QMenu* PlayerMenu() const { return playerMenu_; }
  // What the moves hand to the trade and multi-player windows.
  RosterHandoff& Handoff() { return handoff_; }
  QFrame* DragPanelFrame() const { return panel_; }
  QLabel* DragLabel() const { return panelLabel_; }
  QFrame* NoteFrame() const { return noteFrame_; }
  // Picks the player of a grid row as a press of the mouse would, and shows the panel
  // there (what EnterCell and MouseDown do); `popUp` opens the player menu.
  void PickRow(int row, bool popUp);
  // Picks `index` from elsewhere on the window (a batter lifted from the lineup card):
  // the same panel and menu entry as a pick in the grid.
  void PickPlayerAt(int index);
  // The panel stands by `at` (window coordinates) while a player is picked: the
  // pointer over other parts of the window than the grid.
  void PanelNear(const QPoint& at);
  // Hides the panel and the player menu entry (the pick itself is the caller's).
  void HidePick();
  // The window after a redraw that let the pick go: no panel, no player menu entry
  // and no highlighted row, so nothing shows a player the commands no longer act on.
  void ShowNoPick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPlayerMenu(QMenuBar* bar);
  void WireWindowMenus(QMenuBar* bar);
  // The "Real" and "Replay" items of an "Edit Player Statistics" menu.
  void AddStatSetItems(QMenu* menu, const char* realName, const char* replayName);
  void BuildDragPanel();
  void BuildNoteFrame();
  void ShowPanelFor(int index);
  void EnterCell(int row);
  void FollowMouse(const QPoint& at);
  void GridClicked(int row, int column);
  void GridDoubleClicked();
  void NoteTyped();
  void Apply(const RosterMoveOutcome& o);
  void OpenWindow(RosterMoveWindow kind);
  void OpenTarget(MenuTarget target, const std::string& caption);
  // The player and team links (player_links.h): what they ask to open, and after.
  std::function<void(RosterLinkWindow)> Opener();
  void ApplyLink(const RosterLinkOutcome& o);
  QAction* Connect(QMenu* menu, const QString& caption, const char* name, std::function<RosterMoveOutcome()> run);
  std::string RowText(int row, int column) const;
  // The grid's rows and the team label, for the multi-player window.
  void HandOverRows();

  Program& p_;
  RosterScreenState& s_;
  QDialog* window_;
  QTableView* grid_;
  QObject* viewport_ = nullptr;
  QTabBar* tabs_;
  Redraws redraws_;
  MenuTargets targets_;
  RosterHandoff handoff_;
  QMenu* playerMenu_ = nullptr;  // PLAYERMENU
  QFrame* panel_ = nullptr;      // DragPicture
  QLabel* panelImage_ = nullptr; // DragImage
  QLabel* panelLabel_ = nullptr; // DragLabel
  QFrame* noteFrame_ = nullptr;  // PlayerNoteFrame
  QLabel* noteCaption_ = nullptr;
  QPlainTextEdit* noteText_ = nullptr;  // PlayerNoteText
  bool noteFilling_ = false;
  int noteRow_ = 0;
  bool menuOpen_ = false;
};

}  // namespace bb
