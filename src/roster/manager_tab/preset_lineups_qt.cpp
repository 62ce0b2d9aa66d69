/*
 * Builds one tab page from list widgets taken over from the roster window and a few new controls,
 * and turns clicks on them into calls on the saved-lineup functions. The number of the lineup
 * shown is kept in the window's screen state: a click on a name writes it and Shown reads it back.
 * Edits end in Redraw, which has the window draw its grid and then runs Refresh for the names and
 * the use button. LayOut only places the widgets, and an event filter moves a picture along with
 * the pointer.
 */
#include "roster/manager_tab/preset_lineups_qt.h"

#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include "program/program.h"
#include "program/working_set.h"
#include "roster/manager_tab/preset_lineups.h"
#include "roster/manager_tab/saved_lineups.h"
#include "roster/roster_window.h"

namespace bb {
namespace {

QPushButton* PlButton(QWidget* page, const char* caption, const char* name, const char* tip) {
  auto* b = new QPushButton(caption, page);
  b->setObjectName(name);
  if (tip != nullptr) b->setToolTip(tip);
  return b;
}

}  // namespace

void CopyListRows(const QListWidget& from, QListWidget& to) {
  // With 3 rows in `from` and 5 in `to`, rows 0 to 2 are compared and the last two removed at the
  // end. takeItem gives the row to the caller, which is why it is deleted there.
  for (int i = 0; i < from.count(); ++i) {
    if (i < to.count()) {
      if (to.item(i)->text() != from.item(i)->text()) to.item(i)->setText(from.item(i)->text());
    } else {
      to.addItem(from.item(i)->text());
    }
  }
  while (to.count() > from.count()) delete to.takeItem(to.count() - 1);
}

// The window's tabs and lists must exist by now, since they are looked up once, here. Without tabs
// page_ stays null, which Refresh and LayOut test. Without either borrowed list the page is still
// added, but no handler is connected.
PresetLineupsPage::PresetLineupsPage(Program& p, RosterWindow* window) : QObject(window), p_(p), window_(window) {
  setObjectName("PresetLineupsPage");
  QTabWidget* tabs = window_->ManagerTabs();
  if (tabs == nullptr) return;
  page_ = new QWidget;
  page_->setObjectName("SavedLineupsPage");
  tabs->addTab(page_, "Saved Lineups");
  lineups_ = new QListWidget(page_);
  lineups_->setObjectName("ViewPreSetLineupList");
  lineup_ = window_->findChild<QListWidget*>("PresetLineupList");
  positions_ = window_->findChild<QListWidget*>("PreSetPositionList");
  team_ = window_->findChild<QLabel*>("PresetLineupsTeamLabel");
  // The page becomes the parent, so the coordinates LayOut gives are the page's own. The widgets
  // can still be found by name from the window, because the page lies inside it.
  for (QWidget* w : {static_cast<QWidget*>(lineup_), static_cast<QWidget*>(positions_), static_cast<QWidget*>(team_)})
    if (w != nullptr) w->setParent(page_);
  modify_ = new QLabel("Click To Modify Pre-Set Lineup", page_);
  nextNote_ = new QLabel("* Lineup next game unless using daily lineups.", page_);
  // Made before the return for missing lists, because Refresh uses this button whenever page_ is
  // set.
  use_ = PlButton(page_, "Use  Lineup Now", "UseLineupCommand", " Use the saved lineup listed above ");
  // The generate button keeps its handler and its state from the manager tab's controls.
  generate_ = window_->findChild<QPushButton*>("ComputerGenerateSavedLineupsCommand");
  if (generate_ != nullptr) generate_->setParent(page_);
  clear_ = PlButton(page_, "Clear Lineup", "ClearViewPresetCommand", " Clear above saved lineup ");
  print_ = PlButton(page_, "View/Print Pre-Set Lineups", "ViewPrintPreSetCommand", nullptr);
  if (lineup_ == nullptr || positions_ == nullptr) return;
  lineup_->setFont(QFont("Courier New", 9));
  viewport_ = lineup_->viewport();
  // Without tracking, Qt reports moves only while a mouse button is down, and the picture would
  // not follow a plain move.
  viewport_->setMouseTracking(true);
  viewport_->installEventFilter(this);

  connect(lineups_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // List rows count from 0 and lineups from 1, so row 3 is lineup 4.
    window_->Screen().PresetLineupNumber = lineups_->row(item) + 1;
    Redraw();
  });
  connect(lineup_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = lineup_->row(item);
    // The row is read before the redraw and selected again after it, so the person's place in the
    // lineup is kept whatever the redraw does to the list.
    if (EnterPresetPlayer(p_, Shown(), row + 1, p_.working->RosterIndex)) {
      Redraw();
      lineup_->setCurrentRow(row);
    }
  });
  connect(positions_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = lineup_->currentRow();
    // With no row chosen currentRow is -1 and place 0 is passed, which makes the rule ask for a
    // choice instead of changing anything.
    if (SetPresetPosition(p_, Shown(), row < 0 ? 0 : row + 1, positions_->row(item) + 1)) {
      Redraw();
      lineup_->setCurrentRow(row);
    }
  });
  connect(clear_, &QPushButton::clicked, this, [this] {
    ClearPresetLineup(p_, Shown());
    Redraw();
  });
  connect(print_, &QPushButton::clicked, this, [this] { PrintPresetLineups(p_); });
  connect(use_, &QPushButton::clicked, this, [this] {
    if (LoadSavedLineup(p_, p_.working->TeamSlot, Shown()).changed) Redraw();
  });
  // Runs on a switch to any tab, so the names and the use button are up to date when this page
  // comes to the front.
  connect(tabs, &QTabWidget::currentChanged, this, [this] { Refresh(); });
}

