/*
 * Builds the playoffs dialog in code and connects each control to an engine call that takes the
 * program and the window's own state. After most changes Redisplay asks the engine for a fresh
 * view and refills the controls from it, so what is shown follows the engine and not the last
 * click. The detail frame is a separate panel placed over the bracket, filled by ShowDetailFrame
 * for the selected series. The control arrays are indexed from 1, with slot 0 left empty. The
 * window runs modally, and a flag set by PlayCommand tells the opener whether a game awaits the
 * game screen.
 */
#include "season/playoffs/playoffs_window.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/widgets/scroll_content_qt.h"
#include "platform/desktop/colour_qt.h"
#include "platform/numbers/numbers.h"
#include "game/game_screen_model.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "reports/leaders_by_date/leaders_by_date_window.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_formats.h"
#include "season/playoffs/playoff_format_window.h"
#include "platform/numbers/index_cast.h"
#include "platform/widgets/window_exit_qt.h"
#include "platform/text/record_text_qt.h"

namespace bb {

namespace {


QString Text(const std::string& s) { return RecordTextQt(s); }

// Signals are held back while the list is emptied and refilled, so the passing index changes reach
// no listener. A shown value of -1 leaves the list with nothing selected.
void FillList(QComboBox* list, const std::vector<std::string>& items, int shown) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& item : items) list->addItem(Text(item));
  list->setCurrentIndex(shown);
}

// The position is taken relative to `in`, not to the widget's direct parent, so labels nested in
// different boxes can be compared. The result is in twips because PlaceDetailFrame works in them.
TwipRect Twips(const QWidget* w, const QWidget* in) {
  const QPoint at = w->mapTo(in, QPoint(0, 0));
  return {PixelsToTwips(at.x()), PixelsToTwips(at.y()), PixelsToTwips(w->width()), PixelsToTwips(w->height())};
}

// The round a series' column belongs to and the rows it spans in the bracket grid.
struct SeriesCell {
  int column, row, rows;
};
// Each round's cell spans the rows of the two series beside it in the round before. Series 11
// gives column 1, row (11 - 9) * 2 = 4, two rows high, which puts it next to series 5 and 6 in
// rows 4 and 5. Series 14 starts at row 4 and spans four rows; the last series spans all eight.
SeriesCell CellOf(int s) {
  if (s <= 8) return {0, s - 1, 1};
  if (s <= 12) return {1, (s - 9) * 2, 2};
  if (s <= 14) return {2, (s - 13) * 4, 4};
  return {3, 0, 8};
}

}  // namespace

PlayoffsWindow::PlayoffsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setWindowTitle("Varnix! PC Baseball Playoffs");
  setObjectName("ZTPLAYOFFS");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  // The bracket scrolls where the screen is smaller than it.
  auto* layout = new QHBoxLayout(ScrollingContent(*this, "PlayoffsScroll"));
  layout->addWidget(BuildSeedings());
  layout->addWidget(BuildBracket(), 1);
  // The detail frame is built outside the layout, which lets it float over the bracket and be
  // moved freely.
  BuildDetailFrame();
  resize(1180, 720);
}

