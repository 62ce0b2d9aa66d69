/*
 * Shows the team against team chart in a modal dialog and offers it as a printed report. The grid
 * is built anew from the program's state at each showing, while the printed lines are built from
 * that state when the button is pressed.
 */
#include "reports/league/team_vs_team_chart_window.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTableView>

#include "game/text/report_output.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/widgets/grid_view_qt.h"
#include "program/program.h"
#include "reports/league/team_vs_team_chart.h"

namespace bb {

ZtTeamVsTeamGrid::ZtTeamVsTeamGrid(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZtTeamVsTeamGrid");
  setWindowTitle("Team Vs Team Report");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  grid_ = NewReportGridView(this, model_, "Grid");
  viewPrint_ = new QPushButton("View/Print", this);
  viewPrint_->setObjectName("ViewPrintCommand");
  exit_ = new QPushButton("Exit", this);
  exit_->setObjectName("ExitCommand");
  resize(1180, 720);
  // The report kind every report leaves behind.
  connect(viewPrint_, &QPushButton::clicked, this, [this] { PresentReport(p_, TeamVsTeamChartLines(p_), "DATA"); });
  connect(exit_, &QPushButton::clicked, this, &QDialog::hide);
}

void ZtTeamVsTeamGrid::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  grid_->setGeometry(10, 10, width() - 20, height() - 60);
  viewPrint_->setGeometry(width() / 2 - 210, height() - 42, 200, 32);
  exit_->setGeometry(width() / 2 + 10, height() - 42, 200, 32);
}

void ZtTeamVsTeamGrid::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, such as a restore from minimised, and needs
  // no new chart.
  if (e->spontaneous()) return;
  TextGrid grid = BuildTeamVsTeamChart(p_).Grid;
  grid.fixedForeColor = 0;
  grid.fixedBackColor = 0xE0E0E0;
  model_->Set(grid);
  ShowTextGridLayout(grid_, grid);
}

// With a parent, the hidden dialog stays its child and is found again by object name, so the name
// set in the constructor must match. Without one, exec() deletes the dialog as it returns, so the
// pointer must not be used afterwards.
void OpenTeamVsTeamChartWindow(Program& p, QWidget* parent) {
  ZtTeamVsTeamGrid* window =
      parent != nullptr ? parent->findChild<ZtTeamVsTeamGrid*>("ZtTeamVsTeamGrid", Qt::FindDirectChildrenOnly) : nullptr;
  if (window == nullptr) {
    window = new ZtTeamVsTeamGrid(p, parent);
    if (parent == nullptr) window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->exec();
}

}  // namespace bb
