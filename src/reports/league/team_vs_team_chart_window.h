// The team versus team chart window: the chart grid, "View/Print" and "Exit".
#pragma once

#include <QDialog>

class QPushButton;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class ZtTeamVsTeamGrid : public QDialog {
  Q_OBJECT
 public:
  ZtTeamVsTeamGrid(Program& p, QWidget* parent = nullptr);
  QTableView* Grid() const { return grid_; }
  QPushButton* ViewPrintCommand() const { return viewPrint_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  Program& p_;
  QTableView* grid_ = nullptr;
  TextGridModel* model_ = nullptr;
  QPushButton* viewPrint_ = nullptr;
  QPushButton* exit_ = nullptr;
};

void OpenTeamVsTeamChartWindow(Program& p, QWidget* parent);

}  // namespace bb
