// The five small questions of a game, each a modal window that hands its answer
// back: the pitching change (with the departing pitcher kept as designated hitter),
// the runners to steal, the pickoff base, the kind of squeeze, and the batting place
// of a pitcher when the designated hitter moves into the field. A window closed
// without a choice gives the nothing-chosen answer and the caller drops its action.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

// "... Pitching Change?"
class ZTReliefPitcherQuestion : public QDialog {
  Q_OBJECT
 public:
  ZTReliefPitcherQuestion(Program& p, int side, const std::string& question, bool offerDh, QWidget* parent = nullptr);
  bool PitchingChangeOk() const { return ok_; }
  bool LeavePitcherAsDh() const { return leaveAsDh_; }
  void OkClicked();
  void CancelClicked();
  QCheckBox* DhCheck() const { return dhCheck_; }

 private:
  QCheckBox* dhCheck_ = nullptr;
  bool ok_ = false, leaveAsDh_ = false;
};

// "Stealing Bases": the answer is the 1-based line double-clicked, 0 for none.
class ZTSTEAL : public QDialog {
  Q_OBJECT
 public:
  explicit ZTSTEAL(const std::vector<std::string>& choices, QWidget* parent = nullptr);
  int Choice() const { return choice_; }
  // A double-click on line `line` (0: on no line, which abandons the steal).
  void LineDoubleClicked(int line);
  QListWidget* List() const { return list_; }

 private:
  QListWidget* list_ = nullptr;
  int choice_ = 0;
};

// "Choose Pickoff Base": the answer is the 1-based line, 0 for cancel. The close
// box does not close it.
class ZTPickoff : public QDialog {
  Q_OBJECT
 public:
  explicit ZTPickoff(const std::vector<std::string>& choices, QWidget* parent = nullptr);
  int Choice() const { return choice_; }
  void LineDoubleClicked(int line);
  // "1", "2" or "3" picks that base when it is offered; other keys do nothing.
  void KeyTyped(char key);
  void CancelClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QListWidget* list_ = nullptr;
  int choice_ = 0;
};

// "Squeeze Choice?": "SUICIDE", "SAFETY", or "NONE" when closed.
class ZTSqueezeChoice : public QDialog {
  Q_OBJECT
 public:
  explicit ZTSqueezeChoice(QWidget* parent = nullptr);
  const std::string& SqueezeCall() const { return call_; }
  void Choose(const std::string& call);

 private:
  std::string call_ = "NONE";
};

// "Choose Player To Be Removed From Lineup": the place 1..9, or 99.
class ZtFindNewPitcherSpot : public QDialog {
  Q_OBJECT
 public:
  ZtFindNewPitcherSpot(Program& p, int side, int dhPlace, QWidget* parent = nullptr);
  int NewPitcherPlace() const { return place_; }
  void LineDoubleClicked(int line);
  QListWidget* List() const { return list_; }

 private:
  Program& p_;
  int dhPlace_;
  QListWidget* list_ = nullptr;
  int place_ = 99;
};

}  // namespace bb
