// "Choose Team For Internet Opponent": on the host of an internet game, before the
// game is sent, the person picks the side the opponent will manage.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace bb {

struct Program;

class OpponentSideDialog : public QDialog {
  Q_OBJECT
 public:
  explicit OpponentSideDialog(Program& p, QWidget* parent = nullptr);
  // Forgets the sides chosen before and captions the team buttons.
  void Activate();
  // A team button (1 visitors, 2 home): the sides are fixed and the dialog closes.
  void TeamClicked(int side);
  QPushButton* TeamButton(int side) const { return team_[side]; }
  QLabel* SendingLabel() const { return sending_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  QPushButton* team_[3] = {};
  QLabel* sending_ = nullptr;
};

// Shows the dialog modally; the side the opponent manages (0 when cancelled).
int ChooseOpponentSideModal(Program& p, QWidget* parent);

}  // namespace bb
