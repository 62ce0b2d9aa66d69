// The two "Roster Analysis" windows: ZtRosterAnalysis, one row per club of the
// league (sortable, "View/Print"), and ZtRosterAnalysisTEAM, one club's figures.
#pragma once

#include <QDialog>

#include "platform/grid/text_grid.h"

class QLabel;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class ZtRosterAnalysis : public QDialog {
  Q_OBJECT
 public:
  ZtRosterAnalysis(Program& p, QWidget* parent = nullptr);
  QTableView* GridView() const { return view_; }
  const TextGrid& Grid() const { return grid_; }
  // A click on a cell of the grid (its row as the grid counts them, headings 0).
  void GridClicked(int row, int column);
  void ViewPrintClicked();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Build();
  Program& p_;
  TextGrid grid_;
  TextGridModel* model_ = nullptr;
  QTableView* view_ = nullptr;
  QLabel* note_ = nullptr;
  int sortOrder_ = 0;
};

class ZtRosterAnalysisTEAM : public QDialog {
  Q_OBJECT
 public:
  ZtRosterAnalysisTEAM(Program& p, QWidget* parent = nullptr);
  QLabel* TeamLabel() const { return teamLabel_; }
  const TextGrid& Grid() const { return grid_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  TextGrid grid_;
  TextGridModel* model_ = nullptr;
  QTableView* view_ = nullptr;
  QLabel* teamLabel_ = nullptr;
};

// The league window, modal over `parent` (the tally tables filled by the caller).
void OpenRosterAnalysisWindow(Program& p, QWidget* parent);
// The club window for CurrentTeam: the tables are cleared first.
void OpenTeamRosterAnalysisWindow(Program& p, QWidget* parent);

}  // namespace bb
