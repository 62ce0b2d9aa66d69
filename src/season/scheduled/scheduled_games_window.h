// The scheduled-games window: the calendar and day buttons, the lists, the tiles of
// the shown date three to a row, the standings, the five tabs with the live panel,
// and the menus. Everything it shows comes from the engine's rules of the shown
// date, the tiles, the standings and the pause rules; a zero-interval timer drives
// the run a step at a time.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include <QDialog>

#include "season/autoplay/auto_play.h"
#include "platform/numbers/random_source.h"
#include "season/scheduled/day_games.h"
#include "season/scheduled/leader_tables.h"
#include "season/scheduled/scheduled_commands.h"
#include "season/scheduled/scheduled_run.h"
#include "season/scheduled/scheduled_state.h"
#include "season/scheduled/standings_panel.h"

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QTimer;
class QWidget;

namespace bb {

struct Program;

// Windows of other areas the window opens; a missing one leaves its command
// disabled.
struct ScheduledWindowOpeners {
  std::function<void()> gamePreferences;
  std::function<void()> leagueRules;
  std::function<void(int team)> roster;
  std::function<void()> report;  // shows "VPC.txt" as a box score
  // "Pause Settings": the league rules on their quick-play page (else leagueRules).
  std::function<void()> pauseSettings;
};

class ScheduledGamesWindow : public QDialog {
  Q_OBJECT
 public:
  ScheduledGamesWindow(Program& p, ScheduledWindowOpeners openers = {}, QWidget* parent = nullptr);

  // What each visit does before the window is shown.
  void Activate();
  // Repaints the shown date (DisplaySked) and the standings.
  void Redisplay();
  void ShowStandings();
  // Places the standings grids and the upcoming games for the window's width, each
  // grid as tall as its rows (done again whenever the window is resized).
  void PlaceStandingsGrids();

  // The commands (also the tests' way in).
  void PlayDay(int index);
  void PauseClicked();
  void CancelClicked();
  void ContinueClicked();
  void NextClicked();
  void FinishClicked();
  void ExitClicked();
  void JoinClicked();
  void AltTPressed();
  void CalendarClicked(int month, int day);
  void TileAuto(int tile);
  void TilePlay(int tile);
  void TileBox(int tile);
  void TileCoach(int tile, int side);
  void TileDayNight(int tile);
  void TeamLabelClicked(int tile, int side);
  void SelectTeamChosen(int item);
  void FavoriteTeamChosen(int item);
  void LeagueDisplayChosen(int choice);
  void SpeedChosen(int speed);
  void TickerSwitched();
  void ManagersChosen(ManagerSetting which);
  void TabChosen(int tab);

  // One step of the run (the timer's tick).
  void Tick();
  bool Running() const;
  // The schedule entry handed to the game screen (0 when none).
  int ShownGame() const { return shownGame_; }

