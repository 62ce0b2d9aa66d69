// The team reports window: the team list, the team page with its logo and labels,
// the batting and pitching grids with their total rows, and the frame "Report
// Preferences" with the report choices and commands. Everything it shows is filled
// by the routines of team_reports.h; the window passes its controls' choices in.
#pragma once

#include <array>
#include <vector>

#include <QDialog>

#include "reports/team/team_game_list.h"
#include "reports/team/team_reports.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace bb {

class TextGridModel;

class ZTTEAMREPORTS : public QDialog {
  Q_OBJECT
 public:
  ZTTEAMREPORTS(Program& p, QWidget* parent = nullptr);

  // The Activate event: also run when a window opened over this one closes.
  void Activate();
  const TeamReportsState& State() const { return s_; }
  QListWidget* TeamList() const { return teamList_; }
  QComboBox* IncludeList() const { return includeList_; }
  QComboBox* Zlist() const { return zlist_; }
  QComboBox* BattingList() const { return battingList_; }
  QComboBox* PitchingList() const { return pitchingList_; }
  QCheckBox* IncludeCheck(int i) const { return includeChecks_[static_cast<std::size_t>(i)]; }
  QPushButton* BuildCommand() const { return build_; }
  QPushButton* CsvCommand() const { return csv_; }
  QPushButton* ExitCommand() const { return exit_; }
  QTableView* BatterGrid() const { return batterView_; }
  QTableView* PitcherGrid() const { return pitcherView_; }
  QLabel* TeamLabel(int i) const { return teamLabels_[static_cast<std::size_t>(i)]; }
  QLabel* Logo() const { return logo_; }
  QListWidget* BoxList() const { return boxList_; }
  QLabel* HeaderLabel() const { return headerLabel_; }
  QPushButton* GameScoresCommand() const { return gameScores_; }
  const TeamGameList& GameList() const { return games_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ShowChoices();
  void ShowPage();
  void ShowGrids();
  void BattingChosen(int index);
  void PitchingChosen(int index);
  void GridDoubleClicked(bool batting, int row);
  void RunReport();
  void ExportCsv();
  void LayOut();
  void ShowGameList(bool rebuild);
  void ViewPrintScores();

  Program& p_;
  TeamReportsState s_;
  TeamGameList games_;
  int gameListTeam_ = -1;
  bool filling_ = false;
  QListWidget* teamList_ = nullptr;
  std::array<QLabel*, 6> teamLabels_{};
  QLabel* logo_ = nullptr;
  QLabel* battingLabel_ = nullptr;
  QLabel* pitchingLabel_ = nullptr;
  QComboBox* battingList_ = nullptr;
  QComboBox* pitchingList_ = nullptr;
  QTableView* batterView_ = nullptr;
  QTableView* batterFooterView_ = nullptr;
  QTableView* pitcherView_ = nullptr;
  QTableView* pitcherFooterView_ = nullptr;
  TextGridModel* batterModel_ = nullptr;
  TextGridModel* batterFooterModel_ = nullptr;
  TextGridModel* pitcherModel_ = nullptr;
  TextGridModel* pitcherFooterModel_ = nullptr;
  QGroupBox* frame_ = nullptr;
  QLabel* currentLabel_ = nullptr;
  std::vector<QLabel*> frameLabels_;
  QComboBox* includeList_ = nullptr;
  QComboBox* zlist_ = nullptr;
  std::array<QCheckBox*, kTeamReportKinds> includeChecks_{};
  QCheckBox* pitcherBatting_ = nullptr;
  QPushButton* build_ = nullptr;
  QPushButton* csv_ = nullptr;
  QPushButton* exit_ = nullptr;
  QLabel* headerLabel_ = nullptr;
  QListWidget* boxList_ = nullptr;
  QPushButton* gameScores_ = nullptr;
};

// The main menu's Team Reports: the window shown modally over the tables the
// command read.
void OpenTeamReportsWindow(Program& p, QWidget* parent);

}  // namespace bb
