/*
 * Asks for the opponent's side in a modal box and leaves the answer in the game's state, not in
 * the dialog. Each showing runs Activate, which starts the choice afresh and captions the buttons;
 * a click then runs ChooseOpponentSide and closes the box.
 */
#include "game/control_qt/opponent_side_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "engine/session/game_state.h"
#include "game/control/game_setup_confirm.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"

namespace bb {

OpponentSideDialog::OpponentSideDialog(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTINTchooseteam");
  setWindowTitle("Choose Team For Internet Opponent");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(" Choose team for internet opponent:", this);
  prompt->setObjectName("Label1");
  layout->addWidget(prompt);
  for (int side = 1; side <= 2; ++side) {
    team_[side] = new QPushButton(this);
    team_[side]->setObjectName(QString("TeamCommand(%1)").arg(side));
    // QDialog makes its push buttons auto-default, so without this the Enter key could press one.
    team_[side]->setAutoDefault(false);
    layout->addWidget(team_[side]);
    connect(team_[side], &QPushButton::clicked, this, [this, side] { TeamClicked(side); });
  }
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  cancel->setAutoDefault(false);
  layout->addWidget(cancel);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  sending_ = new QLabel("     Sending game data, please wait..     ", this);
  sending_->setObjectName("SendingGameDataLabel");
  sending_->hide();
  layout->addWidget(sending_);
}

void OpponentSideDialog::Activate() {
  sending_->hide();
  const auto captions = BeginOpponentSideChoice(p_);
  for (int side = 1; side <= 2; ++side) {
    team_[side]->setText(QString::fromStdString(Cp1252ToUtf8(captions[static_cast<std::size_t>(side)])));
  }
}

void OpponentSideDialog::TeamClicked(int side) {
  sending_->show();
  // The label must be painted at once, because ChooseOpponentSide runs before control returns to
  // the event loop.
  sending_->repaint();
  ChooseOpponentSide(p_, side);
  accept();
}

void OpponentSideDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

int ChooseOpponentSideModal(Program& p, QWidget* parent) {
  OpponentSideDialog dialog(p, parent);
  dialog.exec();
  // The result of exec() is not needed: Activate forgot the earlier sides, so a cancelled dialog
  // reads 0 here.
  return p.game->NetRemoteSide;
}

}  // namespace bb
