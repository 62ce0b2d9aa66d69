#include "game/dual/dual_monitor_window.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QPainter>
#include <QTabBar>
#include <QGuiApplication>
#include <QHeaderView>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "game/dual/dual_game_tab.h"
#include "game/dual/dual_grid_commands.h"
#include "game/dual/dual_layout.h"
#include "game/dual/dual_report_tabs.h"
#include "game/text/league_report_texts.h"
#include "engine/session/game_state.h"
#include "platform/widgets/background_picture_qt.h"
#include "platform/desktop/colour_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "roster/player_card_window.h"

namespace bb {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

}  // namespace

namespace {

constexpr const char* kTabCaptions[6] = {
    "Game", "Box", "Scoresheet", "Standings", "Batting Leaders", "Pitching Leaders"};

// A grid that only shows: no scrolling, no selection, no frame.
void DisplayOnly(QTableView* view) {
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setFocusPolicy(Qt::NoFocus);
  view->setFrameShape(QFrame::NoFrame);
}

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

void DualShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(border_, 2));
  painter.setBrush(fill_);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (kind_ == Kind::Rectangle) {
    painter.drawRect(box);
    return;
  }
  // A circle keeps round in a box of any proportions: the box's shorter side across.
  const double d = std::min(box.width(), box.height());
  painter.drawEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
}

ZTDualMonitor::ZTDualMonitor(Program& p, QWidget* gameWindow) : QWidget(gameWindow, Qt::Window), p_(p) {
  setWindowTitle("Varnix! PC Baseball Screen 2");
  openCard = [this](const PlayerCardRequest& card) { ShowPlayerCardWindow(p_, this, card); };
  if (gameWindow != nullptr) setWindowIcon(gameWindow->windowIcon());
  // The shared texture behind the window; a picture that cannot be read is ignored.
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabWidget(this);
  // The tab strip runs along the bottom: the report grid is laid over the tab area
  // from 20 twips below its top edge.
  tabs_->setTabPosition(QTabWidget::South);
  layout->addWidget(tabs_);
  // The wide image at the top left stays hidden, as wide as the tabs.
  dualImage_ = new QLabel(this);
  dualImage_->hide();

  // The game tab's controls stand where ApplyLayout puts them.
  gamePage_ = new QWidget;
  scorePicture_ = new QWidget(gamePage_);
  score_ = new DualTextGridModel(this);
  scoreView_ = MakeGrid(score_, scorePicture_);
  DisplayOnly(scoreView_);
  inningLabel_ = new QLabel(scorePicture_);
  for (int side = 1; side <= 2; ++side) {
    lineup_[side] = new DualTextGridModel(this);
    bench_[side] = new DualTextGridModel(this);
    bullpen_[side] = new DualTextGridModel(this);
    panel_[side] = new DualTextGridModel(this);
    // The team's name in its shape; its abbreviation on its circle.
    teamShape_[side] = new DualShape(DualShape::Kind::Rectangle, gamePage_);
    lineupLabel_[side] = new QLabel(gamePage_);
    lineupLabel_[side]->setAlignment(Qt::AlignCenter);
    teamCircle_[side] = new DualShape(DualShape::Kind::Circle, gamePage_);
    teamAbbrev_[side] = new QLabel(gamePage_);
    teamAbbrev_[side]->setAlignment(Qt::AlignCenter);
    lineupView_[side] = MakeGrid(lineup_[side], gamePage_);
    lineupView_[side]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lineupView_[side]->setFrameShape(QFrame::NoFrame);
    new GridMouse(lineupView_[side], [this, side](int row, Qt::MouseButton b, bool) {
      if (b == Qt::LeftButton) LineupClicked(side, row);
    });
    benchView_[side] = MakeGrid(bench_[side], gamePage_);
    benchView_[side]->setToolTip("Double-click to view, right-click to pinch hit");
    new GridMouse(benchView_[side],
                  [this, side](int row, Qt::MouseButton b, bool dbl) { BenchPressed(side, row, b, dbl); });
    bullpenView_[side] = MakeGrid(bullpen_[side], gamePage_);
    bullpenView_[side]->setToolTip("Double-click to view, right-click to pitch");
    new GridMouse(bullpenView_[side],
                  [this, side](int row, Qt::MouseButton b, bool dbl) { BullpenPressed(side, row, b, dbl); });
    // The batter's or pitcher's panel: its shape, caption, grid and rating line in
    // one picture box, the photo beside it (hidden when he has none).
    picture_[side] = new QWidget(gamePage_);
    frameShape_[side] = new DualShape(DualShape::Kind::Rectangle, picture_[side]);
    panelCaption_[side] = new QLabel(picture_[side]);
    panelView_[side] = MakeGrid(panel_[side], picture_[side]);
    DisplayOnly(panelView_[side]);
    ratingLabel_[side] = new QLabel(picture_[side]);
    playerImage_[side] = new QLabel(gamePage_);
    playerImage_[side]->setScaledContents(true);
    playerImage_[side]->hide();
  }
  // An empty image of the game tab: no picture is ever put in it.
  image1_ = new QLabel(gamePage_);
  image1_->hide();
  tabs_->addTab(gamePage_, kTabCaptions[0]);
  reportModel_ = new DualTextGridModel(this);
  reportModel_->SetDefaultColours(-1, 255 + 224 * 256 + 192 * 65536);
  for (int tab = 1; tab < 6; ++tab) {
    auto* page = new QWidget;
    report_[tab] = MakeGrid(reportModel_, page);
    // The grid's empty rows below the report in the report's colour.
    QPalette pal = report_[tab]->palette();
    pal.setColor(QPalette::Base, QColor(255, 224, 192));
    report_[tab]->setPalette(pal);
    tabs_->addTab(page, kTabCaptions[tab]);
  }
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    Refresh();
    ApplyLayout();
  });
  resize(1000, 800);
  layout->activate();
  dualImage_->setGeometry(0, 0, tabs_->width(), dualImage_->height());
}

