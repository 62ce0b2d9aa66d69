// The quick league report window: the leagues, the sections and the box scores'
// dates to build the report from, "Build Report" and "Cancel".
#pragma once

#include <QDialog>

#include <array>

#include "reports/league/summaries/quick_league_report.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace bb {

struct Program;

// Holds the controls and the state that lasts between builds; the report text itself is made by
// BuildQuickLeagueReport.
class ZTQuickLeagueReport : public QDialog {
  Q_OBJECT
 public:
  ZTQuickLeagueReport(Program& p, QWidget* parent = nullptr);
  // LeagueCheck(1..3) as 0..2.
  QCheckBox* LeagueCheck(int i) const { return leagueChecks_[static_cast<std::size_t>(i)]; }
  QCheckBox* StandingsCheck() const { return standings_; }
  QCheckBox* PreviousDayScoresCheck() const { return previousDay_; }
  QCheckBox* TeamRankingsCheck() const { return rankings_; }
  QCheckBox* LeadersCheck() const { return leaders_; }
  QCheckBox* BoxScoreCheck() const { return boxScores_; }
  QComboBox* StartMonthList() const { return startMonth_; }
  QComboBox* StartDayList() const { return startDay_; }
  QComboBox* StopMonthList() const { return stopMonth_; }
  QComboBox* StopDayList() const { return stopDay_; }
  QPushButton* ViewReportCommand() const { return build_; }
  // The choices as the controls stand.
  QuickLeagueReportChoices Choices() const;

 protected:
  // Calls Activate for shows made by the program, not for those of the window system.
  void showEvent(QShowEvent* e) override;

 private:
  // Refreshes the league captions and the date lists, reading the schedule if needed.
  void Activate();

  // Held by reference, so the program must outlive the window.
  Program& p_;
  // Kept for the life of the window, so the league grid is loaded at most once.
  QuickLeagueReportState s_;
  // The widgets from here on belong to their Qt parents; these pointers do not own them.
  std::array<QCheckBox*, 3> leagueChecks_{};
  QCheckBox* standings_ = nullptr;
  QCheckBox* previousDay_ = nullptr;
  QCheckBox* rankings_ = nullptr;
  QCheckBox* leaders_ = nullptr;
  QCheckBox* boxScores_ = nullptr;
  // Index 0 stands for month or day 1 in all four lists.
  QComboBox* startMonth_ = nullptr;
  QComboBox* startDay_ = nullptr;
  QComboBox* stopMonth_ = nullptr;
  QComboBox* stopDay_ = nullptr;
  QPushButton* build_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

void OpenQuickLeagueReportWindow(Program& p, QWidget* parent);

}  // namespace bb
