// The leader-board window: the tabs of the batting and pitching boards (and the
// fielding, award-race and custom tabs to come), the statistics, team, position and
// size lists, drawn on one display-list canvas per tab. Opened modally over the
// tables the opener read; the choices are kept in the settings record.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/display_list.h"
#include "reports/leaders/leader_board_display.h"
#include "reports/leaders/leader_board_state.h"
#include "reports/leaders/leader_boards.h"
#include "reports/leaders/leader_handlers.h"
#include "game/player_card_request.h"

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
  const LeaderBoardSet& BattingBoards() const { return shown_.batting; }
  const LeaderBoardSet& PitchingBoards() const { return shown_.pitching; }
  const FieldingBoardSet& FieldingBoards() const { return shown_.fielding; }
  const AwardRaces& Races() const { return shown_.races; }
  // The View/Print frame: "Batting", "Batting +", "Pitching", "Pitching +",
  // "Fielding", "MVP/Cy", and its button.
  QCheckBox* PrintCheck(int section) const { return printChecks_[static_cast<std::size_t>(section)]; }
  QPushButton* ViewPrintButton() const { return viewPrint_; }
  QPushButton* RefreshButton() const { return refresh_; }
  QCheckBox* OpeningCheck() const { return opening_; }
  QComboBox* BatList() const { return batList_; }
  // A left click at a point of the shown tab's canvas, as the grids take it.
  void ClickAt(int xTwips, int yTwips);
  // Who shows a player's card (the card window unless a test puts itself there).
  using CardOpener = std::function<void(const PlayerCardRequest&)>;
  void SetCardOpener(CardOpener opener) { cardOpener_ = std::move(opener); }
  // View/Print: the ticked sections written and handed to the report channel.
  void ViewPrint();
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
  LeaderBoardsShown shown_;
  CardOpener cardOpener_;
  bool printing_ = false;
  // The pictures' sizes by file, read at the first showing after each build (an
  // empty size: the file could not be read).
  std::map<std::string, std::pair<int, int>> pictureSizes_;
  LeaderPhoto LoadedPhoto(int record, LeaderPhotoRequest request);
  std::array<QCheckBox*, 6> printChecks_{};
  QPushButton* viewPrint_ = nullptr;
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