QTableView* ZTDualMonitor::MakeGrid(DualTextGridModel* model, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->horizontalHeader()->setMinimumSectionSize(0);
  view->verticalHeader()->setMinimumSectionSize(1);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->setFont(QFont("Courier New"));
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The columns share the grid's width; only a list longer than its grid scrolls.
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return view;
}

namespace {

QRect Pixels(const TwipRect& r) {
  return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height)};
}

// A label's text colour, and its back colour when it has one (else it lets what
// lies under it show).
void Paint(QLabel* label, const QColor& fore, std::optional<QColor> back) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, fore);
  if (back) pal.setColor(QPalette::Window, *back);
  label->setPalette(pal);
  label->setAutoFillBackground(back.has_value());
}

void SetPoints(QWidget* w, double points) {
  QFont font = w->font();
  font.setPointSizeF(std::max(4.0, points));
  w->setFont(font);
}

// A view's columns as shares of the grid's designed width laid over its present
// width, and its rows at the heights given (the last height for any further row).
void FitGrid(QTableView* view, const TextGrid& grid, int designWidth, int width, const std::vector<int>& rows) {
  TextGrid widths = grid;
  widths.ScaleWidths(designWidth, width);
  for (int c = 0; c < widths.Columns(); ++c)
    view->horizontalHeader()->resizeSection(c, TwipsToPixels(widths.columnWidths[static_cast<std::size_t>(c)]));
  if (rows.empty()) return;
  for (int r = 0; r < grid.Rows(); ++r) {
    const std::size_t i = std::min(static_cast<std::size_t>(r), rows.size() - 1);
    view->verticalHeader()->resizeSection(r, std::max(1, TwipsToPixels(rows[i])));
  }
}

}  // namespace

void ZTDualMonitor::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  ApplyLayout();
}

void ZTDualMonitor::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  ApplyLayout();
}

void ZTDualMonitor::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Each time the window becomes active the report grid has its thousand rows again
  // and one column as wide as itself, until a report narrows the column.
  if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  reportRows_ = kDualGridRows;
  for (int tab = 1; tab < 6; ++tab) report_[tab]->setColumnWidth(0, report_[tab]->width());
}

