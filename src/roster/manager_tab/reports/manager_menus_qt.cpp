/*
 * Connects the roster window's menu items to handlers, adds a few buttons, and passes each choice
 * on to the function or window that does the work. The handlers that open the manager editor meet
 * in ManagerMenuRoutine and differ in what they write before it, read back after it and leave in
 * CurrentTeam. Menus and pages are looked up by caption or name when the object is built, and a
 * missing one only leaves out its own items or buttons. LayOut places the buttons beside widgets
 * the window has already laid out.
 */
#include "roster/manager_tab/reports/manager_menus_qt.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "manager/settings/default_managers_window.h"
#include "manager/settings/email_game_plan_window.h"
#include "manager/settings/manager_window.h"
#include "league/exchange/import_coaches_window.h"
#include "platform/desktop/computer_date.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "reports/csv_window.h"
#include "roster/manager_tab/manager_file.h"
#include "roster/manager_tab/reports/daily_lineups_report.h"
#include "roster/manager_tab/reports/starts_reports.h"
#include "roster/manager_tab/reports/todays_epc.h"
#include "roster/manager_tab/reports/usage_alerts.h"
#include "roster/player_card_editor_windows.h"
#include "roster/roster_window.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

// The caption must match exactly, and entries without a submenu are passed over.
QMenu* MenuOf(QMenuBar* bar, const QString& caption) {
  for (QAction* a : bar->actions())
    if (a->menu() != nullptr && a->text() == caption) return a->menu();
  return nullptr;
}

// A null menu is accepted, so a lookup that found no menu can be passed straight in.
QAction* ItemOf(QMenu* menu, const QString& caption) {
  if (menu == nullptr) return nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

}  // namespace

RosterManagerMenus::RosterManagerMenus(Program& p, RosterWindow* window) : QObject(window), p_(p), window_(window) {
  QMenuBar* bar = window_->findChild<QMenuBar*>();
  QMenu* manager = bar ? MenuOf(bar, "Manager") : nullptr;
  // Uses the menu's item with this caption or adds one at the end, then names, enables and
  // connects it. Without a Manager menu it returns null, which is why computerGm_ is tested
  // wherever it is used.
  auto wire = [this, manager](const char* caption, const char* name, void (RosterManagerMenus::*run)()) {
    QAction* a = ItemOf(manager, caption);
    if (a == nullptr && manager != nullptr) a = manager->addAction(caption);
    if (a == nullptr) return a;
    a->setObjectName(name);
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, [this, run] { (this->*run)(); });
    return a;
  };
  wire("Manager Preferences", "MANAGERMENU", &RosterManagerMenus::ManagerPreferences);
  wire("Generate Default Manager", "GENERATEDEFAULTMANAGER", &RosterManagerMenus::GenerateDefaultManager);
  wire("Email Manager", "EMAILMANAGERMENU", &RosterManagerMenus::EmailManager);
  wire("Export Manager", "ExportMAnagerMenu", &RosterManagerMenus::ExportManager);
  wire("Import Manager", "ImportManagerMenu", &RosterManagerMenus::ImportManager);
  computerGm_ = wire("Allow Computer GM To Make Roster Changes(Subject to league rules)",
                     "AlowComputerGMtoMakeRosterChangesMenu", &RosterManagerMenus::ToggleComputerGmItem);
  if (computerGm_) computerGm_->setCheckable(true);
  wire("Usage Alerts", "UsageAlertsMenu", &RosterManagerMenus::UsageAlerts);

  if (QMenu* reports = bar ? MenuOf(bar, "Reports") : nullptr) {
    // Unlike the Manager items, these are added without looking for an item of the same caption
    // first.
    QAction* starts = reports->addAction("Replay Starts By Position");
    starts->setObjectName("StartsByPositionMenu");
    connect(starts, &QAction::triggered, this, [this] { ShowReplayStarts(p_); });
    QAction* csv = reports->addAction("Export Starting Pitchers");
    csv->setObjectName("ExportStartingPitchersMenu");
    connect(csv, &QAction::triggered, this, [this] { ExportStartingPitchers(); });
  }
  if (auto* epc = window_->findChild<QAction*>("EditTodaysEPC")) {
    epc->setEnabled(true);
    connect(epc, &QAction::triggered, this, [this] { EditTodaysEpc(); });
  }

  // Belongs to the window itself and is made in every case, so LayOut uses it without a test; the
  // other buttons depend on their page being found.
  manager_ = new QPushButton("Manager", window_);
  manager_->setObjectName("ManagerCommand");
  connect(manager_, &QPushButton::clicked, this, [this] { ManagerButton(); });
  if (auto* page = window_->findChild<QWidget*>("ManagerTabPage")) {
    viewAll_ = new QPushButton("View All Manager Settings", page);
    viewAll_->setObjectName("ViewAllManagerSettingsCommand");
    connect(viewAll_, &QPushButton::clicked, this, [this] { ViewAllManagerSettings(); });
  }
  if (auto* games = window_->findChild<QListWidget*>("DailyLineupGameList")) {
    QWidget* page = games->parentWidget();
    // This button and the daily report button are made together, so LayOut's test of this one
    // covers both.
    startsButton_ = new QPushButton("View Starts By Position", page);
    startsButton_->setObjectName("ViewStartsByPositionCommand");
    connect(startsButton_, &QPushButton::clicked, this, [this] { ViewStartsByPosition(); });
    dailyButton_ = new QPushButton("View All Daily Lineups", page);
    dailyButton_->setObjectName("DailyReportCommand");
    connect(dailyButton_, &QPushButton::clicked, this, [this] { ViewAllDailyLineups(); });
  }
}

