/*
 * Lays out the batting, pitching, fielding and game log pages of the card, fills them from grids
 * worked out elsewhere, and answers clicks on them. Build must run first, because the other
 * methods find its views by name or through the pointers it sets. Activate then loads the check
 * boxes and opponents, and ShowGameLogs reads the chosen opponent from that list. The player last
 * given to ShowGameLogs is remembered, so a later change of check box, opponent or filter rebuilds
 * the same player's logs.
 */
#include "roster/player_card/card_tabs/card_depth_tabs_qt.h"

#include "roster/player_card/game_logs/game_log_neighbour_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "roster/player_card/batting_season_grid.h"
#include "roster/player_card/game_logs/best_games.h"
#include "roster/player_card/game_logs/box_view_composer.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/card_tabs/fielding_tab.h"
#include "roster/player_card/game_logs/game_log_choices.h"
#include "roster/player_card/card_tabs/pitching_extras.h"
#include "roster/player_card/pitching_season_grids.h"
#include "roster/player_card_window_qt.h"

namespace bb {
namespace {

constexpr int kRow = 16;        // pixels per grid row on these tabs
// A pixel is 15 twips at 96 pixels to the inch, so 16 * 15 = 240; a change to the row height must
// be made in both constants.
constexpr int kRowTwips = 240;  // the same in twips
constexpr int kLogWidth = 826;

// Grid texts are in Windows code page 1252 while QString::fromStdString expects UTF-8, so accented
// names would be garbled without the conversion.
QString Shown(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

}  // namespace

// The card is also the QObject parent, so it deletes this object and the reference to it does not
// outlive it.
CardDepthTabs::CardDepthTabs(ZTPLAYER& card, Program& p) : QObject(&card), card_(card), p_(p) {}

// The size set here is only a placeholder of one row; Fit gives the real one once the view has a
// grid to measure.
QTableView* CardDepthTabs::Grid(QWidget* page, const std::string& name, int x, int y) {
  QTableView* view = card_.AddGrid(page, name);
  view->verticalHeader()->setDefaultSectionSize(kRow);
  view->move(x, y);
  view->resize(40, kRow + 2);
  return view;
}

// Works from the view's present columns and rows, so the grid must already be in it. With a
// 1-pixel frame, 20 rows of 16 make 322 pixels and fit under 470; 40 rows make 642, so the view
// stops at 470 and scrolls.
void CardDepthTabs::Fit(const std::string& name, int maxHeight) {
  QTableView* view = card_.views_[name];
  const int width = view->horizontalHeader()->length() + 2 * view->frameWidth();
  int height = 2 * view->frameWidth();
  const int rows = view->model()->rowCount();
  for (int r = 0; r < rows; ++r)
    if (!view->isRowHidden(r)) height += view->rowHeight(r);
  const bool scrolls = height > maxHeight;
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // The scroll bar takes its width from inside the view, so the view is widened by that much to
  // keep the last column uncovered.
  const int bar = scrolls ? view->verticalScrollBar()->sizeHint().width() : 0;
  view->resize(width + bar, std::min(height, maxHeight));
}

void CardDepthTabs::Show(const std::string& name, const TextGrid& grid, int maxHeight) {
  card_.ShowGrid(name, grid);
  Fit(name, maxHeight);
}

// Creates the controls and connects them, so it is meant to run once for a card. Each control gets
// a page or tab as its parent, and the pointers kept here do not own them.
void CardDepthTabs::Build(QWidget* batting, QWidget* pitching, QWidget* fielding, QWidget* gameLogs) {
  // Batting, under the season grid: the splits and situations on the left, the
  // special counts and best games beside them, the smaller grids below.
  Grid(batting, "BATLR(1)", 4, 110);
  Grid(batting, "BATLR(2)", 4, 182);
  Grid(batting, "BATMISCgrid", 4, 254);
  Grid(batting, "BattingPlusGrid", 420, 256)->setToolTip(kPlusRatingTip);
  card_.AddLabel(batting, "HitStreakLabel")->setGeometry(4, 372, 400, 18);
  Grid(batting, "MultiHitGrid", 4, 394);
  Grid(batting, "RispGrid", 250, 394);
  Grid(batting, "SBGrid", 444, 372);
  Grid(batting, "SpecialGrid", 640, 110);
  Grid(batting, "MonthGrid", 640, 362);
  Grid(batting, "BatterHighGameGrid", 808, 110);

  // Pitching, under the season and split grids.
  Grid(pitching, "PitchMiscGrid", 4, 290);
  Grid(pitching, "PitcherHighGameGrid", 440, 290);
  Grid(pitching, "PitcherERAGrid", 635, 290);
  Grid(pitching, "PitchingPlusGrid", 635, 412)->setToolTip(kPlusRatingTip);
  Grid(pitching, "MiscPitchGrid", 830, 110);
  for (const char* games : {"BatterHighGameGrid", "PitcherHighGameGrid"}) {
    QTableView* view = card_.views_[games];
    view->setCursor(Qt::PointingHandCursor);
    // The flag is worked out now and captured by value, so one handler serves both grids after the
    // loop has ended.
    const bool pitchingGrid = std::string(games) == "PitcherHighGameGrid";
    connect(view, &QTableView::clicked, this,
            [this, pitchingGrid](const QModelIndex& at) { BestGameClicked(pitchingGrid, at.row()); });
  }

  // Fielding: the range grid with its "?" and pop-up, the fielding lines, and the
  // steal and special defence grids to their right.
  Grid(fielding, "RangeGrid", 4, 8);
  rangeMark_ = card_.AddLabel(fielding, "FieldingMouseOverLabel");
  rangeMark_->setText("?");
  // Without tracking, a label hears mouse moves only while a button is held down.
  rangeMark_->setMouseTracking(true);
  rangeMark_->installEventFilter(this);
  rangePopup_ = Grid(fielding, "HiddenRangeGrid", 4, 180);
  rangePopup_->hide();
  // A table view receives mouse events for its cells through its viewport, so the filter has to
  // sit there rather than on the view.
  rangeArea_ = rangePopup_->viewport();
  rangeArea_->installEventFilter(this);
  Grid(fielding, "FieldingGrid", 190, 8);
  Grid(fielding, "StealGrid", 760, 8);
  Grid(fielding, "SpecialDefenseGrid", 760, 70);
  // Stays hidden until ShowFielding hands it a label to show.
  card_.AddLabel(fielding, "CatcherInterferenceLabel")->hide();

  // Game logs: the two logs on their own tabs, the choices to the right.
  logTabs_ = new QTabWidget(gameLogs);
  logTabs_->setObjectName("SSTab2");
  logTabs_->setGeometry(4, 4, kLogWidth, 478);
  // Batting is added first and so is tab 0, pitching tab 1.
  for (bool pitchingLog : {false, true}) {
    auto* page = new QWidget(logTabs_);
    logTabs_->addTab(page, pitchingLog ? "Pitching" : "Batting");
    const std::string data = pitchingLog ? "PitchLogGrid" : "BatLogGrid";
    const std::string header = pitchingLog ? "PitchLogHeaderGrid" : "BatLogHeaderGrid";
    QTableView* headerView = Grid(page, header, 2, 2);
    headerView->setCursor(Qt::PointingHandCursor);
    // The header is a separate grid above the log, so it stays in place while the log scrolls; the
    // log starts one row and a 2-pixel frame allowance below it, at y = 20.
    QTableView* dataView = Grid(page, data, 2, 2 + kRow + 2);
    dataView->setCursor(Qt::PointingHandCursor);
    connect(headerView, &QTableView::clicked, this,
            [this, pitchingLog](const QModelIndex& at) { HeaderClicked(pitchingLog, at.column()); });
    connect(dataView, &QTableView::clicked, this,
            [this, pitchingLog](const QModelIndex& at) { LogClicked(pitchingLog, at.row()); });
  }
  // The choices start at 826 + 12 = 838 and take the remaining 160 pixels of a 998-pixel page.
  const int right = kLogWidth + 12;
  const int rightWidth = 998 - right;
  QLabel* hint = card_.AddLabel(gameLogs, "GameLogLabel");
  hint->setText("Click game to view box score.");
  hint->setWordWrap(true);
  hint->setGeometry(right, 28, rightWidth, 36);
  const std::pair<QCheckBox**, const char*> checks[] = {
      {&regular_, "Regular Season"}, {&playoffs_, "Playoffs"}, {&dnp_, "DNP Games"}};
  int y = 72;
  for (const auto& [box, caption] : checks) {
    *box = new QCheckBox(caption, gameLogs);
    (*box)->setFont(QFont("Arial", 9));
    (*box)->setGeometry(right, y, rightWidth, 22);
    y += 24;
  }
  regular_->setObjectName("GameLogRegularCheck");
  playoffs_->setObjectName("GameLogPlayoffCheck");
  dnp_->setObjectName("GameLogDNPCheck");
  // The clicked signal comes from the user and not from setChecked, so loading the boxes in
  // Activate does not write the settings back.
  connect(regular_, &QCheckBox::clicked, this, [this](bool on) { CheckClicked(GameLogCheck::Regular, on); });
  connect(playoffs_, &QCheckBox::clicked, this, [this](bool on) { CheckClicked(GameLogCheck::Playoffs, on); });
  connect(dnp_, &QCheckBox::clicked, this, [this](bool on) { CheckClicked(GameLogCheck::Dnp, on); });
  card_.AddLabel(gameLogs, "GameLogOpponentLabel")->setText("Opponent");
  card_.labels_["GameLogOpponentLabel"]->setGeometry(right, y + 8, rightWidth, 18);
  opponents_ = new QListWidget(gameLogs);
  opponents_->setObjectName("GameLogOpponentList");
  opponents_->setFont(QFont("Arial", 9));
  opponents_->setGeometry(right, y + 28, rightWidth, 470 - y - 28 - 30);
  connect(opponents_, &QListWidget::itemClicked, this, [this] {
    if (!loading_) ShowGameLogs(slot_, rosterIndex_);
  });
  // The minimums the logs apply are typed in the search filter; the log shown is
  // built again with them when it closes.
  filter_ = new QPushButton("Search Filter", gameLogs);
  filter_->setObjectName("GameLogFilterCommand");
  filter_->setAutoDefault(false);
  filter_->setGeometry(right, 470 - 26, rightWidth, 26);
  // A roster index of 0 means no logs have been shown yet, so there is nothing to rebuild.
  connect(filter_, &QPushButton::clicked, this, [this, gameLogs] {
    OpenGameLogFilterWindow(p_, gameLogs);
    if (rosterIndex_ > 0) ShowGameLogs(slot_, rosterIndex_);
  });
}

// Call before ShowGameLogs at a new showing: the request kept here tells it whose logs to look up.
// Refilling the list also drops the earlier choice of opponent.
void CardDepthTabs::Activate(const PlayerCardRequest& request) {
  request_ = request;
  loading_ = true;
  // Only the three check box flags are used from this choice, so the opponent is passed as 0.
  const GameLogChoice c = GameLogChoiceOf(p_, 0);
  regular_->setChecked(c.regular);
  playoffs_->setChecked(c.playoffs);
  dnp_->setChecked(c.dnp);
  opponents_->clear();
  opponentTeams_.clear();
  opponents_->addItem("All Teams");
  // The names and team numbers must be added in step, because a list row is turned back into a
  // team by its position alone.
  for (const GameLogOpponent& o : GameLogOpponents(p_)) {
    opponents_->addItem(Shown(o.name));
    opponentTeams_.push_back(o.team);
  }
  loading_ = false;
}

QCheckBox* CardDepthTabs::Check(GameLogCheck which) const {
  switch (which) {
    case GameLogCheck::Regular: return regular_;
    case GameLogCheck::Playoffs: return playoffs_;
    case GameLogCheck::Dnp: break;
  }
  return dnp_;
}

QWidget* CardDepthTabs::RangePopup() const { return rangePopup_; }

void CardDepthTabs::ShowBatting(const BattingTab& tab) {
  Show("BATLR(1)", tab.splits.BATLR[0]);
  Show("BATLR(2)", tab.splits.BATLR[1]);
  Show("BATMISCgrid", tab.splits.BATMISCgrid);
  Show("BattingPlusGrid", tab.BattingPlusGrid);
  Show("SpecialGrid", tab.detail.SpecialGrid);
  card_.ShowLabel("HitStreakLabel", tab.detail.HitStreakLabel);
  Show("MonthGrid", tab.detail.MonthGrid);
  Show("SBGrid", tab.detail.SBGrid);
  Show("MultiHitGrid", tab.detail.MultiHitGrid);
  Show("RispGrid", tab.detail.RispGrid);
  Show("BatterHighGameGrid", tab.BatterHighGameGrid);
}

void CardDepthTabs::ShowPitching(const PitchingTab& tab) {
  Show("PitchMiscGrid", tab.extras.PitchMiscGrid);
  Show("MiscPitchGrid", tab.extras.MiscPitchGrid);
  Show("PitcherHighGameGrid", tab.extras.PitcherHighGameGrid);
  Show("PitcherERAGrid", tab.extras.PitcherERAGrid);
  Show("PitchingPlusGrid", tab.extras.PitchingPlusGrid);
}

// The first grids' widths depend on the player, so everything to the right of or below them is
// placed only after Show has sized them. Moving these steps ahead of the Show calls would place
// them by the previous player's sizes.
void CardDepthTabs::ShowFielding(int slot, int rosterIndex, int addCurrentSeason) {
  const FieldingTab tab = DisplayFielding(p_, slot, rosterIndex, addCurrentSeason, 2400, 2400, kRowTwips);
  Show("RangeGrid", tab.RangeGrid);
  Show("HiddenRangeGrid", tab.HiddenRangeGrid);
  Show("FieldingGrid", tab.FieldingGrid);
  Show("StealGrid", tab.StealGrid);
  Show("SpecialDefenseGrid", tab.SpecialDefenseGrid);
  QTableView* range = card_.views_["RangeGrid"];
  rangeMark_->setGeometry(range->geometry().right() + 2, range->y(), 14, 18);
  QTableView* lines = card_.views_["FieldingGrid"];
  const int right = lines->geometry().right() + 7;
  card_.views_["StealGrid"]->move(right, lines->y());
  // Reads the steal grid's bottom edge after that grid has been moved, so the order of these two
  // moves matters.
  card_.views_["SpecialDefenseGrid"]->move(right, card_.views_["StealGrid"]->geometry().bottom() + 10);
  QLabel* interference = card_.labels_["CatcherInterferenceLabel"];
  card_.ShowLabel("CatcherInterferenceLabel", tab.CatcherInterferenceLabel);
  interference->setGeometry(lines->x(), lines->geometry().bottom() + 18, 300, 18);
}

void CardDepthTabs::ShowGameLogs(int slot, int rosterIndex) {
  slot_ = slot;
  rosterIndex_ = rosterIndex;
  // Row 0 is "All Teams" and -1 means no row is current; both give opponent 0. Row 3 gives
  // opponentTeams_[2].
  const int listed = opponents_->currentRow();
  const int opponent = listed >= 1 && static_cast<std::size_t>(listed) <= opponentTeams_.size()
                           ? opponentTeams_[static_cast<std::size_t>(listed - 1)]
                           : 0;
  GameLogPlayer who;
  who.slot = slot;
  who.rosterIndex = rosterIndex;
  who.fromLeagueList = request_.cardPlayerRecordNumber > 0 || p_.reports->CardFromLeagueList == 1;
  // A record number in the request takes precedence over the one held in the report state.
  who.cardPlayerRecordNumber =
      request_.cardPlayerRecordNumber > 0 ? request_.cardPlayerRecordNumber : p_.reports->CardPlayerRecordNumber;
  // Override cursors are stacked, so this call and the restore below must stay paired, with no
  // return between them.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const GameLogs logs = DisplayGameLogs(p_, who, GameLogChoiceOf(p_, opponent), p_.reports->GameLogMinimums, headers_);
  QApplication::restoreOverrideCursor();
  // What is left of the 478-pixel tab widget after 30 for its tabs and edges and 20 for the header
  // grid: 428 pixels.
  const int dataHeight = 478 - 30 - (kRow + 4);
  Show("BatLogGrid", logs.BatLogGrid, dataHeight);
  Show("PitchLogGrid", logs.PitchLogGrid, dataHeight);
  // The header cache is passed to every build; when a build reports no filled headers, the header
  // views keep what they show.
  if (logs.headersFilled) {
    Show("BatLogHeaderGrid", logs.BatLogHeaderGrid);
    Show("PitchLogHeaderGrid", logs.PitchLogHeaderGrid);
  }
}

// The setting is stored first because ShowGameLogs reads the check boxes' state back from the
// program, not from the widgets.
void CardDepthTabs::CheckClicked(GameLogCheck which, bool on) {
  if (loading_) return;
  SetGameLogCheck(p_, which, on);
  ShowGameLogs(slot_, rosterIndex_);
}

void CardDepthTabs::HeaderClicked(bool pitching, int column) {
  const std::string name = pitching ? "PitchLogGrid" : "BatLogGrid";
  TextGrid grid = card_.models_[name]->Grid();
  // The sort works on a copy of the shown grid. A true result means the logs are built again and
  // the copy is dropped; otherwise the copy replaces the grid, and the view keeps its size.
  if (SortGameLog(grid, column, pitching)) return ShowGameLogs(slot_, rosterIndex_);
  card_.ShowGrid(name, grid);
}

// An empty name means the row leads to no box score, and the click is ignored.
void CardDepthTabs::LogClicked(bool pitching, int row) {
  const std::string boxName = GameLogBoxName(card_.models_[pitching ? "PitchLogGrid" : "BatLogGrid"]->Grid(), row);
  if (!boxName.empty()) OpenBox(boxName, true);
}

void CardDepthTabs::BestGameClicked(bool pitching, int row) {
  const std::string boxName =
      BestGameBoxName(card_.models_[pitching ? "PitcherHighGameGrid" : "BatterHighGameGrid"]->Grid(), row);
  if (!boxName.empty()) OpenBox(boxName, false);
}

void CardDepthTabs::OpenBox(const std::string& boxName, bool fromLog) {
  CardBoxContext context;
  context.rosterShown = card_.RosterWindowShown();
  // An edit matters to the box score only while the roster window is shown; otherwise the flag
  // waits for a later call.
  context.rosterTeamChanged = context.rosterShown && teamEdited_;
  // The logs are disabled during the call so that a second click on them cannot start another box
  // score before this one returns.
  if (fromLog) logTabs_->setEnabled(false);
  // The edit flag is cleared only when the box was shown and had been told of the edit. After any
  // other result it stays set, so the next box score is told as well.
  if (ShowCardBoxScore(p_, boxName, context) == CardBoxResult::Shown && context.rosterTeamChanged) teamEdited_ = false;
  if (fromLog) logTabs_->setEnabled(true);
}

bool CardDepthTabs::eventFilter(QObject* watched, QEvent* event) {
  // The filter also hears the two widgets while the card is taken down, so it looks
  // at nothing but the event's kind and the pointers kept when they were made.
  const QEvent::Type type = event->type();
  const bool over = type == QEvent::MouseMove || type == QEvent::Enter;
  if (!over && type != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
  if (watched == rangeMark_) {
    if (over) {
      // The pop-up stays hidden when real statistics are hidden. It overlaps the page's other
      // grids, so it is raised to the top.
      rangePopup_->setVisible(!card::HideRealStats(p_));
      rangePopup_->raise();
    } else {
      rangePopup_->hide();
    }
  } else if (watched == rangeArea_ && type == QEvent::MouseButtonPress) {
    // Moves over the pop-up's cells do nothing; it stays open until it or the mark is pressed.
    rangePopup_->hide();
  }
  // The event is passed on in each case, so the widgets still handle it themselves.
  return QObject::eventFilter(watched, event);
}

}  // namespace bb
