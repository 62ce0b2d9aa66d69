// The player card's History tab: the encyclopedia, the history and the seasons
// lists, the records-found label, "View/Print History", and the inner tabs
// Batting, Pitching and Fielding (with its nine position tabs), filled from the
// engine's DisplayHistory. The grids belong to the card, so its Grid() finds them.
#pragma once

#include <QObject>

#include "roster/player_card/history_builder.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class QTabWidget;
class QWidget;

namespace bb {

struct Program;
class ZTPLAYER;

class CardHistoryTab : public QObject {
 public:
  CardHistoryTab(ZTPLAYER& card, Program& p);

  void Build(QWidget* page);
  // At every showing of the card: the encyclopedia list filled and its line chosen.
  void Activate();
  // DisplayHistory for the player at (slot, rosterIndex) of the card framed by `team`.
  void Show(int slot, int rosterIndex, int team);
  // The inner tab the card's tab click chooses (0 batting, 1 pitching).
  void SetInnerTab(int tab);

  // For tests and the handlers.
  QTabWidget* InnerTabs() const { return inner_; }
  QTabBar* PositionTabs() const { return positions_; }
  QComboBox* EncyclopediaList() const { return encyclopedias_; }
  QComboBox* StatList() const { return stats_; }
  QComboBox* SeasonList() const { return seasons_; }
  QLabel* HistoryLabel() const { return label_; }
  void ViewPrintClicked();

 private:
  void Redisplay();
  void ShowFielding();
  // A list's choice: the settings written only when it changed, then the display.
  void ListChosen(const U8Field& field, int value);

  ZTPLAYER& card_;
  Program& p_;
  int slot_ = 0, rosterIndex_ = 0, team_ = 0;
  PlayerHistory history_;
  bool loading_ = false;  // the lists are being set by the card itself
  QComboBox* encyclopedias_ = nullptr;
  QComboBox* stats_ = nullptr;
  QComboBox* seasons_ = nullptr;
  QLabel* label_ = nullptr;
  QPushButton* print_ = nullptr;
  QTabWidget* inner_ = nullptr;
  QTabBar* positions_ = nullptr;
};

}  // namespace bb
