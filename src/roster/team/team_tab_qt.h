// The roster window's "Team" and "Team History" pages: what team_tab.h and
// team_history.h give, shown in grids.
#pragma once

#include <QWidget>

#include "history/encyclopedia/team_season.h"
#include "platform/grid/text_grid.h"

class QComboBox;
class QLabel;
class QTabBar;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class TeamTabPanel : public QWidget {
 public:
  TeamTabPanel(Program& p, QWidget* parent);
  // DisplayTeamTab for the working slot's team.
  void Fill();
  QTableView* TeamGrid() const { return grids_[0]; }
  QTableView* BattingLeaders() const { return grids_[1]; }
  QTableView* PitchingLeaders() const { return grids_[2]; }
  QLabel* PlayerLabel() const { return playerLabel_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  Program& p_;
  QTableView* grids_[3] = {};
  TextGridModel* models_[3] = {};
  QLabel* playerLabel_ = nullptr;
};

class TeamHistoryPanel : public QWidget {
 public:
  TeamHistoryPanel(Program& p, QWidget* parent);
  // ShowTeamTab for CurrentTeam.
  void Fill();
  QTabBar* Views() const { return views_; }
  QComboBox* Seasons() const { return seasons_; }
  QComboBox* Kind() const { return kind_; }
  QTableView* Grid() const { return grid_; }
  QLabel* AllTimeLabel() const { return allTime_; }
  const TextGrid& Shown() const { return shown_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void RowClicked(int row);
  Program& p_;
  QTabBar* views_ = nullptr;      // EncyclopediaTab
  QComboBox* seasons_ = nullptr;  // HistorySeasons
  QComboBox* kind_ = nullptr;     // EncyclopediaZlist
  QTableView* grid_ = nullptr;    // HistoryGrid
  TextGridModel* model_ = nullptr;
  QLabel* allTime_ = nullptr;     // AllTimeRecordLabel
  TextGrid shown_;
  // The team-season window's inputs as the last click left them.
  TeamSeasonInputs teamWindow_;
  bool filling_ = false;
};

}  // namespace bb
