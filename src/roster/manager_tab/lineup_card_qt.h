// The roster window's lineup card controls: the card's clicks, double-clicks and
// drags, the position list's clicks and digit keys, "Clear Lineup", "Cancel
// Changes", the "Possible Double Switch" panel, the player menu's "Pinch Hit" and
// "Pitch", and "Quit Game". The held player is the roster grid's pick (its drag
// panel is his picture, roster/moves/roster_moves_qt.h); a batter lifted from the
// card becomes that pick. Every rule is the engine's (roster/manager_tab/).
#pragma once

#include <QObject>

class QAction;
class QFrame;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;
class RosterWindow;

class LineupCardControls : public QObject {
  Q_OBJECT
 public:
  LineupCardControls(Program& p, RosterWindow* window);

  // The window was activated: the double-switch panel and the cancel button follow
  // the game, the quit command too.
  void Activated();
  // The window was laid out again.
  void LayOut();
  // The held player: the one picked in the grid or lifted from the card (0: none).
  int Held() const;
  QFrame* DoubleSwitchPanel() const { return doubleSwitch_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Side() const;
  bool BattersTab() const;
  bool UsagePick() const;
  void Hold(int player);
  void Release();
  void HidePicture();
  void Redraw(bool changed);
  void PlaceDoubleClicked(int row);
  void PositionChosen(int row);
  void GameEntriesFollowTheGame();

  Program& p_;
  RosterWindow* window_;
  QListWidget* lineup_ = nullptr;
  QObject* lineupViewport_ = nullptr;  // compared only: events of the card's rows
  QListWidget* positions_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QFrame* doubleSwitch_ = nullptr;
  QAction* pinchHit_ = nullptr;  // the player menu's PINCHHITMENU
  QAction* pitch_ = nullptr;     // and PITCHMENU
  bool skipDrop_ = false;
  int lineupPlace_ = 0;
};

}  // namespace bb
