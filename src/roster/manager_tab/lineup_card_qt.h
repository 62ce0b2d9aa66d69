// The roster window's lineup card controls: the card's clicks, double-clicks and
// drags, the position list's clicks and digit keys, "Clear Lineup", "Cancel
// Changes", the "Possible Double Switch" panel, the held player's picture that
// follows the pointer, the player menu's "Pinch Hit" and "Pitch", and "Quit Game".
// It keeps only the held player and the mapping of grid rows to players; every
// rule is the engine's (roster/manager_tab/).
#pragma once

#include <QObject>

class QFrame;
class QLabel;
class QListWidget;
class QMenu;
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
  int Held() const { return held_; }
  QLabel* HeldPicture() const { return dragLabel_; }
  QFrame* DoubleSwitchPanel() const { return doubleSwitch_; }
  QMenu* PlayerMenu() const { return playerMenu_; }
  // The player of grid row `row` is picked (as a click on the roster grid does).
  void PickGridRow(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Side() const;
  bool BattersTab() const;
  void Hold(int player);
  void Release();
  void Redraw(bool changed);
  void PlaceDoubleClicked(int row);
  void PositionChosen(int row);
  void FollowPointer();

  Program& p_;
  RosterWindow* window_;
  QListWidget* lineup_ = nullptr;
  QObject* lineupViewport_ = nullptr;  // compared only: events of the card's rows
  QListWidget* positions_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QFrame* doubleSwitch_ = nullptr;
  QLabel* dragLabel_ = nullptr;
  QMenu* playerMenu_ = nullptr;
  int held_ = 0;
  bool usagePick_ = false;
  bool skipDrop_ = false;
  int lineupPlace_ = 0;
};

}  // namespace bb
