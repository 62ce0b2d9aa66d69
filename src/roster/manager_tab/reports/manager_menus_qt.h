// The roster window's Manager menu and manager buttons (the preferences, the default
// manager, the computer general manager's permission, the manager file exported,
// imported and mailed), the usage and starts reports of the Manager and Reports
// menus, the starter grid's export, the two report buttons of the "Daily Lineups"
// page and the Player menu's "Edit Today's Epc". The rules are the engine's.
#pragma once

#include <QObject>

class QAction;
class QPushButton;

namespace bb {

struct Program;
class RosterWindow;

class RosterManagerMenus : public QObject {
  Q_OBJECT
 public:
  RosterManagerMenus(Program& p, RosterWindow* window);
  // The check mark of the computer GM item, from the team shown.
  void Activated();
  void LayOut();

  // The handlers, as the menu items and buttons run them.
  void ManagerPreferences();
  void ManagerButton();
  void ViewAllManagerSettings();
  void GenerateDefaultManager();
  void ToggleComputerGmItem();
  void ImportManager();
  void ExportManager();
  void EmailManager();
  void UsageAlerts();
  void EditTodaysEpc();
  void ExportStartingPitchers();
  void ViewStartsByPosition();
  void ViewAllDailyLineups();

 private:
  // The manager editor over the team in TeamSlot, the roster window drawn again after.
  void ManagerMenuRoutine();
  void DailyReport(void (*show)(Program&));
  Program& p_;
  RosterWindow* window_;
  QAction* computerGm_ = nullptr;
  QPushButton* manager_ = nullptr;        // ManagerCommand
  QPushButton* viewAll_ = nullptr;        // ViewAllManagerSettingsCommand
  QPushButton* startsButton_ = nullptr;   // ViewStartsByPositionCommand
  QPushButton* dailyButton_ = nullptr;    // DailyReportCommand
};

}  // namespace bb