// A stored number outside 1..10 counts as lineup 1: 0 and 11 both give 1, while 10 stays 10.
int PresetLineupsPage::Shown() const {
  const int n = window_->Screen().PresetLineupNumber;
  return n >= 1 && n <= 10 ? n : 1;
}

void PresetLineupsPage::Redraw() {
  // Set before the grid is drawn, so that the drawing already finds a lineup number of at least 1.
  if (window_->Screen().PresetLineupNumber < 1) window_->Screen().PresetLineupNumber = 1;
  window_->ShowRosterGrid();
  Refresh();
}

void PresetLineupsPage::Refresh() {
  if (page_ == nullptr) return;
  // After Redraw the number is already at least 1, so the grid is not drawn a second time from
  // here.
  if (window_->Screen().PresetLineupNumber < 1) {
    window_->Screen().PresetLineupNumber = 1;
    window_->ShowRosterGrid();
  }
  // The lineup names as the load list of the lineup page holds them, row for row.
  if (auto* load = window_->findChild<QListWidget*>("LOADLINEUPList")) CopyListRows(*load, *lineups_);
  // Selecting a row from code does not send itemClicked, so this does not lead back into Redraw.
  if (Shown() - 1 < lineups_->count()) lineups_->setCurrentRow(Shown() - 1);
  use_->setEnabled(p_.session.GameUnderway != "Y");
}

void PresetLineupsPage::LayOut() {
  if (page_ == nullptr || lineup_ == nullptr || positions_ == nullptr) return;
  const int x = 6, top = 6;
  // Pages not shown yet keep a stale size: the first page's is the one laid out.
  QTabWidget* tabs = window_->ManagerTabs();
  const QWidget* first = tabs != nullptr && tabs->count() > 0 ? tabs->widget(0) : page_;
  // A first page 600 high gives h = 588; the floor of 120 keeps the heights below positive on a
  // very small page. The name list then ends at 560 and the use button starts at 566.
  const int h = std::max(120, first->height() - 2 * top);
  lineups_->setGeometry(x, top, 200, h - 34);
  use_->setGeometry(x, top + h - 28, 200, 26);
  const int left = x + 210;
  if (team_ != nullptr) team_->setGeometry(left, top, 352, 18);
  modify_->setGeometry(left, top + 20, 300, 18);
  lineup_->setGeometry(left, top + 40, 300, std::max(60, h - 64));
  positions_->setGeometry(left + 306, top + 40, 46, std::max(60, h - 64));
  nextNote_->setGeometry(left, top + h - 22, 360, 20);
  const int buttons = left + 364;
  clear_->setGeometry(buttons, top + 40, 200, 26);
  print_->setGeometry(buttons, top + 72, 200, 26);
  if (generate_ != nullptr) generate_->setGeometry(buttons, top + 104, 200, 26);
}

// The event is passed on to the base class in every case, so the list still gets its own mouse
// moves.
bool PresetLineupsPage::eventFilter(QObject* watched, QEvent* event) {
  // The viewport kept from the start: the list may be half destroyed when the last
  // events reach the filter.
  if (event->type() == QEvent::MouseMove && watched == viewport_) {
    if (auto* picture = window_->findChild<QFrame*>("DragPicture")) {
      const int held = p_.working->RosterIndex;
      if (held >= 1 && held <= kRosterPlaces) {
        // The pointer's position is relative to the viewport and has to be turned into the
        // window's coordinates before the picture is moved.
        const QPoint at = viewport_->mapTo(window_, static_cast<QMouseEvent*>(event)->position().toPoint());
        // The offset of 8 pixels each way keeps the picture's corner clear of the pointer.
        picture->move(at + QPoint(8, 8));
        picture->show();
        picture->raise();
      } else {
        picture->hide();
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace bb