QWidget* PlayoffsWindow::BuildSeedings() {
  auto* side = new QWidget(this);
  auto* column = new QVBoxLayout(side);
  bracketList_ = new QComboBox(side);
  bracketList_->setObjectName("BracketList");
  // The activated signal comes from a user's choice only, so the refill done by Redisplay does not
  // call this handler again.
  connect(bracketList_, &QComboBox::activated, this, [this](int entry) {
    ChooseBracket(p_, entry);
    Redisplay();
  });
  column->addWidget(bracketList_);
  for (int half = 0; half <= 1; ++half) {
    auto* frame = new QGroupBox("Seedings", side);
    auto* grid = new QGridLayout(frame);
    for (int k = 1; k <= 8; ++k) {
      // The two groups both label their rows 1 to 8, but the places run on: row 3 of the second
      // group is place 1 * 8 + 3 = 11.
      const int place = half * 8 + k;
      auto* list = new QComboBox(frame);
      list->setObjectName(QString("TEAMList%1").arg(place));
      list->setMinimumContentsLength(14);
      connect(list, &QComboBox::activated, this, [this, place](int entry) {
        // A refused seed is handled without a full redisplay: only this list is emptied, so it
        // does not go on showing a team the engine did not take.
        if (!ChooseSeed(p_, state_, place, entry)) {
          const QSignalBlocker quiet(seedLists_[U(place)]);
          seedLists_[U(place)]->setCurrentIndex(-1);
          return;
        }
        Redisplay();
      });
      seedLists_[U(place)] = list;
      grid->addWidget(new QLabel(QString::number(k), frame), k - 1, 0);
      grid->addWidget(list, k - 1, 1);
    }
    column->addWidget(frame);
  }
  auto button = [this, side](const char* name, const char* caption, void (PlayoffsWindow::*slot)()) {
    auto* b = new QPushButton(caption, side);
    b->setObjectName(name);
    // Without this, a push button in a dialog can be pressed by the Enter key while the focus is
    // elsewhere. The buttons of the bracket are set the same way.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  pairingsButton_ = button("SetPairingsCommand", "Set Pairings", &PlayoffsWindow::SetPairingsCommand);
  column->addWidget(pairingsButton_);
  column->addWidget(button("ClearSeedingsCommand", "Clear Seedings", &PlayoffsWindow::ClearSeedingsCommand));
  column->addWidget(button("ClearPlayoffsCommand", "Clear Playoffs", &PlayoffsWindow::ClearPlayoffsCommand));
  column->addWidget(button("SeriesFormatsCommand", "Series Formats", &PlayoffsWindow::SeriesFormatsCommand));
  leadersButton_ = button("PlayoffLeadersCommand", "Playoff Leaders", &PlayoffsWindow::PlayoffLeadersCommand);
  column->addWidget(leadersButton_);
  QPushButton* exit = button("ExitCommand", "E&xit", &PlayoffsWindow::ExitCommand);
  column->addWidget(exit);
  // Escape and the close box leave as Exit does (the playoffs saved, the game menus back).
  ExitsBy(*this, *exit);
  column->addStretch(1);
  return side;
}

// Row 0 of the grid holds the four length lists, one above each round's column, and the series
// boxes start at row 1. The grid takes the spare height and the options sit in a row below it.
QWidget* PlayoffsWindow::BuildBracket() {
  auto* area = new QWidget(this);
  auto* column = new QVBoxLayout(area);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(18);
  for (int round = 1; round <= 4; ++round) {
    auto* list = new QComboBox(area);
    list->setObjectName(QString("RoundList%1").arg(round));
    connect(list, &QComboBox::activated, this, [this, round](int entry) {
      ChooseRoundLength(p_, state_, round, entry);
      Redisplay();
    });
    roundLists_[U(round)] = list;
    grid->addWidget(list, 0, round - 1);
  }
  for (int s = 1; s <= kPlayoffSeriesCount; ++s) {
    auto* box = new QFrame(area);
    box->setFrameShape(QFrame::StyledPanel);
    auto* cell = new QGridLayout(box);
    cell->setContentsMargins(4, 4, 4, 4);
    cell->setSpacing(2);
    auto label = [box](const QString& name) {
      auto* l = new QLabel(box);
      l->setObjectName(name);
      // A label paints its own background only with this set; the team colours that ShowSeries
      // puts in the palette would not show otherwise.
      l->setAutoFillBackground(true);
      l->setMinimumWidth(150);
      l->setFrameShape(QFrame::Box);
      return l;
    };
    visitorLabels_[U(s)] = label(QString("VisitorLabel%1").arg(s));
    homeLabels_[U(s)] = label(QString("HomeLabel%1").arg(s));
    auto button = [box](const QString& name, const char* caption) {
      auto* b = new QPushButton(caption, box);
      b->setObjectName(name);
      b->setAutoDefault(false);
      return b;
    };
    detailButtons_[U(s)] = button(QString("BoxCommand%1").arg(s), "Detail");
    playButtons_[U(s)] = button(QString("GameCommand%1").arg(s), "Play");
    autoButtons_[U(s)] = button(QString("AutoPlayCommand%1").arg(s), "Auto");
    // The series number is captured by value, so each button keeps its own series after the loop
    // has moved on.
    connect(detailButtons_[U(s)], &QPushButton::clicked, this, [this, s] { DetailCommand(s); });
    connect(autoButtons_[U(s)], &QPushButton::clicked, this, [this, s] { AutoCommand(s); });
    connect(playButtons_[U(s)], &QPushButton::clicked, this, [this, s] { PlayCommand(s); });
    cell->addWidget(visitorLabels_[U(s)], 0, 0, 1, 3);
    cell->addWidget(homeLabels_[U(s)], 1, 0, 1, 3);
    cell->addWidget(detailButtons_[U(s)], 2, 0);
    cell->addWidget(playButtons_[U(s)], 2, 1);
    cell->addWidget(autoButtons_[U(s)], 2, 2);
    const SeriesCell at = CellOf(s);
    // The 1 skips the row of length lists. Series 12 has row 6 in CellOf, so its box starts at
    // grid row 7 and covers rows 7 and 8, centred vertically between the two boxes to its left.
    grid->addWidget(box, 1 + at.row, at.column, at.rows, 1, Qt::AlignVCenter);
  }
  column->addLayout(grid, 1);
  auto* options = new QHBoxLayout;
  reseedCheck_ = new QCheckBox("Re-Seed Between Rounds", area);
  reseedCheck_->setObjectName("ReSeedCheck");
  connect(reseedCheck_, &QCheckBox::clicked, this, [this](bool on) {
    ChooseReseed(p_, on);
    Redisplay();
  });
  // This box has no handler of its own; ExitCommand reads it and passes the choice to the engine
  // on leaving.
  updateRecordsCheck_ = new QCheckBox("Update League Records With Playoff Results", area);
  updateRecordsCheck_->setObjectName("UpdateRecordsCheck");
  swapButton_ = new QPushButton("Swap Home Field Advantage", area);
  swapButton_->setObjectName("SwapHomeCommand");
  swapButton_->setAutoDefault(false);
  connect(swapButton_, &QPushButton::clicked, this, &PlayoffsWindow::SwapHomeCommand);
  options->addWidget(reseedCheck_);
  options->addWidget(updateRecordsCheck_);
  options->addStretch(1);
  options->addWidget(swapButton_);
  column->addLayout(options);
  return area;
}

// Creates date rows for the most games a series can have. They are made once and then shown or
// hidden by ShowDetailFrame, so a change of series length needs no new controls.
void PlayoffsWindow::BuildDetailFrame() {
  detailFrame_ = new QFrame(this);
  detailFrame_->setObjectName("DetailFrame");
  detailFrame_->setFrameShape(QFrame::Panel);
  detailFrame_->setFrameShadow(QFrame::Raised);
  detailFrame_->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(detailFrame_);
  auto* top = new QHBoxLayout;
  detailCaption_ = new QLabel(detailFrame_);
  detailCaption_->setObjectName("DetailCaption");
  QFont bold = detailCaption_->font();
  bold.setBold(true);
  detailCaption_->setFont(bold);
  auto* close = new QPushButton("X", detailFrame_);
  close->setObjectName("DetailCloseLabel");
  close->setFlat(true);
  close->setFixedWidth(24);
  // The engine is told of the closing as well as the frame being hidden, since the shared state
  // also records whether the detail is shown.
  connect(close, &QPushButton::clicked, this, [this] {
    CloseDetailFrame(p_, state_);
    detailFrame_->hide();
  });
  top->addWidget(detailCaption_, 1);
  top->addWidget(close);
  layout->addLayout(top);
  boxList_ = new QListWidget(detailFrame_);
  boxList_->setObjectName("PlayoffBoxList");
  boxList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  boxList_->setMinimumHeight(110);
  // The line number handed on counts from 0, in the order the games were put in the list.
  connect(boxList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { BoxListDoubleClicked(boxList_->row(item)); });
  layout->addWidget(boxList_);
  auto* rows = new QGridLayout;
  rows->setVerticalSpacing(2);
  for (int g = 1; g <= kPlayoffGamesPerSeries; ++g) {
    gameLabels_[U(g)] = new QLabel(QString("Game %1").arg(g), detailFrame_);
    monthLists_[U(g)] = new QComboBox(detailFrame_);
    monthLists_[U(g)]->setObjectName(QString("MonthList%1").arg(g));
    dayLists_[U(g)] = new QComboBox(detailFrame_);
    dayLists_[U(g)]->setObjectName(QString("DayList%1").arg(g));
    dayNightLists_[U(g)] = new QComboBox(detailFrame_);
    dayNightLists_[U(g)]->setObjectName(QString("DayNightList%1").arg(g));
    // List entries count from 0 while the engine takes months and days from 1, so entry 9 is sent
    // as month 10. The all-series box is created further down, which is fine because the handler
    // reads it only when the user makes a choice.
    connect(monthLists_[U(g)], &QComboBox::activated, this,
            [this, g](int entry) { ChooseDetailMonth(p_, state_, g, entry + 1, allSeriesCheck_->isChecked()); });
    connect(dayLists_[U(g)], &QComboBox::activated, this,
            [this, g](int entry) { ChooseDetailDay(p_, state_, g, entry + 1, allSeriesCheck_->isChecked()); });
    // Entry 1 is sent as true and entry 0 as false. Unlike the month and day, this choice is
    // passed on without the all-series setting.
    connect(dayNightLists_[U(g)], &QComboBox::activated, this,
            [this, g](int entry) { ChooseDetailDayNight(p_, state_, g, entry == 1); });
    rows->addWidget(gameLabels_[U(g)], g - 1, 0);
    rows->addWidget(monthLists_[U(g)], g - 1, 1);
    rows->addWidget(dayLists_[U(g)], g - 1, 2);
    rows->addWidget(dayNightLists_[U(g)], g - 1, 3);
  }
  layout->addLayout(rows);
  allSeriesCheck_ = new QCheckBox("Changes apply to all series' this round.", detailFrame_);
  allSeriesCheck_->setObjectName("AllSeriesCheck");
  layout->addWidget(allSeriesCheck_);
  detailFrame_->hide();
}

// The contents are filled before the base class handles the event, and again each time the window
// is shown.
void PlayoffsWindow::showEvent(QShowEvent* e) {
  Activate();
  QDialog::showEvent(e);
}

void PlayoffsWindow::Activate() {
  ActivatePlayoffsWindow(p_, state_);
  Redisplay();
}

// The filling mark is up from before the view is computed until the last control is set, so code
// that consults the state can tell a refill from a user's action. The view is kept in a member
// because ShowSeries reads it and callers can inspect it.
void PlayoffsWindow::Redisplay() {
  state_.filling = true;
  view_ = DisplayGames(p_, state_);
  FillList(bracketList_, view_.bracketItems, view_.bracket - 1);
  for (int place = 1; place <= 16; ++place) {
    // The sixteen lists offer the same teams and differ only in their selection. Enabling is set
    // here for the lists and below for the pairings button from the same value, so they switch
    // together.
    FillList(seedLists_[U(place)], view_.seedItems, view_.seedSelection[U(place)]);
    seedLists_[U(place)]->setEnabled(view_.seedingEnabled);
  }
  pairingsButton_->setEnabled(view_.seedingEnabled);
  for (int round = 1; round <= 4; ++round) FillList(roundLists_[U(round)], view_.roundItems, view_.roundSelection[U(round)]);
  for (int s = 1; s <= kPlayoffSeriesCount; ++s) ShowSeries(s);
  swapButton_->setVisible(view_.swapVisible);
  reseedCheck_->setEnabled(view_.reseedEnabled);
  reseedCheck_->setChecked(view_.reseedChecked);
  updateRecordsCheck_->setChecked(view_.updateRecordsChecked);
  leadersButton_->setEnabled(view_.leadersEnabled);
  state_.filling = false;
}

// Must run after view_ has been renewed, since it reads the series from there. The palette is
// copied, changed in two roles and set back, which leaves the label's other colours alone.
void PlayoffsWindow::ShowSeries(int s) {
  const PlayoffSeriesView& v = view_.series[U(s)];
  auto show = [](QLabel* label, const std::string& text, std::int32_t fore, std::int32_t back) {
    label->setText(Text(text));
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, ToQColor(back));
    pal.setColor(QPalette::WindowText, ToQColor(fore));
    label->setPalette(pal);
  };
  show(visitorLabels_[U(s)], v.visitorText, v.visitorFore, v.visitorBack);
  show(homeLabels_[U(s)], v.homeText, v.homeFore, v.homeBack);
  detailButtons_[U(s)]->setEnabled(v.detailEnabled);
  playButtons_[U(s)]->setEnabled(v.playEnabled);
  autoButtons_[U(s)]->setEnabled(v.autoEnabled);
}

