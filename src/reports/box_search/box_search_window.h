// "Varnix! PC Baseball Box Search": the criteria of a search over every played
// game's box score, the result rows under headings that stay in view, the status
// line, and a game's box score from a clicked row. Exit hides the window (criteria
// and results stay); its close box drops it. Every test and every row is the
// engine's (RunBoxSearch); the window only shows them.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

#include "reports/box_search/box_search.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class ZTBOXSEARCH : public QDialog {
  Q_OBJECT
 public:
  ZTBOXSEARCH(Program& p, QWidget* parent = nullptr);

  // Each showing (and each return from a shown report): the qualification option
  // from the settings and both team lists rebuilt.
  void Activate();

  BoxSearchCriteria Criteria() const;
  const BoxSearchResult& Result() const { return result_; }
  QLineEdit* TeamBox(int row, int box) const { return teamBoxes_[static_cast<std::size_t>(row)][static_cast<std::size_t>(box)]; }
  QLineEdit* BattingBox(int box) const { return battingBoxes_[static_cast<std::size_t>(box)]; }
  QLineEdit* PitchingBox(int box) const { return pitchingBoxes_[static_cast<std::size_t>(box)]; }
  QLineEdit* FieldingBox(int box) const { return fieldingBoxes_[static_cast<std::size_t>(box)]; }
  QLineEdit* FirstText() const { return first_; }
  QLineEdit* LastText() const { return last_; }
  QComboBox* ViewList() const { return view_; }
  QComboBox* TeamList() const { return team_; }
  QComboBox* OpponentList() const { return opponent_; }
  QComboBox* MinimumGameLengthList() const { return minimumLength_; }
  QCheckBox* InjuryCheck() const { return injury_; }
  QCheckBox* RegularCheck() const { return regular_; }
  QButtonGroup* QualifierOption() const { return qualifier_; }
  QPushButton* SearchButton() const { return search_; }
  QPushButton* ClearButton() const { return clear_; }
  QPushButton* PrintButton() const { return print_; }
  QPushButton* ExitButton() const { return exit_; }
  QLabel* StatusText() const { return status_; }
  QTableView* GridView() const { return grid_; }

  void HeadingClicked(int column);
  void RowClicked(int row);
  void PrintGrid();
  void SearchNow();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowResult();

  Program& p_;
  BoxSearchMemory memory_;
  BoxSearchResult result_;
  BoxSearchCriteria shownWith_;
  std::vector<int> searchTeams_;
  std::array<std::array<QLineEdit*, kTeamBoxes>, 2> teamBoxes_{};
  std::array<QLineEdit*, kBattingBoxes> battingBoxes_{};
  std::array<QLineEdit*, kPitchingBoxes> pitchingBoxes_{};
  std::array<QLineEdit*, kFieldingBoxes> fieldingBoxes_{};
  QLineEdit *first_, *last_;
  QComboBox *view_, *position_, *team_, *opponent_, *minimumLength_, *firstMonth_, *firstDay_, *lastMonth_, *lastDay_;
  QCheckBox *regular_, *playoffs_, *injury_, *rain_, *excludeExtra_, *extraOnly_;
  QButtonGroup* qualifier_;
  QPushButton *search_, *clear_, *print_, *exit_;
  QLabel* status_;
  QTableView *header_, *grid_;
  TextGridModel *headerModel_, *gridModel_;
};

// The main menu's "Box Search": one window kept from its first use, shown modally.
void OpenBoxSearchWindow(Program& p, QWidget* parent);

}  // namespace bb
