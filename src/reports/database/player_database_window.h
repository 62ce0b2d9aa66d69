// The player database window: every player of the league in one grid under the
// chosen layout, with the filter, display and statistics lists around it, the
// heading sort and the stat key. The window reads its controls into the query and
// shows what the engine's fill returns; it is hidden on Exit and shown again with
// its controls as they were.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "reports/database/database_actions.h"
#include "reports/database/database_query.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace bb {

struct Program;
class TextGridModel;

class ZTVIEWDATABASE : public QDialog {
  Q_OBJECT
 public:
  ZTVIEWDATABASE(Program& p, QWidget* parent = nullptr);
  ~ZTVIEWDATABASE() override;

  const DatabaseView& View() const { return view_; }
  const DatabaseQuery& Query() const { return query_; }
  QTableView* Grid() const { return grid_; }
  QComboBox* LayoutList() const { return reportList_; }
  QComboBox* StatList() const { return zlist_; }
  QComboBox* TeamList() const { return teamList_; }
  QComboBox* PositionList() const { return positionList_; }
  QComboBox* BatterPitcherList() const { return batterPitcher_; }
  QLineEdit* SearchBox() const { return search_; }
  QPushButton* StatKeyLabel() const { return keyLabel_; }
  QPlainTextEdit* StatKey() const { return key_; }
  // The heading click on grid column `column`, as a click on the view's header.
  void HeadingClicked(int column);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ReadControls();
  void ShowLists();
  void ShowResult();
  void FillNow();
  void ChooseLayout(int layout);
  void ToggleKey();
  void PlaceKey();
  void AddToolsMenu(QPushButton* button);
  void ChangeListed(FoundPlayersAction action);
  void EditLayouts();
  void OpenCard(int row);
  void SwitchLeague(int entry);
  void ShowLeagueName(const std::string& folder);

  Program& p_;
  DatabaseView view_;
  DatabaseQuery query_;
  int designWidth_ = 0;
  QLabel* current_ = nullptr;
  QComboBox *reportList_ = nullptr, *zlist_ = nullptr, *teamList_ = nullptr, *batterPitcher_ = nullptr,
            *positionList_ = nullptr, *bats_ = nullptr, *throws_ = nullptr, *batMin_ = nullptr, *pitchMin_ = nullptr,
            *fieldMin_ = nullptr, *printMax_ = nullptr, *recent_ = nullptr;
  QLineEdit *firstYear_ = nullptr, *lastYear_ = nullptr, *search_ = nullptr, *abbrev_ = nullptr;
  QCheckBox *freeAgents_ = nullptr, *combo_ = nullptr, *positionBox_ = nullptr, *yearBox_ = nullptr, *ageBox_ = nullptr,
            *ratingBox_ = nullptr, *valueBox_ = nullptr, *opening_ = nullptr;
  QLabel* notAll_ = nullptr;
  QPushButton *keyLabel_ = nullptr, *keyClose_ = nullptr, *exit_ = nullptr;
  bool loaded_ = false;
  QPlainTextEdit* key_ = nullptr;
  QTableView* grid_ = nullptr;
  TextGridModel* model_ = nullptr;
  QTimer* typing_ = nullptr;
};

// Shows the window modally over `parent`'s window, which keeps it between showings.
void OpenPlayerDatabaseWindow(Program& p, QWidget* parent);

}  // namespace bb
