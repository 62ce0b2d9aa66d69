// The roster window of one team: the team list, the date labels, the statistics
// choice and the filters, the seventeen tabs with the roster grid (one table view,
// its header the grid's headings), the box-score list and the team tab's grids, and
// the manager tab set with its calendar. The rules it follows are in
// roster_window_model.h, the grid in roster_grid.h.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <QDateTime>
#include <QPixmap>

#include <QDialog>

#include "app/menu_targets_qt.h"
#include "roster/depth_charts.h"
#include "roster/leave/roster_leave.h"
#include "roster/lineup_card.h"
#include "roster/roster_grid.h"
#include "roster/roster_screen_state.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTabBar;
class QTableView;
class QTabWidget;

namespace bb {

struct Program;
class TextGridModel;
class RosterMovesControls;
class TeamTabPanel;
class TeamHistoryPanel;

class RosterWindow : public QDialog {
  Q_OBJECT
 public:
  explicit RosterWindow(Program& p, QWidget* parent = nullptr);
  ~RosterWindow() override;

  // The activation: the whole window drawn again from the working slot.
  void Activate();
  // ShowRosterGrid.
  void ShowRosterGrid();
  void SelectTab(int tab);
  void TeamChosen(int entry);
  // A calendar click, or (`selectionChange`) a date selected by any means.
  void DateChosen(int month, int day, bool selectionChange = false);

