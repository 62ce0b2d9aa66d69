// The home and road records by month window: a list of teams, the chosen team's
// months, "View/Print" for the team shown, "View/Print All" for every listed team.
#pragma once

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class ZTHomeAndRoadRecordsByMonth : public QDialog {
  Q_OBJECT
 public:
  ZTHomeAndRoadRecordsByMonth(Program& p, QWidget* parent = nullptr);
  QListWidget* TeamList() const { return teamList_; }
  QTableView* Grid() const { return grid_; }
  QPushButton* ViewPrintCommand() const { return viewPrint_; }
  QPushButton* ViewPrintAllCommand() const { return viewPrintAll_; }
  // The team of each list entry, by list position.
  const std::vector<int>& MonthlyRecordTeams() const { return teams_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Activate();
  // Fills the grid for CurrentTeam.
  void DisplayTeam();
  int GridTwips() const;
  void ViewPrint();
  void ViewPrintAll();

  Program& p_;
  std::vector<int> teams_;
  QListWidget* teamList_ = nullptr;
  QTableView* grid_ = nullptr;
  TextGridModel* model_ = nullptr;
  QPushButton* viewPrint_ = nullptr;
  QPushButton* viewPrintAll_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

void OpenHomeRoadByMonthWindow(Program& p, QWidget* parent);

}  // namespace bb
