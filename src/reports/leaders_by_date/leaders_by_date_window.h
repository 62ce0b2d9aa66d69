// The leaders-by-date window: the span, game type, teams, minimums and print size in
// its search filter, the batting and pitching grids and the span's most valuable
// player and pitcher. Modal over its caller; the engine does every count.
#pragma once

#include <QDialog>

#include "reports/leaders_by_date/leaders_by_date.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

// How a caller presets the lists (indexes) and whether it refreshes before showing.
struct LeadersByDateOpening {
  int firstMonth = 0, firstDay = 0, lastMonth = 11, lastDay = 30;
  int gameType = 0;
  bool refreshFirst = false;
};

class ZTLeadersByDate : public QDialog {
  Q_OBJECT
 public:
  ZTLeadersByDate(Program& p, QWidget* parent = nullptr);
  ~ZTLeadersByDate() override;

  // A caller's preset: the lists set, and for the playoff leaders a refresh; the main
  // menu's "Leaders By Date" empties the grids and blanks the labels instead.
  void Preset(const LeadersByDateOpening& opening);

  const LeadersByDate& Leaders() const { return leaders_; }
  QComboBox* FirstMonthList() const { return firstMonth_; }
  QComboBox* LastDayList() const { return lastDay_; }
  QComboBox* TeamsList() const { return teams_; }
  QPushButton* RefreshButton() const { return refresh_; }
  QTableView* BattingGridView() const { return battingView_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void TakeChoices();
  void ShowChoices();
  void ShowResults();

  Program& p_;
  LeadersByDate leaders_;
  QComboBox *firstMonth_, *firstDay_, *lastMonth_, *lastDay_, *gameType_, *teams_, *battingMinimum_, *pitchingMinimum_,
      *viewMax_;
  QPushButton *refresh_, *viewPrint_, *exit_;
  QTableView *battingView_, *pitchingView_;
  TextGridModel *battingModel_, *pitchingModel_;
  QLabel *mvpLabel_, *mvpPitcherLabel_;
  std::int32_t fixedBack_ = 0x4000;
};

// Opens the window modally with the caller's preset.
void OpenLeadersByDateWindow(Program& p, QWidget* parent, const LeadersByDateOpening& opening);

}  // namespace bb
