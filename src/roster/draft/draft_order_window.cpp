/*
 * Lays out the draft order dialog and passes what the person does to the draft order functions,
 * which hold the rules. Activate must run before the dialog is shown, since it loads the state and
 * fills the controls; the grid is drawn again after changes to its cells or rounds. A cancelled
 * pick is also announced by a signal, so the opener can refresh what it shows of the free agents.
 */
#include "roster/draft/draft_order_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/grid/text_grid_model_qt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "roster/draft/draft_dialog_qt.h"
#include "roster/draft/draft_teams.h"
#include "roster/draft/free_agent_pool.h"

namespace bb {

DraftOrderWindow::DraftOrderWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  SetUpDraftDialog(*this, p, "ZTDRAFTORDER", "Varnix! PC Baseball Draft Order");
  QMenu* tools = DraftToolsMenu(*this);
  AddDraftTool(tools, "&Clear Draft Grid", "CLEARDRAFTGRID", [this] {
    if (ClearDraftGrid(p_)) DrawGrid();
  });
  AddDraftTool(tools, "&Random Draft Order", "RANDOMDRAFTORDER", [this] {
    if (RandomDraftOrder(p_, s_)) DrawGrid();
  });
  AddDraftTool(tools, "View Draft Results", "ViewPrintDraftByRound", [this] { ViewDraftResults(p_, s_); });

  auto* style = new QGroupBox("Draft Style", this);
  style->setObjectName("DraftStyleFrame");
  auto* sl = new QHBoxLayout(style);
  const char* names[2] = {"Loop", "Standard"};
  for (int i = 0; i < 2; ++i) {
    styles_[i] = new QRadioButton(names[i], style);
    styles_[i]->setObjectName(QString("DraftStyle%1").arg(i + 1));
    sl->addWidget(styles_[i]);
    // Qt emits clicked, and activated on the two lists, only for the person's own action, so
    // Activate can set these controls without writing the values back to the draft log.
    connect(styles_[i], &QRadioButton::clicked, this, [this, i] { SetDraftStyle(p_, i + 1); });
  }
  rounds_ = new QComboBox(this);
  rounds_->setObjectName("RoundsList");
  for (int r = 1; r <= kDraftRounds; ++r) rounds_->addItem(QString::number(r));
  connect(rounds_, &QComboBox::activated, this, [this](int index) {
    SetDraftRounds(p_, index);
    DrawGrid();
  });
  teams_ = new QComboBox(this);
  teams_->setObjectName("TeamList");
  teams_->setMinimumWidth(200);
  connect(teams_, &QComboBox::activated, this, [this](int index) { ChooseDraftOrderTeam(s_, index); });

  model_ = new TextGridModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("Grid");
  grid_->setModel(model_);
  // The view's own headers are hidden because row 0 and column 0 of the model hold the headings; a
  // clicked index is thus already the pick and round.
  grid_->horizontalHeader()->setVisible(false);
  grid_->verticalHeader()->setVisible(false);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->setDefaultSectionSize(20);
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { CellClicked(i.row(), i.column()); });

  QPushButton* ok = DraftButton(this, "&Ok", "Command1", [this] {
    SaveDraftOrder(p_);
    // Hiding the dialog also ends the exec() that OpenDraftOrderWindow waits in.
    hide();
  });

  auto* top = new QHBoxLayout;
  top->addWidget(style);
  top->addWidget(new QLabel("Rounds", this));
  top->addWidget(rounds_);
  top->addSpacing(16);
  top->addWidget(new QLabel("Teams", this));
  top->addWidget(teams_);
  top->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("* Pick already made.", this));
  bottom->addStretch();
  bottom->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(tools->parentWidget());
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addLayout(bottom);
  resize(1100, 680);
}

void DraftOrderWindow::Activate() {
  // Has to come before the controls are filled: it rebuilds the team list and brings the rounds
  // and style into range.
  ActivateDraftOrder(p_, s_);
  filling_ = true;
  teams_->clear();
  // Items have to follow the order of s_.Teams, because the list hands back an index that is
  // looked up there.
  for (int t : s_.Teams) teams_->addItem(DraftShown(DraftTeamCity(p_, t)));
  for (std::size_t k = 0; k < s_.Teams.size(); ++k)
    if (s_.Teams[k] == s_.SelectedTeam) teams_->setCurrentIndex(static_cast<int>(k));
  const DraftStateRecord& state = p_.rules->DraftLog.State;
  rounds_->setCurrentIndex(std::clamp<int>(state.Rounds, 1, kDraftRounds) - 1);
  styles_[state.DraftStyle == 1 ? 0 : 1]->setChecked(true);
  filling_ = false;
  DrawGrid();
}

void DraftOrderWindow::DrawGrid() {
  TextGrid g = DraftOrderGrid(p_, s_);
  // White on a dark shade of the window's colour, so the headers can be read.
  const QColor back = palette().color(QPalette::Window).darker(260);
  g.fixedForeColor = 0xFFFFFF;
  // Packs the colour with red in the low byte: red 32, green 64 and blue 96 give 0x604020.
  g.fixedBackColor = static_cast<std::uint32_t>(back.red() | back.green() << 8 | back.blue() << 16);
  model_->Set(g);
  ShowTextGridLayout(grid_, g);
}

void DraftOrderWindow::CellClicked(int row, int column) {
  const DraftOrderClick c = DraftOrderCellClicked(p_, s_, row, column);
  if (c == DraftOrderClick::PickCancelled) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The listener connected by OpenDraftOrderWindow runs inside emit, so the wait cursor covers
    // its work. Qt stacks override cursors, so each one set needs its own restore.
    emit PoolRebuilt();
    QApplication::restoreOverrideCursor();
  }
  if (c == DraftOrderClick::PickCancelled || c == DraftOrderClick::TeamEntered) DrawGrid();
}

void OpenDraftOrderWindow(Program& p, QWidget* parent, const std::function<void()>& poolRebuilt) {
  DraftOrderWindow w(p, parent);
  // An empty function must not be connected, since calling it would throw when the signal comes.
  if (poolRebuilt) QObject::connect(&w, &DraftOrderWindow::PoolRebuilt, &w, poolRebuilt);
  w.Activate();
  w.exec();
}

// Loads the free agents before the window opens and passes no callback, so a pick cancelled from
// here has no listener to tell.
void OpenDraftOrderWindowFromMenu(Program& p, QWidget* parent) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LoadAgents(p);
  QApplication::restoreOverrideCursor();
  OpenDraftOrderWindow(p, parent);
}

}  // namespace bb
