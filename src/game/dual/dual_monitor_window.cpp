#include "game/dual/dual_monitor_window.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "game/dual/dual_game_tab.h"
#include "game/dual/dual_grid_commands.h"
#include "game/dual/dual_report_tabs.h"
#include "platform/prompt.h"
#include "platform/text_encoding.h"
#include "program/program.h"
#include "reports/league_report_texts.h"

namespace bb {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// A colour as the records keep it (&HBBGGRR) for a style sheet.
QString Css(std::int32_t bgr) {
  const QColor c(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  return c.name();
}

}  // namespace

namespace {

constexpr const char* kTabCaptions[6] = {
    "Game", "Box", "Scoresheet", "Standings", "Batting Leaders", "Pitching Leaders"};

// Mouse presses on a grid's rows, with the button and whether it was a double click.
class GridMouse : public QObject {
 public:
  GridMouse(QTableView* view, std::function<void(int, Qt::MouseButton, bool)> act)
      : QObject(view), view_(view), act_(std::move(act)) {
    view->viewport()->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    act_(view_->rowAt(static_cast<int>(m->position().y())), m->button(), e->type() == QEvent::MouseButtonDblClick);
    return false;
  }

 private:
  QTableView* view_;
  std::function<void(int, Qt::MouseButton, bool)> act_;
};

}  // namespace

ZTDualMonitor::ZTDualMonitor(Program& p, QWidget* gameWindow) : QWidget(gameWindow, Qt::Window), p_(p) {
  setWindowTitle("Varnix! PC Baseball Screen 2");
  if (gameWindow != nullptr) setWindowIcon(gameWindow->windowIcon());
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  layout->addWidget(tabs_);

  auto* game = new QWidget;
  auto* grid = new QGridLayout(game);
  score_ = new DualTextGridModel(this);
  grid->addWidget(MakeGrid(score_), 0, 0, 1, 2);
  inningLabel_ = new QLabel(game);
  grid->addWidget(inningLabel_, 1, 0, 1, 2);
  for (int side = 1; side <= 2; ++side) {
    const int column = side - 1;
    lineupLabel_[side] = new QLabel(game);
    lineup_[side] = new DualTextGridModel(this);
    bench_[side] = new DualTextGridModel(this);
    bullpen_[side] = new DualTextGridModel(this);
    panel_[side] = new DualTextGridModel(this);
    panelCaption_[side] = new QLabel(game);
    ratingLabel_[side] = new QLabel(game);
    // The team's mark beside its name: a circle with the abbreviation in it, and the
    // batter's or pitcher's photo beside his panel (hidden when he has none).
    auto* heading = new QHBoxLayout;
    teamCircle_[side] = new QLabel(game);
    teamCircle_[side]->setFixedSize(34, 34);
    teamCircle_[side]->setAlignment(Qt::AlignCenter);
    heading->addWidget(teamCircle_[side]);
    heading->addWidget(lineupLabel_[side], 1);
    grid->addLayout(heading, 2, column);
    playerImage_[side] = new QLabel(game);
    playerImage_[side]->setFixedSize(60, 90);
    playerImage_[side]->setScaledContents(true);
    playerImage_[side]->hide();
    QTableView* lineupView = MakeGrid(lineup_[side]);
    new GridMouse(lineupView, [this, side](int row, Qt::MouseButton b, bool) {
      if (b == Qt::LeftButton) LineupClicked(side, row);
    });
    grid->addWidget(lineupView, 3, column);
    QTableView* benchView = MakeGrid(bench_[side]);
    benchView->setToolTip("Double-click to view, right-click to pinch hit");
    new GridMouse(benchView, [this, side](int row, Qt::MouseButton b, bool dbl) { BenchPressed(side, row, b, dbl); });
    grid->addWidget(benchView, 4, column);
    QTableView* bullpenView = MakeGrid(bullpen_[side]);
    bullpenView->setToolTip("Double-click to view, right-click to pitch");
    new GridMouse(bullpenView,
                  [this, side](int row, Qt::MouseButton b, bool dbl) { BullpenPressed(side, row, b, dbl); });
    grid->addWidget(bullpenView, 5, column);
    auto* caption = new QHBoxLayout;
    caption->addWidget(playerImage_[side]);
    caption->addWidget(panelCaption_[side], 1);
    grid->addLayout(caption, 6, column);
    grid->addWidget(MakeGrid(panel_[side]), 7, column);
    grid->addWidget(ratingLabel_[side], 8, column);
  }
  tabs_->addTab(game, kTabCaptions[0]);
  reportModel_ = new DualTextGridModel(this);
  reportModel_->background_ = 255 + 224 * 256 + 192 * 65536;
  for (int tab = 1; tab < 6; ++tab) {
    report_[tab] = MakeGrid(reportModel_);
    tabs_->addTab(report_[tab], kTabCaptions[tab]);
  }
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { Refresh(); });
  resize(1000, 800);
}

QTableView* ZTDualMonitor::MakeGrid(DualTextGridModel* model) {
  auto* view = new QTableView(this);
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setFont(QFont("Courier New"));
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return view;
}

void ZTDualMonitor::Refresh() {
  const int tab = tabs_->currentIndex();
  if (tab <= 0) {
    FillGameTab();
  } else {
    FillReportTab(tab);
  }
}

