// The "Matchup  Analysis" window: the visitors' and the home team's frames, each
// with a batter grid against a chosen opposing pitcher and a pitcher grid against a
// chosen opposing batter, the team lists, the display options and "Exit". Modal
// over its caller; the engine (reports/matchup/matchup_analysis.h) keeps its state
// from one opening to the next and does every list and every chance.
#pragma once

#include <array>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class ZTBatterVsPitcherAnalysis : public QDialog {
  Q_OBJECT
 public:
  ZTBatterVsPitcherAnalysis(Program& p, QWidget* parent = nullptr);

  QComboBox* TeamList(int frame) const { return teams_[static_cast<std::size_t>(frame)]; }
  QComboBox* OpponentPitcherList(int frame) const { return pitcherLists_[static_cast<std::size_t>(frame)]; }
  QComboBox* OpponentBatterList(int frame) const { return batterLists_[static_cast<std::size_t>(frame)]; }
  QTableView* BatterGrid(int frame) const { return batterViews_[static_cast<std::size_t>(frame)]; }
  QTableView* PitcherGrid(int frame) const { return pitcherViews_[static_cast<std::size_t>(frame)]; }
  QGroupBox* TeamFrame(int frame) const { return frames_[static_cast<std::size_t>(frame)]; }
  QLabel* AtLabel() const { return atLabel_; }
  QComboBox* DisplayList() const { return display_; }
  QCheckBox* HideInLineupBox() const { return hideLineup_; }
  // Shows what the engine's state holds.
  void ShowState();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The title bar and the Escape key leave as "Exit" does.
  void reject() override;
  void Exit();
  void OpenCard(int frame, bool pitcherGrid, int row);

  Program& p_;
  std::array<QComboBox*, 2> teams_{}, pitcherLists_{}, batterLists_{};
  std::array<QGroupBox*, 2> frames_{};
  std::array<QTableView*, 2> batterViews_{}, pitcherViews_{};
  std::array<TextGridModel*, 2> batterModels_{}, pitcherModels_{};
  std::array<QComboBox*, 4> minimums_{};
  QComboBox *pitcherType_ = nullptr, *display_ = nullptr;
  QCheckBox *hideLineup_ = nullptr, *hideUnavailable_ = nullptr;
  QLabel* atLabel_ = nullptr;
  QPushButton* exit_ = nullptr;
};

// The game screen's two entries: the window over the game's two teams.
void OpenMatchupAnalysisFromGame(Program& p, QWidget* parent);
// The main window's entry: the opposing-player lists emptied first.
void OpenMatchupAnalysisFromMain(Program& p, QWidget* parent);

}  // namespace bb
