// ZTMoveMultiplePlayers ("Delete\Release Multiple Players"): the team's players in
// the roster window's order, several selectable, and one button per move. The moves
// are multi_moves.h's; "Trade Players" leads to the trade window.
#pragma once

#include <QDialog>

#include "roster/moves/multi_moves.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;
struct RosterHandoff;

class MoveMultiplePlayersWindow : public QDialog {
  Q_OBJECT
 public:
  MoveMultiplePlayersWindow(Program& p, RosterHandoff& h, QWidget* parent = nullptr);
  QListWidget* PlayerList() const { return players_; }
  QPushButton* Button(MultiMoveCommand command) const;
  const MultiMoveView& View() const { return view_; }
  void Run(MultiMoveCommand command);

 private:
  Program& p_;
  RosterHandoff& h_;
  MultiMoveView view_;
  QLabel* teamLabel_ = nullptr;
  QListWidget* players_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QPushButton* buttons_[5] = {};
};

void OpenMoveMultiplePlayersWindow(Program& p, QWidget* parent, RosterHandoff& h);

}  // namespace bb
