// The what-if window: the filters and the home park and league-season a refresh
// projects every listed player into, the grid of real and projected lines and its
// printed list. Modal over the main window, which keeps it hidden between showings
// so the grid, the season and report choices and the sort survive; the engine does
// every count.
#pragma once

#include <QDialog>

#include "reports/league/what_if.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class ZTWHATIF : public QDialog {
  Q_OBJECT
 public:
  ZTWHATIF(Program& p, QWidget* parent = nullptr);
  ~ZTWHATIF() override;

  const TextGrid& Grid() const { return grid_; }
  const WhatIfTeamSelection& TeamSelection() const { return selection_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  WhatIfChoices TakeChoices() const;
  void Refresh();
  void ShowGrid();
  void GridClicked(int row, int column);

  Program& p_;
  TextGrid grid_;
  WhatIfTeamSelection selection_;
  QCheckBox* yearCheck_;
  QComboBox *year_, *league_, *park_, *report_, *teams_, *view_, *position_, *bats_, *throws_, *batMin_, *pitchMin_,
      *fieldMin_, *printMax_;
  QPushButton *refresh_, *print_, *exit_;
  QTableView* gridView_;
  TextGridModel* model_;
};

// Opens the window modally over `parent`'s window (the one it keeps).
void OpenWhatIfWindow(Program& p, QWidget* parent);

}  // namespace bb
