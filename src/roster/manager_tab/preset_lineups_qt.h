// The roster window's "Saved Lineups" page: the ten saved lineups to choose from,
// the chosen one drawn with its positions beside it, and the buttons that use,
// generate, clear and print them. The lineup list and position list are the
// window's own; this page holds them and forwards their clicks to the rules of
// roster/manager_tab/preset_lineups.h.
#pragma once

#include <QObject>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace bb {

struct Program;
class RosterWindow;

// `to` made to hold `from`'s rows, row for row; rows already right are left alone,
// so a list's selection survives a refill that changes nothing.
void CopyListRows(const QListWidget& from, QListWidget& to);

class PresetLineupsPage : public QObject {
  Q_OBJECT
 public:
  PresetLineupsPage(Program& p, RosterWindow* window);
  // After the window laid out its pages (which place the lists for another page).
  void LayOut();
  // The lineup names and the team label again, and the buttons' states.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Shown() const;
  void Redraw();

  Program& p_;
  RosterWindow* window_;
  QWidget* page_ = nullptr;
  QListWidget* lineups_ = nullptr;    // ViewPreSetLineupList
  QListWidget* lineup_ = nullptr;     // PresetLineupList
  QWidget* viewport_ = nullptr;       // its viewport, watched for the pointer
  QListWidget* positions_ = nullptr;  // PreSetPositionList
  QLabel* team_ = nullptr;            // PresetLineupsTeamLabel (the team header writes it)
  QLabel* modify_ = nullptr;
  QLabel* nextNote_ = nullptr;
  QLabel* drag_ = nullptr;            // the picture that follows the pointer
  QPushButton* use_ = nullptr;
  QPushButton* generate_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* print_ = nullptr;
};

}  // namespace bb
