// The draft screen ZTDRAFT: the free agents in a grid under the "Filter" frame, the
// chosen player in the "Player" frame, the clean-up tools in its menus. The engine
// builds the pool, the rows and the sorts; the window shows them and passes clicks on.
#pragma once

#include <QDialog>

#include "roster/draft/free_agent_list.h"

class QCheckBox;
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
  // A click on the header grid's column.
  void HeaderClicked(int column);
  // A press on a grid row: that player in the "Player" frame.
  void RowPressed(int row);

  const FreeAgentList& List() const { return list_; }

 private:
  FreeAgentScreen Screen() const;
  void ShowGrids();
  void StoreFilter(std::uint8_t& field, int index);

  Program& p_;
  FreeAgentList list_;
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
};

// Shows the draft screen modally over `parent` (no team making a pick, no player chosen).
void OpenDraftWindow(Program& p, QWidget* parent);

}  // namespace bb
