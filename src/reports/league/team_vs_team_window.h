// The team versus team window: the chosen teams in a list of many selections, the
// team the games must include, the games and the pair summaries in two grids. At
// each showing the roster screen's team, while the roster screen is up, is
// preselected and made the team the games must include.
#pragma once

#include <QDialog>

#include "reports/league/team_vs_team.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class ZtTeamVsTeam : public QDialog {
  Q_OBJECT
 public:
  ZtTeamVsTeam(Program& p, QWidget* parent = nullptr);
  // Both grids cut to their heading rows (the main menu's opening).
  void CutGrids();

  QListWidget* TeamList() const { return teamList_; }
  QComboBox* MustIncludeList() const { return mustInclude_; }
  QTableView* Grid() const { return grid_; }
  QTableView* SumGrid() const { return sumGrid_; }
  QPushButton* RefreshCommand() const { return refresh_; }
  QPushButton* ViewPrintCommand() const { return viewPrint_; }
  const TeamVsTeamState& State() const { return s_; }
  void Refresh();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ShowLists();
  void ShowGrids();
  void TakeSelection();
  void LayOut();

  Program& p_;
  TeamVsTeamState s_;
  QListWidget* teamList_ = nullptr;
  QComboBox* mustInclude_ = nullptr;
  QPushButton* selectAll_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* viewPrint_ = nullptr;
  QPushButton* close_ = nullptr;
  QTableView* grid_ = nullptr;
  QTableView* sumGrid_ = nullptr;
  TextGridModel* gridModel_ = nullptr;
  TextGridModel* sumModel_ = nullptr;
};

// The main menu's "Team vs Team Game Logs": the grids cut first.
void OpenTeamVsTeamFromMain(Program& p, QWidget* parent);
// The game screen's menu: the game's two teams listed at once.
void OpenTeamVsTeamFromGame(Program& p, QWidget* parent);

}  // namespace bb
