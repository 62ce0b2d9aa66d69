// The report layout window: a data report's name and its 25 editable columns, and
// the fifteen category lists a column is filled from. Modal over the player
// database, which keeps it hidden between showings; the engine keeps the layouts.
#pragma once

#include <QDialog>

#include <array>

#include "reports/leaders/report_layouts.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class ZTDATAPREFERENCES : public QDialog {
  Q_OBJECT
 public:
  // `currentReportIndex` is the report the player database shows.
  ZTDATAPREFERENCES(Program& p, int& currentReportIndex, QWidget* parent = nullptr);
  ~ZTDATAPREFERENCES() override;

  const ReportLayoutEditor& Editor() const { return editor_; }
  // Whether the window follows this database's report.
  bool Follows(const int& currentReportIndex) const { return shared_ == &currentReportIndex; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillReportList();
  void ShowReport();
  void ShowColumns();

  Program& p_;
  const int* shared_;
  ReportLayoutEditor editor_;
  QComboBox* reportList_;
  QLineEdit* reportText_;
  QLabel* mayNotModify_;
  QListWidget* columnList_;
  QPushButton *delete_, *ok_;
  std::array<QListWidget*, kLayoutCategoryLists> categoryLists_{};
};

// Opens the window modally over `parent`'s window (the one it keeps).
void OpenReportLayoutWindow(Program& p, QWidget* parent, int& currentReportIndex);

}  // namespace bb