// Reads the selected series through the window state, so that must be set before the call, as
// DetailCommand does. The order at the end matters: the frame is sized, then placed, then shown on
// top.
void PlayoffsWindow::ShowDetailFrame() {
  const PlayoffDetailView v = DisplayDetailBox(p_, state_);
  detailCaption_->setText(Text(v.caption));
  boxList_->clear();
  for (const std::string& line : v.games) boxList_->addItem(Text(line));
  for (int g = 1; g <= kPlayoffGamesPerSeries; ++g) {
    // The number of rows in the view decides how many games appear. With five rows, games 1 to 5
    // are shown and filled and the rest are hidden; the rows count from 0, so game 5 reads row 4.
    const bool shown = U(g) <= v.rows.size();
    for (QWidget* w : {static_cast<QWidget*>(gameLabels_[U(g)]), static_cast<QWidget*>(monthLists_[U(g)]),
                       static_cast<QWidget*>(dayLists_[U(g)]), static_cast<QWidget*>(dayNightLists_[U(g)])})
      w->setVisible(shown);
    if (!shown) continue;
    const PlayoffDateRow& row = v.rows[U(g - 1)];
    FillList(monthLists_[U(g)], v.monthItems, row.monthEntry);
    FillList(dayLists_[U(g)], v.dayItems, row.dayEntry);
    FillList(dayNightLists_[U(g)], v.dayNightItems, row.dayNightEntry);
  }
  // The placing below uses the frame's width and height, which are only right once it has shrunk
  // or grown to the visible rows.
  detailFrame_->adjustSize();
  PlaceDetailFrameBySeries();
  detailFrame_->show();
  detailFrame_->raise();
}

