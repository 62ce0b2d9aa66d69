/*
 * Connects the team lists, buttons and two grids of a dialog to one TeamVsTeamState. The widgets'
 * selections enter the state only at a refresh; the report functions then work on the state, and
 * ShowLists and ShowGrids copy it back to the widgets. Each showing by the program activates the
 * state again before the widgets are filled. Printing and the box score use the state as the last
 * activation, refresh or cut left it, not the current list selection.
 */
#include "reports/league/team_vs_team_window.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTableView>

#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/grid_view_qt.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "roster/player_card/game_logs/game_log_neighbour_windows.h"

namespace bb {

namespace {

constexpr int kTwipsPerPixel = 15;

// Turns shares of a pixel width into column widths in twips: a share of 0.5 of 900 pixels is 450
// pixels, or 6750 twips. The shares need not add up to 1.
void SetWidths(TextGrid& g, int pixels, const std::vector<double>& shares) {
  g.columnWidths.clear();
  for (double share : shares) g.columnWidths.push_back(static_cast<int>(share * pixels * kTwipsPerPixel));
}

QPushButton* Button(QWidget* parent, const char* text, const char* name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

ZtTeamVsTeam::ZtTeamVsTeam(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZtTeamVsTeam");
  setWindowTitle("Team Versus Team Game Logs");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  teamList_->setSelectionMode(QAbstractItemView::MultiSelection);
  auto* label = new QLabel("Games Must Include:", this);
  label->setObjectName("Label1");
  label->setGeometry(10, 452, 190, 18);
  mustInclude_ = new QComboBox(this);
  mustInclude_->setObjectName("MustIncludeList");
  selectAll_ = Button(this, "Select All", "SelectAllCommand");
  clear_ = Button(this, "Clear", "ClearCommand");
  refresh_ = Button(this, "Refresh", "RefreshCommand");
  viewPrint_ = Button(this, "View/Print", "ViewPrintCommand");
  close_ = Button(this, "Close", "CloseCommand");
  grid_ = NewReportGridView(this, gridModel_, "Grid");
  sumGrid_ = NewReportGridView(this, sumModel_, "SumGrid");
  // Gives the state its heading rows before anything is shown.
  CutTeamVsTeamGrids(s_);
  resize(1180, 720);

  connect(selectAll_, &QPushButton::clicked, this, [this] {
    SelectAllTeamVsTeam(s_);
    ShowLists();
  });
  connect(clear_, &QPushButton::clicked, this, [this] {
    ClearTeamVsTeam(s_, p_.calendar->RosterScreenTeam);
    ShowLists();
  });
  connect(refresh_, &QPushButton::clicked, this, &ZtTeamVsTeam::Refresh);
  connect(viewPrint_, &QPushButton::clicked, this, [this] { ViewPrintTeamVsTeam(p_, s_); });
  // A window with a parent is only hidden and used again later, so the grids are cut here to keep
  // old games from staying in it.
  connect(close_, &QPushButton::clicked, this, [this] {
    CutGrids();
    hide();
  });
  // The view's row is passed on unchanged, so it has to be the grid row by which BoxNames and
  // ResultIndexes are indexed.
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& at) {
    ShowTeamVsTeamBox(p_, s_, at.row());
  });
}

void ZtTeamVsTeam::CutGrids() {
  CutTeamVsTeamGrids(s_);
  ShowGrids();
}

// Selected gets one entry per team in VsTeamOrder, and the loop stops at the shorter of list and
// state. An empty combo box reports -1, which becomes 0, the line for no team.
void ZtTeamVsTeam::TakeSelection() {
  s_.Selected.assign(s_.VsTeamOrder.size(), 0);
  for (int i = 0; i < teamList_->count() && static_cast<std::size_t>(i) < s_.Selected.size(); ++i)
    s_.Selected[static_cast<std::size_t>(i)] = teamList_->item(i)->isSelected() ? 1 : 0;
  s_.MustIncludeIndex = std::max(mustInclude_->currentIndex(), 0);
}

// The grids are shown again whether or not games were found, so they match what the refresh left
// in the state.
void ZtTeamVsTeam::Refresh() {
  TakeSelection();
  RefreshTeamVsTeam(p_, s_);
  ShowGrids();
}

// The lines are refilled only when their number differs from the list's; otherwise just the
// selection marks are set, as after Select All or Clear. A caller that may have changed the texts
// but not their number must empty teamList_ first.
void ZtTeamVsTeam::ShowLists() {
  if (teamList_->count() != static_cast<int>(s_.TeamListLines.size())) {
    teamList_->clear();
    for (const std::string& line : s_.TeamListLines) teamList_->addItem(QString::fromStdString(Cp1252ToUtf8(line)));
    mustInclude_->clear();
    for (const std::string& line : s_.MustIncludeLines)
      mustInclude_->addItem(QString::fromStdString(Cp1252ToUtf8(line)));
  }
  for (int i = 0; i < teamList_->count() && static_cast<std::size_t>(i) < s_.Selected.size(); ++i)
    teamList_->item(i)->setSelected(s_.Selected[static_cast<std::size_t>(i)] != 0);
  mustInclude_->setCurrentIndex(s_.MustIncludeIndex);
}

void ZtTeamVsTeam::ShowGrids() {
  const int gridWidth = grid_->viewport()->width() > 0 ? grid_->width() - 4 : 900;
  // The last share runs well past the grid's edge, leaving room for a long text in the final
  // column.
  SetWidths(s_.Games, gridWidth, {0.055, 0.045, 0.13, 0.13, 0.13, 0.13, 0.13, 0.99});
  SetWidths(s_.Summary, sumGrid_->width() - 4, {0.18, 0.18, 0.18, 0.18, 0.08, 0.08, 0.08});
  // Black headings on the light grey of a fixed row.
  for (TextGrid* g : {&s_.Games, &s_.Summary}) {
    g->fixedForeColor = 0;
    g->fixedBackColor = 0xE0E0E0;
  }
  gridModel_->Set(s_.Games);
  sumModel_->Set(s_.Summary);
  ShowTextGridLayout(grid_, s_.Games);
  ShowTextGridLayout(sumGrid_, s_.Summary);
}

// The left column has fixed places and the grids share the rest. At a height of 720 the upper grid
// gets 690 * 62 / 100 = 427 and the lower one 263, with margins of 10 above, between and below.
void ZtTeamVsTeam::LayOut() {
  const int w = width(), h = height();
  const int left = 220, right = w - 10;
  teamList_->setGeometry(10, 10, 200, 432);
  mustInclude_->setGeometry(10, 472, 200, 24);
  const int buttonsTop = 510;
  selectAll_->setGeometry(10, buttonsTop, 95, 30);
  clear_->setGeometry(115, buttonsTop, 95, 30);
  refresh_->setGeometry(10, buttonsTop + 40, 200, 30);
  viewPrint_->setGeometry(10, buttonsTop + 80, 200, 30);
  close_->setGeometry(10, buttonsTop + 120, 200, 30);
  const int gridHeight = (h - 30) * 62 / 100;
  grid_->setGeometry(left, 10, right - left, gridHeight);
  sumGrid_->setGeometry(left, 20 + gridHeight, right - left, h - 30 - gridHeight);
  // Column widths are shares of the grid width, so they must be worked out again after each
  // resize.
  ShowGrids();
}

void ZtTeamVsTeam::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayOut();
}

