// The Computer Scheduler window and its Schedule Analysis window: thin Qt layers over
// the scheduler's engine (season/schedule/computer_scheduler.h).
#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "season/schedule/schedule_analysis.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QTableView;

namespace bb {

struct Program;
struct ComputerScheduler;

// The analysis grid as a table model: the engine's cells, its hidden rows and columns.
class AnalysisGridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetGrid(AnalysisGrid grid);
  const AnalysisGrid& Grid() const { return grid_; }
  int rowCount(const QModelIndex& = {}) const override { return grid_.cells.empty() ? 0 : grid_.rows - 1; }
  int columnCount(const QModelIndex& = {}) const override { return grid_.cells.empty() ? 0 : grid_.columns - 1; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  AnalysisGrid grid_;
};

// "Schedule Analysis": the plan's figures; "Approve" sets the scheduler's approval.
class ScheduleAnalysisWindow : public QDialog {
 public:
  ScheduleAnalysisWindow(Program& p, ComputerScheduler& s, int seasonLength, QWidget* parent);
  void DISPLAYgrid();
  AnalysisGridModel& Model() { return *model_; }

 private:
  Program& p_;
  ComputerScheduler& s_;
  int seasonLength_;
  QComboBox* view_;
  QLabel* weeks_;
  QLabel* games_;
  QTableView* table_;
  AnalysisGridModel* model_;
};

// "Computer Scheduler": the preferences, the warnings and "Create Schedule".
class ComputerSchedulerWindow : public QDialog {
 public:
  ComputerSchedulerWindow(Program& p, ComputerScheduler& s, QWidget* parent);
  // What activation does: the engine's activation, then the lists shown again.
  void Activate();
  void UpdateWarningLabel();
  // Reads the lists and runs the creation; `approve` stands in for the analysis
  // window when given (tests), otherwise it is shown modally.
  bool CreateSchedule(const std::function<bool(ComputerScheduler&)>& approve = {});

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ReadLists();
  void ShowLists();

  Program& p_;
  ComputerScheduler& s_;
  std::array<QComboBox*, 5> total_{}, division_{}, inter_{};
  QGroupBox* interFrame_;
  QCheckBox* allStar_;
  QCheckBox* sameDivision_;
  QCalendarWidget* calendar_;
  QLabel* totalLabel_;
  QLabel* warningLabel_;
  QLabel* interleagueAvailable_;
  QLabel* oddLeague_;
  bool filling_ = false;
};

// The scheduler state kept with each Program while the application runs (the window
// hides rather than unloads, so its choices stay from one opening to the next).
ComputerScheduler& SchedulerStateOf(Program& p);

}  // namespace bb