// With no valid series selected the frame stays where it was. Otherwise the engine picks the place
// from the two team labels, the frame's size and the window's size, all converted to twips.
void PlayoffsWindow::PlaceDetailFrameBySeries() {
  const int s = state_.SelectedSeries;
  if (s < 1 || s > kPlayoffSeriesCount) return;
  const TwipRect at = PlaceDetailFrame(Twips(visitorLabels_[U(s)], this), Twips(homeLabels_[U(s)], this),
                                       PixelsToTwips(detailFrame_->width()), PixelsToTwips(detailFrame_->height()),
                                       PixelsToTwips(width()), PixelsToTwips(height()));
  // The top is held at 0 or more, so the caption and the close button are not pushed above the
  // window's upper edge.
  detailFrame_->move(TwipsToPixels(at.left), std::max(0, TwipsToPixels(at.top)));
}

void PlayoffsWindow::SetPairingsCommand() {
  SetPairings(p_, p_.calendar->PlayoffNumber);
  Redisplay();
}

void PlayoffsWindow::ClearSeedingsCommand() {
  ClearSeedings(p_);
  Redisplay();
}

void PlayoffsWindow::ClearPlayoffsCommand() {
  // The detail is closed only when the clearing was done; if it was not, an open frame stays. The
  // bracket is redrawn in both cases.
  if (ClearPlayoffs(p_)) {
    state_.detailShown = false;
    detailFrame_->hide();
  }
  Redisplay();
}

