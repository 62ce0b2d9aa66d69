// ZTTRADEPLAYER ("Trade Player"): the list of the league's teams and the trade
// button for the players marked in the hand-over. The trade itself is trade.h's.
#pragma once

#include <QDialog>

#include "roster/moves/trade.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;
struct RosterHandoff;

class TradePlayerWindow : public QDialog {
  Q_OBJECT
 public:
  TradePlayerWindow(Program& p, const RosterHandoff& h, QWidget* parent = nullptr);
  QListWidget* TeamList() const { return teams_; }
  QPushButton* TradeButton() const { return trade_; }
  QLabel* Label() const { return label1_; }
  // Selects the list line of `team` (false when it is not listed).
  bool SelectTeam(int team);
  void TradeClicked();

 private:
  Program& p_;
  const RosterHandoff& h_;
  TradeWindowView view_;
  QLabel* label1_ = nullptr;
  QListWidget* teams_ = nullptr;
  QPushButton* trade_ = nullptr;
};

// Shows the window modally over `parent`.
void OpenTradePlayerWindow(Program& p, QWidget* parent, const RosterHandoff& h);

}  // namespace bb
