// The league reports window: the frame "League Report" with the five lists that
// choose the team comparison, its commands, and the grid of one row per team with
// the league line below it. The grids are filled by league_compare.h; the window
// passes its lists' choices in.
#pragma once

#include <QDialog>

#include "reports/league/league_compare.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QTableView;

namespace bb {

class TextGridModel;

class ZTLEAGUEreports : public QDialog {
  Q_OBJECT
 public:
  ZTLEAGUEreports(Program& p, QWidget* parent = nullptr);

  // The Activate event: the grid rebuilt from the current choices.
  void Activate();
  const LeagueReportsState& State() const { return s_; }
  QComboBox* LeagueList() const { return leagueList_; }
  QComboBox* ReportList() const { return reportList_; }
  QComboBox* Zlist() const { return zlist_; }
  QComboBox* RegularPlayoffList() const { return regularPlayoffList_; }
  QComboBox* LeagueTotalsList() const { return totalsList_; }
  QPushButton* RefreshCommand() const { return refresh_; }
  QPushButton* ViewPrintCommand() const { return viewPrint_; }
  QPushButton* CsvCommand() const { return csv_; }
  QPushButton* ExitCommand() const { return exit_; }
  QTableView* Grid() const { return gridView_; }
  QTableView* FooterGrid() const { return footerView_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ChoicesChanged();
  void ShowChoices();
  void ShowGrids();
  void LayOut();

  Program& p_;
  LeagueReportsState s_;
  bool filling_ = false;
  QGroupBox* frame_ = nullptr;
  QComboBox* leagueList_ = nullptr;
  QComboBox* reportList_ = nullptr;
  QComboBox* zlist_ = nullptr;
  QComboBox* regularPlayoffList_ = nullptr;
  QComboBox* totalsList_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* viewPrint_ = nullptr;
  QPushButton* csv_ = nullptr;
  QPushButton* exit_ = nullptr;
  QTableView* gridView_ = nullptr;
  QTableView* footerView_ = nullptr;
  TextGridModel* gridModel_ = nullptr;
  TextGridModel* footerModel_ = nullptr;
};

// The main menu's Team Compare and the command bar's Compare: the window shown
// modally over the team totals the command summed.
void OpenLeagueReportsWindow(Program& p, QWidget* parent);

}  // namespace bb
