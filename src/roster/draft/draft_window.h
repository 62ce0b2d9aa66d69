// The draft screen ZTDRAFT: the free agents in a grid under the "Filter" frame, the
// chosen player in the "Player" frame, the clean-up tools in its menus. The engine
// builds the pool, the rows and the sorts; the window shows them and passes clicks on.
#pragma once

#include <QDialog>

#include "roster/draft/draft_flow.h"
#include "roster/draft/free_agent_list.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class DraftWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DraftWindow(Program& p, QWidget* parent = nullptr);

  // The activation: the draft state read again, the pool built when it is not, the
  // controls set from the state and the settings, the grid drawn.
  void Activate();
  // `DisplayAgents` and the grids shown again.
  void Redraw();
  void RefreshCommand();
  void ViewPrintCommand();
  void CsvCommand();
  void ExitCommand();
  void DeleteCommand();
  void DeleteAllCommand();
  void DeletePartialCommand();
  void EligibilityCommand();
  // The draft's own commands.
  void ContinueCommand();
  void DraftPlayerCommand();
  void ComputerSuggestCommand();
  void ViewPlayerCommand();
  void GeneralManagersCommand();
  void DraftOrderCommand();
  void DraftModeClicked(int option);
  void PauseClicked(int option);
  void DraftTeamChosen(int listIndex);
  void ViewPicksChosen(int listIndex);
  void SnapshotTeamChosen(int listIndex);
  // The roster screen's way in: "Manual Draft" selected, its team chosen when the
  // draft is manual.
  void SelectManualDraft();
  // A click on the header grid's column.
  void HeaderClicked(int column);
  // A press on a grid row: that player in the "Player" frame.
  void RowPressed(int row);

  const FreeAgentList& List() const { return list_; }
  const DraftFlow& Flow() const { return flow_; }
  const std::vector<int>& Teams() const { return teams_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  FreeAgentScreen Screen() const;
  void ShowGrids();
  void StoreFilter(std::uint8_t& field, int index);
  void ShowClock(const DraftClock& c);
  void ShowRun(const DraftRun& run);
  void ClearPlayerFrame();
  // Player `n` in the "Player" frame.
  void ShowPlayerFrame(int n);
  void SetDraftButtons(bool draftEnabled);
  bool Manual() const;

  Program& p_;
  FreeAgentList list_;
  DraftFlow flow_;
  std::vector<int> teams_;
  bool building_ = false;
  QComboBox* bats_ = nullptr;
  QComboBox* throws_ = nullptr;
  QComboBox* players_ = nullptr;
  QComboBox* battingMin_ = nullptr;
  QComboBox* pitchingMin_ = nullptr;
  QComboBox* display_ = nullptr;
  QLineEdit* firstYear_ = nullptr;
  QLineEdit* lastYear_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLineEdit* abbrev_ = nullptr;
  QCheckBox* age_ = nullptr;
  QCheckBox* salary_ = nullptr;
  QCheckBox* originalTeam_ = nullptr;
  QCheckBox* combo_ = nullptr;
  QGroupBox* playerFrame_ = nullptr;
  QLabel* batsLabel_ = nullptr;
  QLabel* throwsLabel_ = nullptr;
  QLabel* ageLabel_ = nullptr;
  QLabel* positionLabel_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QTableView* header_ = nullptr;
  QTableView* grid_ = nullptr;
  TextGridModel* headerModel_ = nullptr;
  TextGridModel* gridModel_ = nullptr;
  QLabel* pickLabel_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QComboBox* viewPicks_ = nullptr;
  QComboBox* viewTeam_ = nullptr;
  QListWidget* rosterList_ = nullptr;
  QRadioButton* modeOptions_[2] = {};
  QRadioButton* pauseOptions_[3] = {};
  QPushButton* continue_ = nullptr;
  QPushButton* draft_ = nullptr;
  QPushButton* view_ = nullptr;
  QCheckBox* opening_ = nullptr;
};

// Shows the draft screen modally over `parent` (no team making a pick, no player
// chosen); "There are no teams in this league!" when no team is in use.
void OpenDraftWindow(Program& p, QWidget* parent);
// The roster screen's way in: the team it chose (DraftingTeam) is kept and "Manual
// Draft" selected.
void OpenDraftWindowFromRoster(Program& p, QWidget* parent);

}  // namespace bb