  QTabBar* Tabs() const { return tabs_; }
  QTableView* Grid() const { return grid_; }
  const RosterGridResult& LastGrid() const { return last_; }
  QComboBox* TeamList() const { return teamList_; }
  QLabel* DateLabel() const { return todaysDate_; }
  RosterScreenState& Screen() { return screen_; }
  QTabWidget* ManagerTabs() const { return managerTabs_; }
  QLabel* LineupValueLabel() const { return lineupValue_; }
  QLabel* DailyLineupsTeamLabel() const { return dailyLineupsTeam_; }
  QLabel* PresetLineupsTeamLabel() const { return presetLineupsTeam_; }
  const DepthChartsDisplay& Charted() const { return charted_; }
  const LineupCard& Card() const { return card_; }
  // The pick, the player menu, the drag panel, the note editor and the moves.
  RosterMovesControls* Moves() const { return moves_; }
  // The windows of other areas the window's commands open (the caller's registry);
  // a command whose window is not registered says it is not available yet.
  void SetTargets(MenuTargets targets);
  const MenuTargets& Targets() const { return targets_; }
  // What internet play shows while the window is open: "   Opponent Is Ready!   "
  // brought to the front, the opposing pitcher a lineup from the other computer
  // names, and the lineup card drawn again.
  void ShowOpponentReady();
  void ShowOpposingPitcher(const std::string& caption, const std::string& tip);
  void RedrawLineupCard() { RedrawManagerTab(); }
  // The window after its side changed to the other team of the game: the team
  // header, the tab shown, the grid, the charts and lineup card, the date captions.
  void ShowSwitchedTeam();
  QLabel* OpponentReadyLabel() const { return opponentReady_; }
  QLabel* OppPitcherLabel() const { return oppPitcher_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 public:
  // The close box and Escape: refused during a game, else the window is left.
  void reject() override;
  // The team pieces (roster/team/roster_window_team_qt.cpp): the header, the "Team"
  // and "Team History" pages, the reports and links, and leaving the window.
  TeamTabPanel* TeamPage() const { return teamPage_; }
  TeamHistoryPanel* HistoryPage() const { return historyPage_; }
  QLabel* TeamLabel() const { return teamLabel_; }
  QLabel* StreakLabel() const { return streakLabel_; }
  QPushButton* OkButton() const { return okButton_; }
  RosterLeaveState& Leave() { return leave_; }
  void OkClicked();
  void ExitClicked();

 private:
  void InstallTeamPieces();
  void ShowTeamHeader();
  void FillTeamPages(int fill);
  void LayOutTeamPieces(int headerTop, int gridTop, int gridHeight);
  void AfterLeaving(const RosterLeaveResult& r);
  RosterLeaveState leave_;
  TeamTabPanel* teamPage_ = nullptr;
  TeamHistoryPanel* historyPage_ = nullptr;
  QPushButton* okButton_ = nullptr;   // Command1
  QLabel* streakLabel_ = nullptr;     // StreakLabel
  QLabel* coachLabel_ = nullptr;      // CoachLabel
  std::array<QLabel*, 5> headerPictures_{};  // logo, uniforms 1 and 2, manager, park

 private:
  void FillTab();
  void FillSavedLineups();
  void SetCommandStates();
  void SetDateCaptions(bool switched);
  void FillTeamList();
  void HeadingClicked(int column);
  void LayOut();
  void LayOutManagerPages(int width, int height);
  void BuildManagerPages();
  // The manager tab's charts, lineup card and lists drawn again (display only).
  void RedrawManagerTab();
  void ShowChart(int chart, const TextGrid& grid);
  void ShowPhoto(QLabel* image, const PlayerPhotoShown& photo, const std::string& tip);

  Program& p_;
  MenuTargets targets_;
  RosterScreenState screen_;
  RosterGridResult last_;
  TextGridModel* model_ = nullptr;
  RosterMovesControls* moves_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* teamLabel2_ = nullptr;
  QLabel* todaysDate_ = nullptr;
  QLabel* gameDate_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QComboBox* zlist_ = nullptr;
  QComboBox* positionList_ = nullptr;
  QCheckBox* displayCheck_ = nullptr;
  QCheckBox* photosCheck_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QTableView* grid_ = nullptr;
  QListWidget* boxList_ = nullptr;
  std::array<QTableView*, 3> teamGrids_{};
  QTabWidget* managerTabs_ = nullptr;  // SSTab2
  // The manager tab's grids: PitcherXChoiceGrid, MiscGrid, CloserGrid, SetupGrid,
  // PinchGrid, DepthGrid, RotationGrid, SpotGrid, DailyStartGrid.
  static constexpr int kCharts = 9;
  std::array<QTableView*, kCharts> charts_{};
  std::array<TextGridModel*, kCharts> chartModels_{};
  QListWidget* lineupList_ = nullptr;         // LINEUPList
  QListWidget* positionPick_ = nullptr;       // POSITIONList
  QListWidget* dailyPositionList_ = nullptr;  // DailyPositionList
  QListWidget* presetPositionList_ = nullptr; // PreSetPositionList
  QListWidget* dailyGameList_ = nullptr;      // DailyLineupGameList
  QListWidget* dailyLineupList_ = nullptr;    // DailyLineupList
  QListWidget* presetLineupList_ = nullptr;   // PresetLineupList
  QLabel* lineupValue_ = nullptr;             // LineupValueLabel
  QLabel* dailyLineupsTeam_ = nullptr;        // DailyLineupsTeamLabel
  QLabel* presetLineupsTeam_ = nullptr;       // PresetLineupsTeamLabel
  // The team's colours for the grid headings and the photo captions (the header's).
  std::uint32_t headingFore_ = 0xFFFFFF, headingBack_ = 0x5A3214;
  QLabel* oppPitcher_ = nullptr;              // OppPitcherLabel
  QLabel* opponentReady_ = nullptr;           // OpponentReadyLabel
  QComboBox* depthList_ = nullptr;
  QComboBox* scoreList_ = nullptr;
  QComboBox* inningList_ = nullptr;
  QCheckBox* onlyPosition_ = nullptr;         // DisplayOnlyPositionCheck
  std::array<QLabel*, 3> depthImages_{};      // DepthChartImage 1..2
  std::array<QLabel*, 8> starterImages_{};    // StarterImage 1..7
  std::array<QWidget*, 6> managerPages_{};
  // Photos read from their files, by path with the file's time when read.
  std::map<QString, std::pair<QDateTime, QPixmap>> photoCache_;
  // Under the grid: the usage views' rules frame and the photo strip.
  QFrame* usageFrame_ = nullptr;                 // UsageDetailsFrame
  std::array<QLabel*, 4> usageLabels_{};         // batting, pitching, starts, scheduled games
  QLabel* playoffUsage_ = nullptr;               // PlayoffUsageLabel
  QFrame* photoBox_ = nullptr;                   // PlayerPhotoBox
  std::array<QLabel*, 20> stripImages_{};        // PlayerImage
  std::array<QLabel*, 20> stripLabels_{};        // PlayerImageLabel
  void ShowUnderGrid();
  DepthChartsDisplay charted_;
  LineupCard card_;
  QCalendarWidget* calendar_ = nullptr;
  QFrame* dailyLineups_ = nullptr;
  QLabel* dailyLineupsDate_ = nullptr;
  QPushButton* loadDate_ = nullptr;
  QPushButton* saveDate_ = nullptr;
  QListWidget* saveLineupList_ = nullptr;
  QListWidget* loadLineupList_ = nullptr;
  std::vector<int> boxGames_;
};

// Shows the roster window modally over `parent` for the team in the working slot;
// its commands open the windows `targets` holds.
void OpenRosterWindow(Program& p, QWidget* parent, const MenuTargets& targets = MenuTargets());

}  // namespace bb
