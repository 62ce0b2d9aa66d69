// The player card's deeper displays: the Batting and Pitching tabs' grids after
// their season grids, the Fielding tab with its "?" pop-up, and the Game Logs tab
// (the two logs under their header grids, the check boxes and the opponent list).
// A click on a game of a log or of a best-games grid shows its box score. The
// grids belong to the card window, so the card's Grid() finds them by name.
#pragma once

#include <QObject>

#include <string>

#include "game/player_card_request.h"
#include "roster/player_card/card_tabs/batting_detail.h"
#include "roster/player_card/game_logs/game_log_builder.h"
#include "roster/player_card/game_logs/game_log_choices.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace bb {

struct Program;
struct BattingTab;
struct PitchingTab;
class ZTPLAYER;

class CardDepthTabs : public QObject {
 public:
  // The batting tab's smaller grids, wide enough for their labels.
  static constexpr BattingDetailWidths kBattingWidths{2400, 3000, 2800, 3600, 2800};

  CardDepthTabs(ZTPLAYER& card, Program& p);

  // Lays the tabs' controls out on the card's pages.
  void Build(QWidget* batting, QWidget* pitching, QWidget* fielding, QWidget* gameLogs);
  // At every showing: the check boxes from the settings, the opponent list anew.
  void Activate(const PlayerCardRequest& request);
  void ShowBatting(const BattingTab& tab);
  void ShowPitching(const PitchingTab& tab);
  void ShowFielding(int slot, int rosterIndex, int addCurrentSeason);
  void ShowGameLogs(int slot, int rosterIndex);
  // The card changed the shown team's players (its header editors): the team is
  // saved before a box score reuses the slots.
  void TeamEdited() { teamEdited_ = true; }

  // For tests: a click on `row` of a log (pitching or batting) or a best-games grid.
  void LogClicked(bool pitching, int row);
  void BestGameClicked(bool pitching, int row);
  QTabWidget* LogTabs() const { return logTabs_; }
  QCheckBox* Check(GameLogCheck which) const;
  QListWidget* OpponentList() const { return opponents_; }
  QPushButton* FilterButton() const { return filter_; }
  QWidget* RangePopup() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* Grid(QWidget* page, const std::string& name, int x, int y);
  // Sizes a grid's view to its columns and shown rows (`maxHeight` pixels at most).
  void Fit(const std::string& name, int maxHeight = 470);
  void Show(const std::string& name, const TextGrid& grid, int maxHeight = 470);
  void CheckClicked(GameLogCheck which, bool on);
  void HeaderClicked(bool pitching, int column);
  void OpenBox(const std::string& boxName, bool fromLog);

  ZTPLAYER& card_;
  Program& p_;
  PlayerCardRequest request_;
  GameLogHeaderCache headers_;
  int slot_ = 0, rosterIndex_ = 0;
  bool loading_ = false;
  bool teamEdited_ = false;
  QTabWidget* logTabs_ = nullptr;
  QCheckBox* regular_ = nullptr;
  QCheckBox* playoffs_ = nullptr;
  QCheckBox* dnp_ = nullptr;
  QListWidget* opponents_ = nullptr;
  QPushButton* filter_ = nullptr;
  std::vector<int> opponentTeams_;  // behind the list's entries after "All Teams"
  QLabel* rangeMark_ = nullptr;     // "?"
  QTableView* rangePopup_ = nullptr;  // the engine's ranges, shown over "?"
  QWidget* rangeArea_ = nullptr;      // ... and its cells, a click on which hides it
};

}  // namespace bb