void ZTDualMonitor::ApplyLayout() {
  dualImage_->setGeometry(0, 0, tabs_->width(), dualImage_->height());
  const QSize page = gamePage_->size();
  const DualGameLayout at = DualGameTabLayout(PixelsToTwips(page.width()), PixelsToTwips(page.height()),
                                              p_.game != nullptr ? p_.game->FieldingSide : 0);
  scorePicture_->setGeometry(Pixels(at.scorePicture));
  scoreView_->setGeometry(Pixels(at.scoreGrid));
  inningLabel_->setGeometry(Pixels(at.inningLabel));
  SetPoints(scoreView_, at.scorePoints);
  FitGrid(scoreView_, score_->Grid(), kDualScoreGridWidth, at.scoreGrid.width,
          DualEvenRowHeights(at.scoreGrid.height, 3));
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    teamShape_[side]->setGeometry(Pixels(at.teamShape[s]));
    lineupLabel_[side]->setGeometry(Pixels(at.lineupLabel[s]));
    teamCircle_[side]->setGeometry(Pixels(at.teamCircle[s]));
    teamAbbrev_[side]->setGeometry(Pixels(at.teamAbbrev[s]));
    lineupView_[side]->setGeometry(Pixels(at.lineup[s]));
    benchView_[side]->setGeometry(Pixels(at.bench[s]));
    bullpenView_[side]->setGeometry(Pixels(at.bullpen[s]));
    playerImage_[side]->setGeometry(Pixels(at.playerImage[s]));
    const DualPanelLayout& panel = at.panel[s];
    picture_[side]->setGeometry(Pixels(panel.picture));
    frameShape_[side]->setGeometry(Pixels(panel.frameShape));
    panelCaption_[side]->setGeometry(Pixels(panel.frame));
    panelView_[side]->setGeometry(Pixels(panel.grid));
    ratingLabel_[side]->setGeometry(Pixels(panel.rating));
    for (QTableView* view : {lineupView_[side], benchView_[side], bullpenView_[side], panelView_[side]})
      SetPoints(view, at.gridPoints);
    const int listRow = DualListRowHeight(at.lineup[s].height);
    FitGrid(lineupView_[side], lineup_[side]->Grid(), kDualSideGridWidth, at.lineup[s].width,
            DualLineupRowHeights(at.lineup[s].height));
    FitGrid(benchView_[side], bench_[side]->Grid(), kDualSideGridWidth, at.bench[s].width, {listRow});
    FitGrid(bullpenView_[side], bullpen_[side]->Grid(), kDualSideGridWidth, at.bullpen[s].width, {listRow});
    FitGrid(panelView_[side], panel_[side]->Grid(), kDualSideGridWidth, panel.grid.width,
            DualEvenRowHeights(panel.grid.height, 4));
  }
  // The report grid over the tab area, above the tab strip, with one wide column.
  const QTabBar* strip = tabs_->tabBar();
  const TwipRect grid = DualDisplayGridRect(PixelsToTwips(tabs_->width()), PixelsToTwips(tabs_->height()),
                                            PixelsToTwips(strip->height()));
  for (int tab = 1; tab < 6; ++tab) {
    QWidget* page = report_[tab]->parentWidget();
    report_[tab]->setGeometry(Pixels(grid).translated(-page->mapTo(tabs_, QPoint(0, 0))));
    report_[tab]->setColumnWidth(0, TwipsToPixels(DualDisplayColumnWidth(grid.width)));
  }
}

void ZTDualMonitor::Refresh() {
  const int tab = tabs_->currentIndex();
  if (tab <= 0) {
    FillGameTab();
  } else {
    FillReportTab(tab);
  }
  ApplyLayout();
}