void RosterManagerMenus::Activated() {
  // setChecked does not send triggered, so showing the mark does not run the toggle.
  if (computerGm_) computerGm_->setChecked(ComputerGmChecked(p_, p_.working->CurrentTeam));
}

void RosterManagerMenus::LayOut() {
  // Left of the window's "Ok" button.
  if (QPushButton* ok = window_->OkButton()) {
    const QRect r = ok->geometry();
    // 118 is the button's width of 110 plus a gap of 8: with "Ok" starting at 500 this button runs
    // from 382 to 492.
    manager_->setGeometry(r.left() - 118, r.top(), 110, r.height());
  }
  if (viewAll_ != nullptr) {
    if (auto* frame = viewAll_->parentWidget()->findChild<QWidget*>("ManagerLineupFrame")) {
      const QRect r = frame->geometry();
      viewAll_->setGeometry(r.left(), r.bottom() + 30, 200, 26);
    }
  }
  // In the free room right of the daily position list.
  if (startsButton_ != nullptr) {
    if (auto* positions = window_->findChild<QListWidget*>("DailyPositionList")) {
      const QRect r = positions->geometry();
      startsButton_->setGeometry(r.right() + 14, r.top(), 180, 26);
      // 32 is the height of the button above, 26, plus a gap of 6.
      dailyButton_->setGeometry(r.right() + 14, r.top() + 32, 180, 26);
    }
  }
}

// The editor works on CurrentTeam, so that is pointed at the slot's team for the call and put back
// afterwards. With CurrentTeam 12 and team 7 in the slot, the editor opens for 7, and 12 is back
// before the grid and the lineup card are drawn. A refusal returns before anything is touched.
void RosterManagerMenus::ManagerMenuRoutine() {
  if (ManagerEditorRefused(p_)) return;
  WorkingSet& w = *p_.working;
  const int saved = w.CurrentTeam;
  w.CurrentTeam = w.SlotTeamNumber[At(w.TeamSlot)];
  OpenManagerWindow(p_, window_);
  w.CurrentTeam = saved;
  window_->ShowRosterGrid();
  window_->RedrawLineupCard();
}