  const ScheduledGamesState& State() const { return s_; }
  AutoPlayRun& Run() { return run_; }
  const DayGamesView& Day() const { return day_; }
  const StandingsPanel& Standings() const { return standings_; }
  QFrame* Tile(int k) const { return k >= 0 && k < static_cast<int>(tiles_.size()) ? tiles_[static_cast<std::size_t>(k)].frame : nullptr; }
  int TileCount() const { return static_cast<int>(tiles_.size()); }
  QLabel* TileGameLabel(int k) const { return tiles_[static_cast<std::size_t>(k)].gameLabel; }
  QLabel* TileTeamLabel(int k, int side) const { return tiles_[static_cast<std::size_t>(k)].team[static_cast<std::size_t>(side)]; }
  QTabWidget* Tabs() const { return tabs_; }
  QLabel* ProgressLabel() const { return progressLabel_; }
  QLabel* StatusLabel() const { return statusLabel_; }
  QLabel* SeasonCompleteLabel() const { return seasonCompleteLabel_; }
  QLabel* QuarterLabel() const { return quarterLabel_; }
  QListWidget* PlayList() const { return pbpList_; }
  QPushButton* DayButton(int i) const { return dayButtons_[static_cast<std::size_t>(i)]; }
  QPushButton* ContinueButton() const { return continueButton_; }
  QPushButton* NextButton() const { return nextButton_; }
  QPushButton* BoxButton() const { return boxButton_; }
  QFrame* HiddenFrame() const { return frame4_; }
  QTableWidget* StandingsGrid(int d) const { return standingsGrids_[static_cast<std::size_t>(d)]; }
  QTableWidget* UpcomingGrid() const { return upcomingGrid_; }
  // The Display menu's "League Display" items: 0 both leagues, 1 and 2 each league.
  QAction* LeagueAction(int i) const { return leagueActions_[static_cast<std::size_t>(i)]; }
  QTableWidget* DisplayGrid() const { return displayGrid_; }
  QTableWidget* LeaderGrid(int g) const { return leaderGrids_[static_cast<std::size_t>(g)]; }
  QListWidget* NewsList() const { return newsList_; }
  QLabel* LeaderPicture(int tab, int which) const {
    return leaderPictures_[static_cast<std::size_t>(tab)][static_cast<std::size_t>(which)].picture;
  }
  QLabel* LeaderCaption(int tab, int which) const {
    return leaderPictures_[static_cast<std::size_t>(tab)][static_cast<std::size_t>(which)].caption;
  }
  QAction* PreferencesAction() const { return preferencesAction_; }
  QAction* RulesAction() const { return rulesAction_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TileWidgets {
    QFrame* frame = nullptr;
    std::array<QLabel*, 3> team{}, record{}, logo{};
    std::array<QPushButton*, 3> coach{};
    QLabel* gameLabel = nullptr;
    QPushButton* dayNight = nullptr;
    QPushButton *play = nullptr, *autoPlay = nullptr, *box = nullptr;
  };
  void BuildControls();
  void BuildMenus();
  void BuildLivePanel(QWidget* tab);
  void BuildLeaderTab(QWidget* tab, int index, std::initializer_list<int> grids);
  // The batter's (0) and the pitcher's (1) picture of a leader tab from its tables.
  void ShowLeaderPictures(int tab, const std::vector<LeaderTable>& tables);
  void ShowLeaderTab();
  void ShowTables(const std::vector<LeaderTable>& tables);
  void RebuildTiles(int count);
  void PaintTileWidgets(int k, const TileModel& m);
  void ShowDayGrid();
  void ShowLiveScore(bool first);
  void SetHeldButtons(bool held);
  // A live-panel button: its command, then the run goes on.
  void ReleaseHeldGame(void (*command)(Program&, AutoPlayRun&));
  void StartRun();
  void StopTimer();
  bool LiveShown() const;
  int GameOfTile(int tile) const;

  Program& p_;
  ScheduledWindowOpeners openers_;
  ScheduledGamesState s_;
  AutoPlayRun run_;
  ScheduledRun runner_;
  DayGamesView day_;
  StandingsPanel standings_;
  int shownGame_ = 0;
  bool cancelAfterGame_ = false;
  // A tick is running: a message it shows runs the event loop, and the timer's next
  // tick must not start another step under it.
  bool inTick_ = false;

  QTimer* timer_ = nullptr;
  QFrame* frame2_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  QLabel *dateLabel_ = nullptr, *leagueLabel_ = nullptr, *statusLabel_ = nullptr, *seasonCompleteLabel_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  std::array<QPushButton*, 5> dayButtons_{};
  QPushButton *pauseButton_ = nullptr, *cancelButton_ = nullptr;
  QComboBox *selectTeamList_ = nullptr, *favoriteTeamList_ = nullptr;
  QCheckBox *openingCheck_ = nullptr, *humanLastCheck_ = nullptr;
  QFrame* frame4_ = nullptr;
  QListWidget *selectList_ = nullptr, *deselectList_ = nullptr;
  QComboBox* unselectTeamList_ = nullptr;
  QScrollArea* tileArea_ = nullptr;
  QWidget* tileInside_ = nullptr;
  QGridLayout* tileGrid_ = nullptr;
  QLabel* noGamesLabel_ = nullptr;
  QLabel* extraLabel_ = nullptr;
  std::vector<TileWidgets> tiles_;
  QWidget* standingsPicture_ = nullptr;
  std::array<QTableWidget*, 13> standingsGrids_{};
  QTableWidget* upcomingGrid_ = nullptr;
  QTableWidget* displayGrid_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::array<QTableWidget*, 22> leaderGrids_{};
  struct LeaderPictureWidgets {
    QLabel* picture = nullptr;
    QLabel* caption = nullptr;
  };
  // [tab][0 batter, 1 pitcher]: both on "Leaders", one on "Batting" and "Pitching".
  std::array<std::array<LeaderPictureWidgets, 2>, 3> leaderPictures_{};
  std::vector<LeaderTable> mainTables_;
  QListWidget* newsList_ = nullptr;
  std::vector<NewsSlot> news_;
  RandomSource screenRandom_;
  QFrame* nowPlayingFrame_ = nullptr;
  QLabel* notAvailableLabel_ = nullptr;
  std::array<QLabel*, 3> liveTeam_{}, liveScore_{}, liveLogo_{};
  QLabel* quarterLabel_ = nullptr;
  QListWidget* pbpList_ = nullptr;
  QPushButton *continueButton_ = nullptr, *joinButton_ = nullptr, *nextButton_ = nullptr, *exitButton_ = nullptr;
  QPushButton *boxButton_ = nullptr, *finishButton_ = nullptr, *pauseRulesButton_ = nullptr;
  std::array<QAction*, 3> leagueActions_{};
  std::array<QAction*, 2> speedActions_{};
  QAction* tickerAction_ = nullptr;
  QAction *preferencesAction_ = nullptr, *rulesAction_ = nullptr;
};

// The "Scheduled League Game" opener: the window, modal; the entry of a shown game
// when the run handed one to the game screen (0 otherwise).
int OpenScheduledGamesWindow(Program& p, QWidget* parent, ScheduledWindowOpeners openers = {});

}  // namespace bb
