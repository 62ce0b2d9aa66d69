// ZTDualMonitor: the modeless window for a second monitor beside the game window.
// Its six tabs show the engine's rows (game view, box score, score sheet,
// standings, batting and pitching leaders); its lineup, bench and bullpen grids
// take clicks for the player card, a pinch hitter and a reliever.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QWidget>
#include <functional>

#include "game/substitution/text_grid.h"
#include "platform/text_encoding.h"

class QTabWidget;
class QTableView;
class QLabel;

namespace bb {

struct Program;

// A text grid shown by a table view: the engine's cells, the fixed rows' colours.
class DualTextGridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void Set(TextGrid grid) {
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
  }
  const TextGrid& Grid() const { return grid_; }
  int rowCount(const QModelIndex& = {}) const override { return grid_.Rows(); }
  int columnCount(const QModelIndex& = {}) const override { return grid_.Columns(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const bool fixed = index.row() < grid_.fixedRows;
    if (role == Qt::DisplayRole) {
      const auto& row = grid_.cells[static_cast<std::size_t>(index.row())];
      const auto column = static_cast<std::size_t>(index.column());
      return column < row.size() ? QString::fromStdString(Cp1252ToUtf8(row[column])) : QString();
    }
    if (role == Qt::BackgroundRole && (fixed || background_ >= 0)) {
      const std::uint32_t c = fixed ? grid_.fixedBackColor : static_cast<std::uint32_t>(background_);
      return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    if (role == Qt::ForegroundRole && fixed) {
      const std::uint32_t c = grid_.fixedForeColor;
      return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    return {};
  }
  int background_ = -1;  // red + 256 green + 65536 blue; -1 the view's own

 private:
  TextGrid grid_;
};

class ZTDualMonitor : public QWidget {
  Q_OBJECT
 public:
  explicit ZTDualMonitor(Program& p, QWidget* gameWindow);

  // ZTDualMonitorDisplay: rebuilds the current tab.
  void Refresh();
  QTabWidget* Tabs() const { return tabs_; }
  // The shown text of a report tab's rows, or of one of the game tab's grids.
  QStringList ReportRows() const;
  DualTextGridModel* LineupModel(int side) const { return lineup_[side]; }
  DualTextGridModel* BenchModel(int side) const { return bench_[side]; }
  DualTextGridModel* BullpenModel(int side) const { return bullpen_[side]; }
  DualTextGridModel* ScoreModel() const { return score_; }
  QString InningOutCount() const;
  // The team circle (its abbreviation) and the panel photo of a side.
  QLabel* TeamCircle(int side) const { return teamCircle_[side]; }
  QLabel* PlayerImage(int side) const { return playerImage_[side]; }

  // The grids' actions (the mouse handlers call these; tests call them directly).
  void LineupClicked(int side, int row);
  void BenchPressed(int side, int row, Qt::MouseButton button, bool doubleClick);
  void BullpenPressed(int side, int row, Qt::MouseButton button, bool doubleClick);
  // Opens a player's card (the roster card window; tests replace it), and redraws
  // the game screen after a change.
  std::function<void(int side, int player, bool pitchingTab)> openCard;
  std::function<void()> redrawGame;
  // True while the game screen is locked in an internet game.
  std::function<bool()> screenLocked;

 private:
  void FillGameTab();
  void FillReportTab(int tab);
  QTableView* MakeGrid(DualTextGridModel* model);

  Program& p_;
  QTabWidget* tabs_ = nullptr;
  QTableView* report_[6] = {};
  DualTextGridModel* reportModel_ = nullptr;
  DualTextGridModel* score_ = nullptr;
  QLabel* inningLabel_ = nullptr;
  QLabel* lineupLabel_[3] = {};
  QLabel* panelCaption_[3] = {};
  QLabel* ratingLabel_[3] = {};
  QLabel* teamCircle_[3] = {};
  QLabel* playerImage_[3] = {};
  DualTextGridModel* lineup_[3] = {};
  DualTextGridModel* bench_[3] = {};
  DualTextGridModel* bullpen_[3] = {};
  DualTextGridModel* panel_[3] = {};
  int reportRows_ = 1000;
};

// Places the window on the second screen when there is one, else just right of the
// game window.
void PlaceDualMonitor(QWidget* window, const QWidget* gameWindow);

}  // namespace bb
