// The two bigger quick windows of a person's moves: the quick bullpen (warming,
// bringing in a pitcher, the mound trip, sitting everyone down, comparing batters
// with the relievers) and the quick pinch hitter (the bench against the pitcher the
// manager expects). Both fill themselves from the engine's view-models and hand
// every click to the engine's commands.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "platform/grid/text_grid.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace bb {

struct Program;

// Opens the player card of (side, roster index); the card window is another area's
// and may be absent, and then the view button shows nothing.
using ViewPlayerHook = std::function<void(int side, int rosterIndex)>;

// "Quick Bullpen" for one side's bullpen.
class ZTQUICKBULLPEN : public QDialog {
  Q_OBJECT
 public:
  ZTQUICKBULLPEN(Program& p, int side, QWidget* parent = nullptr);
  void SetViewPlayer(ViewPlayerHook hook) { viewPlayer_ = std::move(hook); }
  // Rebuilds every list (the window's activation).
  void Activate();
  // A double-click in bullpen grid 1 or 2: column 2 brings the pitcher in, column 16
  // warms him up or sits him down. True when the game changed.
  bool BullpenDoubleClicked(int hand, int row, int column);
  // A press on a bullpen grid: a pitcher's row selects him for viewing, a heading
  // row sorts by the column (descending with the right button).
  void BullpenPressed(int hand, int row, int column, bool rightButton);
  void MoundTripClicked();
  void SitAllClicked();
  void ViewClicked();
  void BenchClicked(int line);
  void LineupClicked(int side, int line);
  void SetShowStarters(bool on);
  void SetDisplay(int index);
  QTableView* Bullpen(int hand) const { return bullpen_[static_cast<std::size_t>(hand)]; }
  QListWidget* Bench() const { return bench_; }
  int KeyBatter() const { return keyBatter_; }
  int SelectedPitcher() const { return selected_; }

 private:
  void ShowBullpen();
  void ShowKeyBatter();
  Program& p_;
  int side_;
  int keyBatter_ = 0, keySide_ = 0, selected_ = 0;
  bool showStarters_ = false;
  ViewPlayerHook viewPlayer_;
  std::array<QTableView*, 3> bullpen_{};
  std::array<QListWidget*, 3> lineup_{};
  std::array<TextGrid, 3> grids_{};
  std::vector<int> benchPlayers_;
  QListWidget* bench_ = nullptr;
  QLabel* benchLabel_ = nullptr;
  QGroupBox* batterFrame_ = nullptr;
  QTableView* batterGrid_ = nullptr;
  QTableView* batterGrid2_ = nullptr;
  QLabel* vsPitcher_ = nullptr;
  QLabel* pitcherLabel_ = nullptr;
  QLabel* pitcherSpot_ = nullptr;
  QLabel* fatigue_ = nullptr;
  QLabel* gameDate_ = nullptr;
  QPushButton* moundTrip_ = nullptr;
  QPushButton* sitAll_ = nullptr;
  QPushButton* view_ = nullptr;
  QComboBox* display_ = nullptr;
};

// "Quick Pinch Hitter" for the batting side's batter due up.
class ZTQuickPinchHitter : public QDialog {
  Q_OBJECT
 public:
  explicit ZTQuickPinchHitter(Program& p, QWidget* parent = nullptr);
  void SetViewPlayer(ViewPlayerHook hook) { viewPlayer_ = std::move(hook); }
  void Activate();
  // A double-click on a bench grid (1 left, 2 right, 3 switch hitters): rows 0 and 1
  // are headings and beep. True when the pinch hitter went in.
  bool PinchDoubleClicked(int group, int row);
  void PinchPressed(int group, int row, int column, bool rightButton);
  // A line of the bullpen list becomes the key pitcher.
  void BullpenClicked(int line);
  void SetIncludePitchers(bool on);
  void SetDisplay(int index);
  void ViewClicked();
  QTableView* Pinch(int group) const { return pinch_[static_cast<std::size_t>(group)]; }
  QListWidget* BullpenList() const { return bullpen_; }
  int KeyPitcher() const { return keyPitcher_; }

 private:
  void ShowPinchHitters();
  void ShowBatterAndPitcher();
  Program& p_;
  int keyPitcher_ = 0, selected_ = 0;
  bool skipBullpenUpdate_ = false;
  ViewPlayerHook viewPlayer_;
  std::array<QTableView*, 4> pinch_{};
  std::array<TextGrid, 4> grids_{};
  std::vector<int> pitchers_;
  QListWidget* bullpen_ = nullptr;
  QLabel* bullpenLabel_ = nullptr;
  QLabel* benchLabel_ = nullptr;
  QLabel* vsPitcher_ = nullptr;
  QLabel* vsKeyPitcher_ = nullptr;
  QGroupBox* batterFrame_ = nullptr;
  QGroupBox* pitcherFrame_ = nullptr;
  QTableView* batterGrid_ = nullptr;
  QTableView* batterGrid2_ = nullptr;
  QTableView* pitcherGrid_ = nullptr;
  QCheckBox* include_ = nullptr;
  QPushButton* view_ = nullptr;
  QComboBox* display_ = nullptr;
};

}  // namespace bb