void PlayoffsWindow::SeriesFormatsCommand() {
  OpenPlayoffFormatWindow(p_, this);
  // This has to come before the redisplay, because it may read the brackets again and the view
  // must be made from the result.
  AfterPlayoffFormats(p_);
  Redisplay();
}

void PlayoffsWindow::PlayoffLeadersCommand() {
  const PlayoffDateRange range = PlayoffLeadersRange(p_);
  if (!range.any) return;
  // The leaders window takes list positions counted from 0, so October 3 goes over as 9 and 2.
  OpenLeadersByDateWindow(p_, this, {range.firstMonth - 1, range.firstDay - 1, range.lastMonth - 1, range.lastDay - 1, 1, true});
}

void PlayoffsWindow::SwapHomeCommand() {
  SwapHomeFieldAdvantage(p_);
  Redisplay();
}

void PlayoffsWindow::ExitCommand() {
  // When the engine does not allow the exit, the window stays open with only the detail frame put
  // away.
  if (!ExitPlayoffs(p_, state_, updateRecordsCheck_->isChecked())) {
    detailFrame_->hide();
    return;
  }
  // Hiding a dialog that runs under exec() also ends that loop, so control returns to
  // OpenPlayoffsWindow with no game handed over.
  hide();
}

void PlayoffsWindow::DetailCommand(int series) {
  // The frame opens only if the engine accepts the series; otherwise the screen is left as it was.
  if (PlayoffDetailCommand(p_, state_, series)) ShowDetailFrame();
}

