// The roster window's hand-managing controls: the clicks of the role charts (a click
// becomes chart, row, column and button for roster/manager_tab/role_placing.h), the
// charts' generate and clear buttons, the preferred relievers, the daily starters
// and daily lineups, the saved and computer lineups, the date frame's buttons, the
// Manager menu's saved-lineup and clearing entries, and the "Manager" page of the
// main tab strip. Every rule is the engine's.
#pragma once

#include <array>

#include <QObject>
#include <QPoint>

#include "roster/manager_tab/manager_tab_display.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace bb {

struct Program;
class RosterWindow;
class TextGridModel;
class PresetLineupsPage;

class ManagerTabControls : public QObject {
  Q_OBJECT
 public:
  ManagerTabControls(Program& p, RosterWindow* window);

  // The window was activated or laid out again.
  void Activated();
  void LayOut();
  // The "Manager" page of the main tab strip drawn again (when it is the one shown).
  void ShowManagerPage();
  QFrame* ManagerPage() const { return page_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildButtons();
  void BuildManagerPage();
  void ChartPressed(int chart, int row, int column, bool right);
  void DailyStartPressed(int row, int column, bool right, bool doubleClick);
  void FollowPointer(QTableView* chart, QPoint at);
  void Redraw();
  void RefillDailyCells(int row);
  void CopySavedLineupNames();
  void Held(int player);
  int Slot() const;

  Program& p_;
  RosterWindow* window_;
  ManagerTabState tab_;
  std::array<QTableView*, 9> charts_{};  // as the window names them
  QFrame* page_ = nullptr;                // the "Manager" page
  std::array<QCheckBox*, 4> rules_{};
  QComboBox* nextVsLeft_ = nullptr;
  QComboBox* nextVsRight_ = nullptr;
  std::array<QTableView*, 4> pageGrids_{};  // next vs LHP, vs RHP, date lineup, upcoming starters
  std::array<TextGridModel*, 4> pageModels_{};
  QLabel* dateLineupLabel_ = nullptr;
  QLabel* messageLabel_ = nullptr;
  QLabel* noDailyLabel_ = nullptr;
  std::array<QLabel*, 2> dailyCaptions_{};
  QLabel* gamesHeader_ = nullptr;
  QListWidget* assignList_ = nullptr;
  QLabel* assignLabel_ = nullptr;
  std::array<QLabel*, 2> rotationCaptions_{};
  QGroupBox* reliefFrame_ = nullptr;
  QLabel* gamesCaption_ = nullptr;
  std::array<QPushButton*, 16> buttons_{};
  PresetLineupsPage* presets_ = nullptr;  // the "Saved Lineups" page
};

}  // namespace bb
