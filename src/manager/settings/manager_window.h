// "Manager": one team's manager profile (tendencies, lineup rules, next saved
// lineups, roster wishes, player-usage preference), the one-time settings of every
// pitcher of the team, giving every team this profile, and the manager export.
#pragma once

#include <QDialog>

#include "manager/settings/manager_settings.h"
#include "manager/settings/opposing_pitchers.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QTableWidget;

namespace bb {

struct Program;
struct ManagerRecord;

class ManagerWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ManagerWindow(Program& p, QWidget* parent = nullptr);

  // Every showing: the team list, the team's records read afresh, the controls.
  void Activate();
  // The profile of the current team in the controls.
  void DisplayZtManager();
  // The lineup rules as the controls stand.
  ManagerChoices CurrentChoices() const;
  // Stores the controls and writes the team (nothing while the window is loading).
  bool SaveManagerSettings();
  // A team chosen in the team list.
  void ChooseTeam(int team);
  int Team() const { return team_; }

  void OkCommand();
  void ComputerCommand();
  void ResetDepthAndLineupsCommand();
  void AboutGeneralManagerCommand();
  void SetAllTeamsCommand();
  void ExportManagerCommand();
  void ImportManagerCommand();
  // A one-time list chosen at `index` (its first item does nothing).
  void OneTimeListChosen(QComboBox* list, int index);
  void UsagePreferenceChosen(int index);
  // The opposing pitchers and their lineup choices.
  void DisplayOpposingPitchers();
  // A double-click on grid row `row` (0-based) opens the choice for that pitcher.
  void PitcherRowChosen(int row);
  // A double-click on the choice list: 0 "No Preference", 1..10 a saved lineup.
  void LineupChosen(int index);
  void ClearSelectionsCommand();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  ManagerRecord& Record();
  void FillTeamList();
  void FillNextLineupLists(bool fixedLabels);
  QComboBox* NewList(const QString& name, const QStringList& items);

  Program& p_;
  int team_ = 0;
  bool loading_ = false;
  int keptUsagePreference_ = -1;
  QComboBox* tendencies_[21] = {};
  QComboBox* roster_[6] = {};
  QComboBox* nextLeft_ = nullptr;
  QComboBox* nextRight_ = nullptr;
  QCheckBox* strict_ = nullptr;
  QCheckBox* pace_ = nullptr;
  QCheckBox* tired_ = nullptr;
  QCheckBox* rotate_ = nullptr;
  QCheckBox* computerGm_ = nullptr;
  QComboBox* neverSub_ = nullptr;
  QComboBox* minimum_ = nullptr;
  QComboBox* usage_ = nullptr;
  QComboBox* pullStarter_ = nullptr;
  QComboBox* pullReliever_ = nullptr;
  QComboBox* pullTired_ = nullptr;
  QComboBox* starterEpc_ = nullptr;
  QComboBox* relieverEpc_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QLabel* dailyLineups_ = nullptr;
  QMenu* tools_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QGroupBox* chooseFrame_ = nullptr;
  QListWidget* chooseList_ = nullptr;
  std::vector<OpposingPitcherRow> pitchers_;
  int chosenPitcher_ = 0;
};

// The main menu's "Managers" (the records read and the first team loaded by the menu).
void OpenManagerWindow(Program& p, QWidget* parent);

}  // namespace bb