void ZtTeamVsTeam::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Activating again on a restore from minimised would throw away the user's selection.
  if (e->spontaneous()) return;
  // Each showing rebuilds the lists: only the automatic selections are made.
  teamList_->clear();
  ActivateTeamVsTeam(p_, s_, p_.calendar->RosterScreenTeam);
  // Emptying the list above makes the counts differ, so both lists are refilled even when the new
  // teams are as many as the old.
  ShowLists();
  ShowGrids();
}

namespace {

ZtTeamVsTeam* WindowOf(Program& p, QWidget* parent) {
  ZtTeamVsTeam* window =
      parent != nullptr ? parent->findChild<ZtTeamVsTeam*>("ZtTeamVsTeam", Qt::FindDirectChildrenOnly) : nullptr;
  if (window == nullptr) window = new ZtTeamVsTeam(p, parent);
  return window;
}

// exec() blocks until the dialog is hidden. Without a parent it also deletes the window on return,
// so nothing may touch the window after it.
void Show(ZtTeamVsTeam* window, QWidget* parent) {
  if (parent == nullptr) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->exec();
    return;
  }
  window->exec();
}

}  // namespace

void OpenTeamVsTeamFromMain(Program& p, QWidget* parent) {
  ZtTeamVsTeam* window = WindowOf(p, parent);
  // This runs before the showing, so games that the activation lists afterwards are not lost.
  window->CutGrids();
  Show(window, parent);
}

void OpenTeamVsTeamFromGame(Program& p, QWidget* parent) { Show(WindowOf(p, parent), parent); }

// The roster screen's menu: the roster screen is up, so its team is preselected.
void OpenTeamVsTeamWindow(Program& p, QWidget* parent) { Show(WindowOf(p, parent), parent); }

}  // namespace bb
