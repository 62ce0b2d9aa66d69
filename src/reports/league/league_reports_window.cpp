/*
 * Shows the team comparison as a grid with a league line below it and rebuilds both when a list
 * changes. The state `s_` sits between the widgets and the comparison code: ChoicesChanged copies
 * the lists into `s_.choice`, Activate has DisplayLeagueGrid work from it, and ShowChoices and
 * ShowGrids bring the result back to the widgets. `filling_` keeps that return trip from counting
 * as a new choice by the user. LayOut has to run before ShowGrids, which takes the grid's position
 * and width from the view.
 */
#include "reports/league/league_reports_window.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>

#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "platform/widgets/grid_view_qt.h"
#include "program/program.h"
#include "reports/csv_window.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

constexpr int kDesignWidth = 1200;
constexpr int kDesignHeight = 700;
constexpr int kFrameHeight = 76;
constexpr int kRowHeight = 18;

// The program's strings are in code page 1252, while QString::fromStdString expects UTF-8; without
// the conversion accented letters in names would come out wrong.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

QComboBox* List(QWidget* parent, const char* name, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->addItems(items);
  return list;
}

}  // namespace

// Makes the widgets, places them, loads the state and only then connects the signals, so the first
// filling of the lists cannot start a rebuild. The grid is computed by Activate when the window is
// shown.
ZTLEAGUEreports::ZTLEAGUEreports(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTLEAGUEreports");
  setWindowTitle("Varnix! PC Baseball League Reports");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);
  // 0.94 of the screen's height at the designed proportions, unless that does not fit.
  const QSize size = ScreenShareSize(QSize(kDesignWidth, kDesignHeight), 0.94);
  // No child exists yet, and LayOut would dereference null pointers. Qt holds back the resize
  // event of a hidden widget until it is shown, so resizeEvent first runs after the constructor is
  // done.
  resize(size);

  frame_ = new QGroupBox("League Report", this);
  frame_->setObjectName("Frame1");
  frame_->setFont(QFont("Arial", 9));
  leagueList_ = List(frame_, "LeagueList", {});
  reportList_ = List(frame_, "ReportList", {"Batting", "Batting+", "Pitching", "Fielding"});
  zlist_ = List(frame_, "Zlist", {"Real Stats", "Replay Stats"});
  regularPlayoffList_ = List(frame_, "RegularPlayoffList", {"Regular Season", "Playoffs"});
  totalsList_ = List(frame_, "LeagueTotalsList", {"Average/Team", "League Total"});
  // Each label gets its list as buddy. LayOut finds the label to place above a list through that
  // link, so a list added here also needs an entry there.
  const std::vector<std::pair<QComboBox*, const char*>> labelled = {
      {leagueList_, "Teams"}, {reportList_, "Report"}, {zlist_, "Statistics"},
      {regularPlayoffList_, "Regular Season\\Playoffs"}, {totalsList_, "League Totals"}};
  for (const auto& [list, caption] : labelled) {
    auto* label = new QLabel(caption, frame_);
    label->setObjectName(list->objectName() + "Label");
    label->setBuddy(list);
  }
  refresh_ = new QPushButton("Refresh", frame_);
  refresh_->setObjectName("Command3");
  viewPrint_ = new QPushButton("View/Print", frame_);
  viewPrint_->setObjectName("Command2");
  csv_ = new QPushButton("CSV", frame_);
  csv_->setObjectName("CsvCommand");
  csv_->setToolTip(" Export To CSV File ");
  exit_ = new QPushButton("E&xit", frame_);
  exit_->setObjectName("Command1");
  gridView_ = NewReportGridView(this, gridModel_, "Grid");
  footerView_ = NewReportGridView(this, footerModel_, "FooterGrid");
  footerView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  footerView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  footerView_->setSelectionMode(QAbstractItemView::NoSelection);
  LayOut();

  // The Load event: the lists take their entries and first choices.
  LoadLeagueReports(p_, s_);
  filling_ = true;
  for (const std::string& entry : s_.LeagueListEntries) leagueList_->addItem(Text(entry));
  filling_ = false;
  ShowChoices();
  ShowGrids();

  for (QComboBox* list : {leagueList_, reportList_, zlist_, regularPlayoffList_, totalsList_})
    connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
      if (!filling_) ChoicesChanged();
    });
  connect(refresh_, &QPushButton::clicked, this, [this] { ChoicesChanged(); });
  // A click goes to the heading sort with its row and column. Only when that reports a change are
  // the grids shown again, straight from `s_` and without a new DisplayLeagueGrid, which leaves
  // the sorted order in place.
  connect(gridView_, &QTableView::clicked, this, [this](const QModelIndex& at) {
    if (LeagueGridHeadingSort(s_, at.row(), at.column())) ShowGrids();
  });
  connect(csv_, &QPushButton::clicked, this, [this] { ShowCsvWindow(p_, this, s_.Grid); });
  connect(viewPrint_, &QPushButton::clicked, this, [this] { ViewPrintTeamCompare(p_, s_); });
  // Hiding a dialog ends its exec loop, so control returns to OpenLeagueReportsWindow while the
  // window and its choices stay in memory.
  connect(exit_, &QPushButton::clicked, this, [this] {
    SaveSetupFile(p_);
    hide();
  });
}

void ZTLEAGUEreports::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored; the grid is rebuilt only when the program itself shows the window.
  if (!e->spontaneous()) Activate();
}

void ZTLEAGUEreports::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayOut();
  // A new size only lays out and shows the grids already in `s_`; the comparison is not computed
  // again.
  ShowGrids();
}

