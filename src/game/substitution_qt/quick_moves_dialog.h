// The quick windows of a person's moves during a game: the batting place of an
// entering player, the quick fielder, the quick pinch runner and the base coach.
// Each fills itself from the engine's view-models and hands every click to the
// engine's commands; the questions on the way are the prompt interface's.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/runners/base_coach.h"
#include "game/substitution/base_coach_clock.h"
#include "manager/computer_manager.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace bb {

struct Program;
struct TextGrid;

// Shows a text grid in a table.
void FillTable(QTableView* table, const TextGrid& grid);

// "Select a lineup location for ...": the chosen place, or -99 when closed.
class ZTDoubleSwitchQuickBox : public QDialog {
  Q_OBJECT
 public:
  ZTDoubleSwitchQuickBox(Program& p, int side, int player, int position, bool bullpenShown, QWidget* parent = nullptr);
  int ChosenLineupPlace() const { return chosen_; }
  bool DoubleSwitchLeftIn() const { return leftIn_; }
  void PlaceClicked(int place);
  void SetAnywhere(bool on);
  QPushButton* PlaceButton(int place) const { return buttons_[static_cast<std::size_t>(place)]; }

 private:
  void DisplaySwitchCommands();
  Program& p_;
  int side_, player_, position_;
  bool bullpenShown_;
  std::array<QPushButton*, 10> buttons_{};
  QCheckBox* anywhere_ = nullptr;
  QLabel* pitcherSpot_ = nullptr;
  int chosen_ = -99;
  bool leftIn_ = false;
};

// "Quick Fielder" for the fielding side's position 2..9.
class ZTQUICKFIELDER : public QDialog {
  Q_OBJECT
 public:
  ZTQUICKFIELDER(Program& p, int position, QWidget* parent = nullptr);
  // A click on candidate line `line` (0-based): true when the lineup changed.
  bool LineClicked(int line);
  void SetShowAll(bool on);
  QListWidget* List() const { return list_; }

 private:
  void Fill();
  Program& p_;
  int position_;
  bool showAll_ = false;
  QListWidget* list_ = nullptr;
  QLabel* positionLabel_ = nullptr;
  QLabel* fielderLabel_ = nullptr;
  std::vector<int> players_;
};

// "Quick Pinch Runner" for the batting side's runner on a base.
class ZTQuickPinchRunner : public QDialog {
  Q_OBJECT
 public:
  ZTQuickPinchRunner(Program& p, int base, int replacedPlace, QWidget* parent = nullptr);
  // A double-click on grid row `row` (row 0 is the heading): true when changed.
  bool RowDoubleClicked(int row);
  void SetIncludePitchers(bool on);
  QTableView* Grid() const { return grid_; }

 private:
  void Fill();
  Program& p_;
  int base_, replacedPlace_;
  bool includePitchers_ = false;
  QTableView* grid_ = nullptr;
  QLabel* prompt_ = nullptr;
  std::vector<int> runners_;
};

// "Base Coach": one yes-or-no decision, with the league's clock.
class ZTbasecoach : public QDialog {
  Q_OBJECT
 public:
  ZTbasecoach(Program& p, QWidget* parent = nullptr);
  // Fills the window for the question and starts the clock.
  void Put(const BaseCoachAsk& ask);
  void ButtonClicked(bool yes);
  void KeyTyped(char key);
  void Tick();
  const BaseCoachClock& Clock() const { return clock_; }
  QLabel* CoachImage() const { return coachImage_; }
  QLabel* TeamImage() const { return teamImage_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void EndIfDone();
  Program& p_;
  BaseCoachClock clock_;
  QTimer timer_;
  QLabel* question_ = nullptr;
  QLabel* hit_ = nullptr;
  QLabel* runner_ = nullptr;
  QLabel* arm_ = nullptr;
  QLabel* manager_ = nullptr;
  QLabel* clockLabel_ = nullptr;
  QLabel* doublePlay_ = nullptr;
  QLabel* coachImage_ = nullptr;
  QLabel* teamImage_ = nullptr;
  QPoint placedAt_;
};

// Runs a question's window until it is answered. The default waits for the person
// (`exec`), except on a platform without a display, where nobody can answer and
// the window is closed unanswered (the caller's action is abandoned). Tests pass
// their own runner, which answers the window the way a person would.
using DialogRunner = std::function<void(QDialog&)>;
void RunDialogForPerson(QDialog& dialog);

// What the game screen does before a question is put to the person in the middle
// of a play: it shows the play so far, so the question comes after what it is about.
using BeforeAsking = std::function<void()>;

// The game screen's base coach: the window asks the person and waits.
class WindowBaseCoach : public BaseCoach {
 public:
  WindowBaseCoach(Program& p, QWidget* parent, DialogRunner run = RunDialogForPerson, BeforeAsking before = {})
      : p_(p), parent_(parent), run_(std::move(run)), before_(std::move(before)) {}
  bool Answer(const BaseCoachAsk& ask) override;

 private:
  Program& p_;
  QWidget* parent_;
  DialogRunner run_;
  BeforeAsking before_;
};

// The manager port of the game screen: the small dialogs and the place box answer
// the person's questions, and message boxes ask whether the computer may make a
// change the game preferences warn of and confirm an intentional walk; the
// computer's decisions stay the computer manager's.
class WindowManagerPort : public ComputerManager {
 public:
  explicit WindowManagerPort(QWidget* parent, DialogRunner run = RunDialogForPerson, BeforeAsking before = {})
      : parent_(parent), run_(std::move(run)), before_(std::move(before)) {}
  int ChooseSteal(Program& p, const std::vector<std::string>& choices) override;
  int ChoosePickoffBase(Program& p, const std::vector<std::string>& choices) override;
  std::string ChooseSqueezeKind(Program& p) override;
  bool ConfirmIntentionalWalk(Program& p) override;
  bool ConfirmRelief(Program& p, int side, int pitcher, const std::string& question, bool offerDh,
                     bool& leaveAsDh) override;
  int ChooseDoubleSwitchPlace(Program& p, int side, int pitcher, bool& doubleSwitchMade) override;
  int ChooseLineupPlace(Program& p, int side, int player, int position, bool& leftIn) override;
  int FindNewPitcherSpot(Program& p, int side, int dhPlace, int position) override;
  // "Allow Computer Manager Lineup Change?", asked when the change's "Warn Before
  // Computer:" preference is checked; otherwise the change is allowed.
  bool AllowComputerChange(Program& p, int side, ComputerChange kind, const std::string& question) override;

 private:
  QWidget* parent_;
  DialogRunner run_;
  BeforeAsking before_;
};

// Puts the windows above in charge of the person's questions for the game shown in
// `window`, and takes them away again (the computer's answers return).
void InstallPersonWindows(Program& p, QWidget* window, DialogRunner run = RunDialogForPerson, BeforeAsking before = {});
void RemovePersonWindows(Program& p);

}  // namespace bb
