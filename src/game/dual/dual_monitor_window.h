// ZTDualMonitor: the modeless window for a second monitor beside the game window.
// Its six tabs show the engine's rows (game view, box score, score sheet,
// standings, batting and pitching leaders); its lineup, bench and bullpen grids
// take clicks for the player card, a pinch hitter and a reliever.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QWidget>
#include <functional>

#include "platform/grid/text_grid.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "game/dual/dual_grid_commands.h"
#include "game/dual/dual_report_tabs.h"
#include "platform/desktop/colour_qt.h"

class QTabWidget;
class QTableView;
class QLabel;

namespace bb {

struct Program;
struct DualGameLayout;

// A shape of the window: a rectangle or a circle, its border and fill colours.
class DualShape : public QWidget {
 public:
  enum class Kind : unsigned char { Rectangle, Circle };
  DualShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}
  void SetColors(const QColor& border, const QColor& fill) {
    border_ = border;
    fill_ = fill;
    update();
  }
  Kind ShapeKind() const { return kind_; }
  QColor Border() const { return border_; }
  QColor Fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Kind kind_;
  QColor border_ = Qt::black, fill_ = Qt::white;
};

// The grids of the window are shown through the program's one text grid model.
using DualTextGridModel = TextGridModel;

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
  // A side's team marks (the shape behind its name, the circle and the abbreviation
  // on it) and the panel photo.
  DualShape* TeamShape(int side) const { return teamShape_[side]; }
  DualShape* TeamCircle(int side) const { return teamCircle_[side]; }
  QLabel* TeamAbbrevLabel(int side) const { return teamAbbrev_[side]; }
  QLabel* LineupLabel(int side) const { return lineupLabel_[side]; }
  QLabel* PlayerImage(int side) const { return playerImage_[side]; }
  // The views of the game tab and the report grid, to check their places.
  QTableView* ScoreView() const { return scoreView_; }
  QTableView* LineupView(int side) const { return lineupView_[side]; }
  QTableView* BenchView(int side) const { return benchView_[side]; }
  QTableView* BullpenView(int side) const { return bullpenView_[side]; }
  QTableView* PanelView(int side) const { return panelView_[side]; }
  QWidget* PanelPicture(int side) const { return picture_[side]; }
  QTableView* ReportView(int tab) const { return report_[tab]; }
  QWidget* GamePage() const { return gamePage_; }
  // The two images of the design that show nothing: the wide one kept hidden at the
  // window's top left, and the game tab's empty one.
  QLabel* DualImage() const { return dualImage_; }
  QLabel* Image1() const { return image1_; }
  // The rows the report grid has: 1000 each time the window becomes active, the box
  // score's lines and a hundred more after the box tab.
  int ReportGridRows() const { return reportRows_; }

  // The grids' actions (the mouse handlers call these; tests call them directly).
  void LineupClicked(int side, int row);
  void BenchPressed(int side, int row, Qt::MouseButton button, bool doubleClick);
  void BullpenPressed(int side, int row, Qt::MouseButton button, bool doubleClick);
  // Shows a player's card modally (the player card window; tests replace it).
  std::function<void(const PlayerCardRequest&)> openCard;
  // Redraws the game screen after a card or a change, laying it out again first
  // when `arrange` is set.
  std::function<void(bool arrange)> redrawGame;
  // True while the game screen is locked in an internet game.
  std::function<bool()> screenLocked;

 private:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void FillGameTab();
  // Places and sizes every control for the window's present size (the resize
  // control's scaling), and fits the grids' rows and columns to their views.
  void ApplyLayout();
  // Opens the card behind a row; the game screen is redrawn afterwards.
  void OpenCard(DualGrid grid, int side, int row, const TextGrid& cells);
  void FillReportTab(int tab);
  QTableView* MakeGrid(DualTextGridModel* model, QWidget* parent);

  Program& p_;
  QTabWidget* tabs_ = nullptr;
  QWidget* gamePage_ = nullptr;
  QWidget* scorePicture_ = nullptr;
  QTableView* scoreView_ = nullptr;
  QTableView* lineupView_[3] = {};
  QTableView* benchView_[3] = {};
  QTableView* bullpenView_[3] = {};
  QTableView* panelView_[3] = {};
  QWidget* picture_[3] = {};
  DualShape* frameShape_[3] = {};
  DualShape* teamShape_[3] = {};
  QLabel* teamAbbrev_[3] = {};
  QTableView* report_[6] = {};
  DualTextGridModel* reportModel_ = nullptr;
  DualTextGridModel* score_ = nullptr;
  QLabel* inningLabel_ = nullptr;
  QLabel* lineupLabel_[3] = {};
  QLabel* panelCaption_[3] = {};
  QLabel* ratingLabel_[3] = {};
  DualShape* teamCircle_[3] = {};
  QLabel* playerImage_[3] = {};
  DualTextGridModel* lineup_[3] = {};
  DualTextGridModel* bench_[3] = {};
  DualTextGridModel* bullpen_[3] = {};
  DualTextGridModel* panel_[3] = {};
  QLabel* dualImage_ = nullptr;
  QLabel* image1_ = nullptr;
  int reportRows_ = kDualGridRows;
};

// Places the window when it is first made: on the second screen when there is one,
// else at the top of the screen one twip past the game window's width.
void PlaceDualMonitor(QWidget* window, const QWidget* gameWindow);

}  // namespace bb
