// ZTPrintPlayerCards ("Print Player Cards"): the players the roster window lists,
// any number selectable, the statistic set and the card style, and "Print Cards",
// which prints on the printer or, without one, to PDF files (print_cards.h).
#pragma once

#include <QDialog>
#include <vector>

#include "reports/player_cards/print_cards.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace bb {

struct Program;

class PrintCardsWindow : public QDialog {
  Q_OBJECT
 public:
  PrintCardsWindow(Program& p, std::vector<int> listPlayerIndex, QWidget* parent = nullptr);
  // Rebuilds everything as each activation does.
  void Activate();
  const PrintCardsView& View() const { return view_; }
  void Print();

 private:
  void ReadSelection();
  void ShowSelection();
  Program& p_;
  std::vector<int> listPlayerIndex_;
  PrintCardsView view_;
  QComboBox* statSets_ = nullptr;
  QRadioButton* options_[2] = {};
  QListWidget* players_ = nullptr;
  QLabel* teamLabel_ = nullptr;
};

// `listPlayerIndex`: the roster window's rows (roster places, element 0 unused).
void OpenPrintPlayerCardsWindow(Program& p, QWidget* parent, const std::vector<int>& listPlayerIndex);

}  // namespace bb
