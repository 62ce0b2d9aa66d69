// "Varnix! PC Baseball Player Game Logs": a team and one of its players chosen from
// two lists, his batting and pitching logs on two tabs under headings that stay in
// view, the date range, game kinds and minimums beside them. A click on a game shows
// its box score; View/Print/Disk prints the tab shown. Every count is the engine's
// (BuildGameLog); the window only shows it.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

#include "reports/game_log/player_game_log.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class ZTplayerGAMELOGS : public QDialog {
  Q_OBJECT
 public:
  ZTplayerGAMELOGS(Program& p, QWidget* parent = nullptr);

  const PlayerGameLog& Log() const { return log_; }
  QListWidget* TeamList() const { return teams_; }
  QListWidget* PlayerList() const { return players_; }
  QTabWidget* Tabs() const { return tabs_; }
  QLineEdit* BoxAt(int k) const { return boxes_[static_cast<std::size_t>(k)]; }
  QComboBox* FirstMonthList() const { return dates_[0]; }
  QComboBox* LastDayList() const { return dates_[3]; }
  QCheckBox* RegularCheck() const { return regular_; }
  QCheckBox* PlayoffCheck() const { return playoffs_; }
  QPushButton* RefreshButton() const { return refresh_; }
  QPushButton* ClearButton() const { return clear_; }
  QPushButton* PrintButton() const { return print_; }
  QTableView* DataView(bool pitching) const { return data_[pitching ? 1 : 0]; }
  QTableView* HeadingView(bool pitching) const { return headings_[pitching ? 1 : 0]; }
  QLabel* NameLabel() const { return name_; }

  // What the window's events do, callable from tests as from the controls.
  void TeamChosen(int row);
  void PlayerChosen(int row);
  void HeadingClicked(bool pitching, int column);
  void GameClicked(bool pitching, int row);
  void PrintShown();

 private:
  void Rebuild();
  void ShowGrids();
  GameLogFilter Filter() const;

  Program& p_;
  GameLogHeaderCache headers_;
  PlayerGameLog log_;
  std::vector<int> teamNumbers_;
  std::vector<GameLogPlayerEntry> playerEntries_;
  int currentTeam_ = 0, selectedPlayer_ = 0;
  QListWidget *teams_, *players_;
  QLabel* name_;
  QTabWidget* tabs_;
  std::array<QTableView*, 2> data_{}, headings_{};
  std::array<TextGridModel*, 2> dataModels_{}, headingModels_{};
  std::array<QLineEdit*, 16> boxes_{};
  std::array<QComboBox*, 4> dates_{};  // first month, first day, last month, last day
  QCheckBox *regular_, *playoffs_;
  QPushButton *refresh_, *clear_, *print_, *exit_;
};

// Reports > Players > Game Logs: the window, modal, set up afresh each time.
void OpenPlayerGameLogsWindow(Program& p, QWidget* parent);

}  // namespace bb
