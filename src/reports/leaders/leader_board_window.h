// The leader-board window: the tabs of the batting and pitching boards (and the
// fielding, award-race and custom tabs to come), the statistics, team, position and
// size lists, drawn on one display-list canvas per tab. Opened modally over the
// tables the opener read; the choices are kept in the settings record.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "game/display_list.h"
#include "reports/leaders/leader_board_display.h"
#include "reports/leaders/leader_board_state.h"
#include "reports/leaders/leader_boards.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTimer;

namespace bb {

struct Program;
class FieldCanvasWidget;
class CustomLeaderTab;

class ZTleaderboard : public QDialog {
  Q_OBJECT
 public:
  ZTleaderboard(Program& p, QWidget* parent = nullptr);
  ~ZTleaderboard() override;

  // MainLeaderDisplay: the boards of the current tab computed and drawn.
  void MainLeaderDisplay();
  const LeaderBoardState& State() const { return state_; }
  const LeaderBoardSet& BattingBoards() const { return batting_; }
  const LeaderBoardSet& PitchingBoards() const { return pitching_; }
  const FieldingBoardSet& FieldingBoards() const { return fielding_; }
  // The fielding tab's positions "P" .. "RF" (position = index + 1).
  QTabBar* FieldingPositionTabs() const { return fieldingTab_; }
  QComboBox* FieldList() const { return fieldList_; }
  QTabWidget* Tabs() const { return tabs_; }
  CustomLeaderTab* CustomTab() const { return customTab_; }
  QComboBox* StatList() const { return zlist_; }
  QComboBox* TeamList() const { return teamList_; }
  QComboBox* PositionList() const { return positionList_; }
  QComboBox* SubList() const { return subList_; }
  QPushButton* ExitButton() const { return exit_; }
  const DisplayList& Canvas() const { return *list_; }
  // How many times the boards were computed (the batting and pitching passes).
  int Computations() const { return computations_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void ShowChoices();
  void Resized();
  void Wheel(int x, int y, int steps);
  void Redraw();

  Program& p_;
  LeaderBoardState state_;
  std::unique_ptr<DisplayList> list_;
  LeaderBoardLook look_;
  LeaderBoardScroll scroll_;
  LeaderBoardSet batting_, pitching_;
  FieldingBoardSet fielding_;
  bool computed_ = false;
  int computations_ = 0;
  QTabWidget* tabs_ = nullptr;
  std::array<FieldCanvasWidget*, kLeaderTabCount> canvases_{};
  QComboBox* zlist_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QComboBox* positionList_ = nullptr;
  QComboBox* subList_ = nullptr;
  QComboBox* batList_ = nullptr;
  QComboBox* pitchList_ = nullptr;
  QComboBox* fieldList_ = nullptr;
  QTabBar* fieldingTab_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* exit_ = nullptr;
  QCheckBox* opening_ = nullptr;
  QTimer* resizeTimer_ = nullptr;
  CustomLeaderTab* customTab_ = nullptr;
};

// Shows the window modally over the tables the caller read.
void OpenLeaderBoardWindow(Program& p, QWidget* parent);

}  // namespace bb