void ZTDualMonitor::FillGameTab() {
  const DualGameView view = DualGamescreen(p_);
  if (!view.built) return;
  // Every cell of the line score in the scoreboard's colours.
  TextGrid score = view.score.grid;
  score.fixedForeColor = static_cast<std::uint32_t>(view.score.foreColor);
  score.fixedBackColor = static_cast<std::uint32_t>(view.score.backColor);
  score_->SetDefaultColours(view.score.foreColor, view.score.backColor);
  score_->Set(std::move(score));
  inningLabel_->setText(Text(view.score.inningOutCount));
  for (int side = 1; side <= 2; ++side) {
    const DualSideView& s = view.side[static_cast<std::size_t>(side)];
    const QColor fore = ToQColor(s.foreColor), back = ToQColor(s.backColor);
    lineupLabel_[side]->setText(Text(s.lineupCaption));
    Paint(lineupLabel_[side], fore, back);
    teamShape_[side]->SetColors(ToQColor(s.borderColor), back);
    teamCircle_[side]->SetColors(fore, back);
    teamAbbrev_[side]->setText(Text(s.abbreviation));
    Paint(teamAbbrev_[side], fore, std::nullopt);
    lineup_[side]->Set(s.lineup);
    bench_[side]->Set(s.bench);
    bullpen_[side]->Set(s.bullpen);
    const DualPlayerPanel& panel = view.panel[static_cast<std::size_t>(side)];
    // Only the pitcher's panel is shown here, and only in the three-quarter display;
    // otherwise a panel keeps the visibility it has.
    if (panel.makeVisible) picture_[side]->show();
    // The panel in its team's colours: the shape filled, caption and rating line on it.
    frameShape_[side]->SetColors(back, back);
    Paint(panelCaption_[side], fore, back);
    Paint(ratingLabel_[side], fore, back);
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
    // The panel grid's heading row in the grey of a fixed row.
    TextGrid grid = panel.grid;
    grid.fixedForeColor = 0;
    grid.fixedBackColor = 0xC0C0C0;
    panel_[side]->Set(std::move(grid));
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
  for (std::size_t i = 0; i < rows.rows.size(); ++i) grid.cells[i][0] = rows.rows[i];
  reportModel_->Set(std::move(grid));
}

QStringList ZTDualMonitor::ReportRows() const {
  QStringList out;
  for (const auto& row : reportModel_->Grid().cells) out << Text(row.empty() ? std::string() : row[0]);
  return out;
}

QString ZTDualMonitor::InningOutCount() const { return inningLabel_->text(); }

void ZTDualMonitor::OpenCard(DualGrid grid, int side, int row, const TextGrid& cells) {
  const PlayerCardRequest card = screenLocked && screenLocked() ? PlayerCardRequest{}
                                                                : DualCardRequest(p_, grid, side, row, cells);
  if (card.player == 0) return p_.Prompt().Beep();
  if (openCard) openCard(card);
  // Only a lineup click lays the game screen out again.
  if (redrawGame) redrawGame(grid == DualGrid::Lineup);
}

void ZTDualMonitor::LineupClicked(int side, int row) { OpenCard(DualGrid::Lineup, side, row, lineup_[side]->Grid()); }

void ZTDualMonitor::BenchPressed(int side, int row, Qt::MouseButton button, bool doubleClick) {
  if (doubleClick && button == Qt::LeftButton) return OpenCard(DualGrid::Bench, side, row, bench_[side]->Grid());
  if (button == Qt::LeftButton) return;
  const bool locked = screenLocked && screenLocked();
  if (DualPinchHitter(p_, side, row, bench_[side]->Grid(), locked) && redrawGame) redrawGame(false);
}

void ZTDualMonitor::BullpenPressed(int side, int row, Qt::MouseButton button, bool doubleClick) {
  if (doubleClick && button == Qt::LeftButton) return OpenCard(DualGrid::Bullpen, side, row, bullpen_[side]->Grid());
  if (button == Qt::LeftButton) return;
  const bool locked = screenLocked && screenLocked();
  if (DualReliefPitcher(p_, side, row, bullpen_[side]->Grid(), locked) && redrawGame) redrawGame(false);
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
  // One twip is less than a pixel: the window's left edge is the game window's width.
  if (gameWindow != nullptr) window->move(gameWindow->frameGeometry().width(), 0);
}

}  // namespace bb