void ZTDualMonitor::FillGameTab() {
  const DualGameView view = DualGamescreen(p_);
  if (!view.built) return;
  score_->Set(view.score.grid);
  inningLabel_->setText(Text(view.score.inningOutCount));
  for (int side = 1; side <= 2; ++side) {
    const DualSideView& s = view.side[static_cast<std::size_t>(side)];
    lineupLabel_[side]->setText(Text(s.lineupCaption));
    lineupLabel_[side]->setStyleSheet(QString("color: %1; background-color: %2; border: 2px solid %3; padding: 2px;")
                                          .arg(Css(s.foreColor), Css(s.backColor), Css(s.borderColor)));
    teamCircle_[side]->setText(Text(s.abbreviation));
    teamCircle_[side]->setStyleSheet(QString("color: %1; background-color: %2; border: 2px solid %1; border-radius: 17px;")
                                         .arg(Css(s.foreColor), Css(s.backColor)));
    lineup_[side]->Set(s.lineup);
    bench_[side]->Set(s.bench);
    bullpen_[side]->Set(s.bullpen);
    const DualPlayerPanel& panel = view.panel[static_cast<std::size_t>(side)];
    panelCaption_[side]->setText(Text(panel.caption));
    panelCaption_[side]->setToolTip(Text(panel.tip));
    ratingLabel_[side]->setText(Text(panel.ratingLine));
    // A photo that cannot be read leaves the image hidden, as does a player without one.
    QPixmap photo;
    if (!panel.photoFile.empty() && photo.load(QString::fromStdString(panel.photoFile))) {
      playerImage_[side]->setPixmap(photo);
      playerImage_[side]->show();
    } else {
      playerImage_[side]->clear();
      playerImage_[side]->hide();
    }
    panel_[side]->Set(panel.grid);
  }
}

void ZTDualMonitor::FillReportTab(int tab) {
  DualReportGrid rows;
  LeaderTables& leaders = OpeningPageLeaderTables(p_);
  switch (tab) {
    case 1:
      rows = DualBox(p_);
      break;
    case 2:
      rows = DualScoresheet(p_, reportRows_);
      break;
    case 3:
      rows = DualStandings(p_, reportRows_);
      break;
    case 4:
      rows = DualBattingLeaders(p_, leaders, reportRows_);
      break;
    default:
      rows = DualPitchingLeaders(p_, leaders, reportRows_);
      break;
  }
  reportRows_ = rows.rowCount;
  TextGrid grid;
  grid.fixedRows = 0;
  grid.Reset(static_cast<int>(rows.rows.size()), 1);
  grid.columnWidths[0] = 12000;
  for (std::size_t i = 0; i < rows.rows.size(); ++i) grid.cells[i][0] = rows.rows[i];
  reportModel_->Set(std::move(grid));
  report_[tab]->setColumnWidth(0, report_[tab]->width());
}

QStringList ZTDualMonitor::ReportRows() const {
  QStringList out;
  for (const auto& row : reportModel_->Grid().cells) out << Text(row.empty() ? std::string() : row[0]);
  return out;
}

QString ZTDualMonitor::InningOutCount() const { return inningLabel_->text(); }

void ZTDualMonitor::LineupClicked(int side, int row) {
  if (screenLocked && screenLocked()) {
    p_.Prompt().Beep();
    return;
  }
  const int player = DualGridPlayer(p_, DualGrid::Lineup, side, row, lineup_[side]->Grid());
  if (player == 0) {
    p_.Prompt().Beep();
    return;
  }
  if (openCard) openCard(side, player, row == 10);
  if (redrawGame) redrawGame();
}

void ZTDualMonitor::BenchPressed(int side, int row, Qt::MouseButton button, bool doubleClick) {
  const bool locked = screenLocked && screenLocked();
  if (doubleClick && button == Qt::LeftButton) {
    const int player = locked ? 0 : DualGridPlayer(p_, DualGrid::Bench, side, row, bench_[side]->Grid());
    if (player == 0) return p_.Prompt().Beep();
    if (openCard) openCard(side, player, false);
    if (redrawGame) redrawGame();
    return;
  }
  if (button == Qt::LeftButton) return;
  if (DualPinchHitter(p_, side, row, bench_[side]->Grid(), locked) && redrawGame) redrawGame();
}

void ZTDualMonitor::BullpenPressed(int side, int row, Qt::MouseButton button, bool doubleClick) {
  const bool locked = screenLocked && screenLocked();
  if (doubleClick && button == Qt::LeftButton) {
    const int player = locked ? 0 : DualGridPlayer(p_, DualGrid::Bullpen, side, row, bullpen_[side]->Grid());
    if (player == 0) return p_.Prompt().Beep();
    if (openCard) openCard(side, player, true);
    if (redrawGame) redrawGame();
    return;
  }
  if (button == Qt::LeftButton) return;
  if (DualReliefPitcher(p_, side, row, bullpen_[side]->Grid(), locked) && redrawGame) redrawGame();
}

void PlaceDualMonitor(QWidget* window, const QWidget* gameWindow) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  const QScreen* own = gameWindow != nullptr ? gameWindow->screen() : QGuiApplication::primaryScreen();
  for (const QScreen* s : screens) {
    if (s != own) {
      window->move(s->availableGeometry().topLeft());
      return;
    }
  }
  if (gameWindow != nullptr) window->move(gameWindow->frameGeometry().right() + 1, 0);
}

}  // namespace bb