void RosterManagerMenus::ManagerPreferences() {
  const int team = p_.working->SlotTeamNumber[At(p_.working->TeamSlot)];
  // Written first because the records are read again below. Without this, changes held only in
  // memory would be lost in that read along with those the editor did not save.
  if (IsTeamNumber(team)) WriteManagerRecords(p_, team);
  ManagerMenuRoutine();
  // What the editor did not save is dropped.
  if (IsTeamNumber(team)) ReadManagerRecords(p_, team);
}

// Differs from ManagerPreferences in that nothing is read back, so what the editor changed in
// memory stays there even if it was not saved.
void RosterManagerMenus::ManagerButton() {
  const int team = p_.working->SlotTeamNumber[At(p_.working->TeamSlot)];
  if (IsTeamNumber(team)) WriteManagerRecords(p_, team);
  ManagerMenuRoutine();
}

void RosterManagerMenus::ViewAllManagerSettings() {
  // Tested here as well as in ManagerMenuRoutine, which returns without a sound; this button
  // answers a refusal with a beep.
  if (ManagerEditorRefused(p_)) {
    p_.Prompt().Beep();
    return;
  }
  WorkingSet& w = *p_.working;
  // Set before the routine saves CurrentTeam, so the value it puts back is already the slot's
  // team. The switch therefore lasts after the editor, unlike in the other two handlers.
  w.CurrentTeam = w.SlotTeamNumber[At(w.TeamSlot)];
  ManagerMenuRoutine();
  // Looked up again, so CurrentTeam matches the slot even if the slot or its team changed while
  // the editor was open.
  w.CurrentTeam = w.SlotTeamNumber[At(w.TeamSlot)];
}

void RosterManagerMenus::GenerateDefaultManager() {
  // The scope must be set before the window opens, so that the window finds it in the session.
  p_.session.DefaultsScope = "ONE";
  OpenDefaultManagersWindow(p_, window_);
}

void RosterManagerMenus::ToggleComputerGmItem() {
  const bool on = ToggleComputerGm(p_, p_.working->CurrentTeam);
  // A click flips a checkable item's mark by itself. Setting it from the returned state makes the
  // mark show what was really stored.
  if (computerGm_) computerGm_->setChecked(on);
}

void RosterManagerMenus::ImportManager() {
  ShowImportCoachesWindow(p_, window_);
  window_->ShowRosterGrid();
}

void RosterManagerMenus::ExportManager() { ExportManagerFromRoster(p_, ComputerDateText()); }

void RosterManagerMenus::EmailManager() { OpenEmailGamePlanWindow(p_, window_); }

void RosterManagerMenus::UsageAlerts() { ShowUsageAlerts(p_); }

void RosterManagerMenus::EditTodaysEpc() {
  // When the edit is not allowed for the held player, neither the window nor the redraw follows.
  if (!TodaysEpcEditAllowed(p_, p_.working->RosterIndex)) return;
  OpenEditEpcWindow(p_, window_);
  window_->ShowRosterGrid();
}

void RosterManagerMenus::ExportStartingPitchers() { ShowCsvWindow(p_, window_, window_->Charted().DailyStartGrid); }

// Wraps a report function with the steps both daily buttons need; `show` is a plain function
// taking the program.
void RosterManagerMenus::DailyReport(void (*show)(Program&)) {
  // The daily lists stay as they are while the report is made.
  RosterScreenState& s = window_->Screen();
  s.SuppressDailyGameList = 1;
  window_->setCursor(Qt::WaitCursor);
  show(p_);
  window_->unsetCursor();
  // Set to 0 outright and not to an earlier value, so the flag is off after the report whatever it
  // was before.
  s.SuppressDailyGameList = 0;
}

void RosterManagerMenus::ViewStartsByPosition() { DailyReport(&ShowScheduledStarts); }
void RosterManagerMenus::ViewAllDailyLineups() { DailyReport(&ShowDailyLineupsReport); }

}  // namespace bb
