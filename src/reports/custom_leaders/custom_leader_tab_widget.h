// The leader-board window's "Custom" tab: the report list and its name, the layout
// grid of 15 sections by four key statistics, the four key-statistic lists and the
// two commands. Every rule is the engine's editor; the tab forwards and redraws.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "reports/custom_leaders/custom_reports.h"
#include "reports/leaders/leader_board_state.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace bb {

struct Program;

class CustomLeaderTab : public QWidget {
  Q_OBJECT
 public:
  // `chooseReport` keeps the window's own choice of report in step; `options` gives
  // the statistics set, teams and secondary list the report is ranked by.
  CustomLeaderTab(Program& p, std::function<void(int)> chooseReport, std::function<LeaderBoardOptions()> options,
                  QWidget* parent = nullptr);

  // The window's activation: the report last chosen, no key statistic.
  void Activate();
  // displayKEYREPORT.
  void Show();

  const CustomReportEditor& Editor() const { return editor_; }
  QComboBox* ReportList() const { return reportList_; }
  QLineEdit* ReportText() const { return reportText_; }
  QTableWidget* LeaderGrid() const { return grid_; }
  QComboBox* KeyList(int list) const { return keyLists_[static_cast<std::size_t>(list)]; }
  QLabel* KeyLabel() const { return keyLabel_; }
  QPushButton* ClearButton() const { return clear_; }
  QPushButton* ViewButton() const { return view_; }
  QLabel* NoEditLabel() const { return noEdit_; }
  QGroupBox* Frame() const { return frame_; }
  // The grid's texts as shown.
  QString CellText(int row, int column) const;

 private:
  void FillReportList();
  void ChooseReport(int index);
  void ShowEditing();

  Program& p_;
  std::function<void(int)> chooseReport_;
  std::function<LeaderBoardOptions()> options_;
  CustomReportEditor editor_;
  QGroupBox* frame_ = nullptr;
  QComboBox* reportList_ = nullptr;
  QLineEdit* reportText_ = nullptr;
  QTableWidget* grid_ = nullptr;
  std::array<QComboBox*, 4> keyLists_{};
  QLabel* keyLabel_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* view_ = nullptr;
  QLabel* noEdit_ = nullptr;
};

}  // namespace bb
