// "Player Search": four boxes and the position list find the league's players by
// name, games and position; a double click on a found line opens his card.
#pragma once

#include <QDialog>

#include "reports/database/player_search.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class ZTPLAYERSEARCH : public QDialog {
  Q_OBJECT
 public:
  explicit ZTPLAYERSEARCH(Program& p, QWidget* parent = nullptr);
  QLineEdit* FirstBox() const { return first_; }
  QLineEdit* LastBox() const { return last_; }
  QLineEdit* GamesBox() const { return games_; }
  QLineEdit* PitchedBox() const { return pitched_; }
  QComboBox* Positions() const { return positions_; }
  QListWidget* Results() const { return list_; }
  void Search();
  void Clear();
  void OpenLine(int line);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  PlayerSearchResult result_;
  QLineEdit *first_ = nullptr, *last_ = nullptr, *games_ = nullptr, *pitched_ = nullptr;
  QComboBox* positions_ = nullptr;
  QListWidget* list_ = nullptr;
};

// Organize > "Player Search": the window modally over `parent`.
void OpenPlayerSearchWindow(Program& p, QWidget* parent);

}  // namespace bb