void PlayoffsWindow::AutoCommand(int series) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool played = PlayoffAutoPlay(p_, state_, series);
  // The cursor is restored before the result is tested, so the early return cannot leave the wait
  // cursor on.
  QApplication::restoreOverrideCursor();
  if (!played) return;
  // The bracket is redrawn first, then the detail, which now includes the game just played.
  Redisplay();
  ShowDetailFrame();
}

void PlayoffsWindow::PlayCommand(int series) {
  // A game that could not be set up leaves the window open, with the bracket redrawn from the
  // engine's current state.
  if (!PlayoffPlay(p_, state_, series)) {
    Redisplay();
    return;
  }
  // Set only once the game is ready. OpenPlayoffsWindow reads it after the dialog has ended, which
  // makes it the one sign that a game is waiting.
  handedOver_ = true;
  state_.detailShown = false;
  detailFrame_->hide();
  hide();
  done(QDialog::Accepted);
}

void PlayoffsWindow::BoxListDoubleClicked(int line) { ShowPlayoffGameBox(p_, state_, line); }

// Presses that no child control takes for itself arrive here, so a click beside the controls puts
// the detail away.
void PlayoffsWindow::mousePressEvent(QMouseEvent* e) {
  state_.detailShown = false;
  detailFrame_->hide();
  QDialog::mousePressEvent(e);
}

// Leaves the same "N" mark as a refused game set-up, so closing the window does not leave a game
// marked as in progress.
void PlayoffsWindow::closeEvent(QCloseEvent* e) {
  p_.session.GameInProgress = "N";
  QDialog::closeEvent(e);
}

// The window lives on the stack and exec() blocks until it ends, so the flag is read while the
// object still exists.
bool OpenPlayoffsWindow(Program& p, QWidget* parent) {
  PlayoffsWindow window(p, parent);
  window.exec();
  return window.GameHandedOver();
}

}  // namespace bb