// The lists are set again after the grid is built because building it can change the choices, and
// the window must show the ones the grid really used.
void ZTLEAGUEreports::Activate() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DisplayLeagueGrid(p_, s_);
  QApplication::restoreOverrideCursor();
  ShowChoices();
  ShowGrids();
}

void ZTLEAGUEreports::ChoicesChanged() {
  // An empty list or one without a selection gives index -1; it is taken as the first entry so
  // that no negative choice reaches the state.
  s_.choice.teams = std::max(0, leagueList_->currentIndex());
  s_.choice.report = std::max(0, reportList_->currentIndex());
  s_.choice.statistics = std::max(0, zlist_->currentIndex());
  s_.choice.playoffs = regularPlayoffList_->currentIndex() == 1;
  s_.choice.totals = std::max(0, totalsList_->currentIndex());
  Activate();
}

void ZTLEAGUEreports::ShowChoices() {
  // Setting an index emits currentIndexChanged. Without the flag that would call ChoicesChanged in
  // the middle of the update, store a half-set mixture of choices and come back here through
  // Activate.
  filling_ = true;
  leagueList_->setCurrentIndex(s_.choice.teams);
  reportList_->setCurrentIndex(s_.choice.report);
  // The batting splits switch the statistics to the replay set.
  zlist_->setCurrentIndex(std::max(0, s_.choice.statistics));
  regularPlayoffList_->setCurrentIndex(s_.choice.playoffs ? 1 : 0);
  totalsList_->setCurrentIndex(s_.choice.totals);
  filling_ = false;
}

void ZTLEAGUEreports::ShowGrids() {
  s_.Grid.fixedBackColor = 0x000080;
  s_.Grid.fixedForeColor = 0xFFFFFF;
  TextGrid footer = s_.FooterGrid;
  gridModel_->Set(s_.Grid);
  ShowTextGridLayout(gridView_, s_.Grid);
  footerModel_->Set(footer);
  footerModel_->SetDefaultColours(0xFFFFFF, 0x000080);
  ShowTextGridLayout(footerView_, footer);
  // The grid is as high as its rows, up to the room the window leaves it; the
  // league line sits 5 below it.
  const int top = gridView_->y();
  // With a window 700 high the room is 630 - 76 - 20 = 534. A grid of 20 rows wants 368 and gets
  // it; one of 30 rows wants 548, is cut to 534 and scrolls.
  const int room = height() * 9 / 10 - kFrameHeight - 20;
  const int wanted = s_.Grid.Rows() * kRowHeight + 8;
  // std::clamp needs its lower bound not to exceed the upper one. The inner max ensures this in a
  // very low window, where the room could fall below two rows or even below zero.
  const int h = std::clamp(wanted, kRowHeight * 2, std::max(kRowHeight * 2, room));
  gridView_->setGeometry(gridView_->x(), top, gridView_->width(), h);
  footerView_->setGeometry(gridView_->x(), top + h + 5, gridView_->width(), kRowHeight + 4);
}

void ZTLEAGUEreports::LayOut() {
  const int w = width();
  frame_->setGeometry(8, 6, w - 16, kFrameHeight);
  const QList<QLabel*> labels = frame_->findChildren<QLabel*>();
  const std::vector<std::pair<QComboBox*, int>> lists = {
      {leagueList_, 190}, {reportList_, 100}, {zlist_, 110}, {regularPlayoffList_, 150}, {totalsList_, 120}};
  int x = 10;
  for (const auto& [list, listWidth] : lists) {
    for (QLabel* label : labels)
      if (label->buddy() == list) label->setGeometry(x, 18, listWidth + 20, 16);
    list->setGeometry(x, 36, listWidth, 24);
    x += listWidth + 12;
  }
  // The four buttons share what the lists leave of the frame. The lists end at x = 740, so a
  // window 1200 wide gives (1200 - 16 - 740 - 10 - 18) / 4 = 104 each; below 70 they stop
  // shrinking.
  const int buttonWidth = std::max(70, (w - 16 - x - 10 - 3 * 6) / 4);
  for (QPushButton* b : {refresh_, viewPrint_, csv_, exit_}) {
    b->setGeometry(x, 34, buttonWidth, 28);
    x += buttonWidth + 6;
  }
  const int gridTop = 6 + kFrameHeight + 8;
  // The height belongs to ShowGrids, which fits it to the rows, so the present one is kept here
  // and only position and width change.
  gridView_->setGeometry(8, gridTop, w - 16, gridView_->height() > 0 ? gridView_->height() : 200);
  s_.GridWidth = (w - 16 - 20) * 15;
}

void OpenLeagueReportsWindow(Program& p, QWidget* parent) {
  // The window is hidden, not closed, by "E&xit": shown again it keeps its choices.
  ZTLEAGUEreports* window =
      parent != nullptr ? parent->findChild<ZTLEAGUEreports*>("ZTLEAGUEreports", Qt::FindDirectChildrenOnly) : nullptr;
  // The search is by object name among the parent's direct children, so the name set in the
  // constructor must stay the same as the one looked up. A window found this way skips
  // LoadLeagueReports, but its show event still rebuilds the grid from the current totals.
  if (window == nullptr) {
    auto* made = new ZTLEAGUEreports(p, parent);
    if (parent == nullptr) {
      // Without a parent there is nowhere to find the window again, so it lives for one showing.
      // exec deletes a dialog with this attribute before it returns, and `made` must not be used
      // after that.
      made->setAttribute(Qt::WA_DeleteOnClose);
      made->exec();
      return;
    }
    window = made;
  }
  window->exec();
}

}  // namespace bb
