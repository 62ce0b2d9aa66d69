/*
 * Shows the team's players in a dialog and runs a move on the selected ones. The constructor fills
 * view_ once and adds the rows in the order of view_.PlayerLines, so a row number is also an index
 * into view_.PlayerIndex. A button click goes to Run, which turns the selected rows into roster
 * places, calls RunMultiMove and closes the dialog when that returns true. Program and handoff are
 * held by reference and must outlive the dialog.
 */
#include "roster/moves/multi_moves_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop/colour_qt.h"
#include "platform/text/text_encoding.h"
#include "roster/moves/trade_window.h"

namespace bb {

namespace {

// The texts are in code page 1252 while fromStdString expects UTF-8; without the conversion
// accented letters would show wrongly.
QString Shown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

struct CommandButton {
  MultiMoveCommand command;
  const char* caption;
  const char* name;
};
// The order here is the order of the buttons on screen and of buttons_, which has room for five;
// another row needs a larger array in the class.
constexpr CommandButton kButtons[] = {
    {MultiMoveCommand::SetActive, "Set Active", "MakeActiveCommand"},
    {MultiMoveCommand::SetInactive, "Set Inactive", "MakeInactiveCommand"},
    {MultiMoveCommand::Trade, "Trade Players", "TradeCommand"},
    {MultiMoveCommand::Release, "Release Players", "ReleaseCommand"},
    {MultiMoveCommand::Delete, "Delete Players", "DeleteCommand"},
};

}  // namespace

MoveMultiplePlayersWindow::MoveMultiplePlayersWindow(Program& p, RosterHandoff& h, QWidget* parent)
    : QDialog(parent), p_(p), h_(h) {
  setObjectName("ZTMoveMultiplePlayers");
  setWindowTitle("Delete\\Release Multiple Players");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  view_ = ActivateMultiMoveWindow(p_, h_);
  auto* layout = new QVBoxLayout(this);
  teamLabel_ = new QLabel(Shown(view_.TeamLabel), this);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setAlignment(Qt::AlignCenter);
  QFont big = teamLabel_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.4);
  teamLabel_->setFont(big);
  // Home colours that are one colour would hide the text: the window's own then.
  if (view_.ForeColor != view_.BackColor) {
    QPalette pal = teamLabel_->palette();
    pal.setColor(QPalette::WindowText, ToQColor(view_.ForeColor));
    pal.setColor(QPalette::Window, ToQColor(view_.BackColor));
    teamLabel_->setPalette(pal);
  }
  layout->addWidget(teamLabel_);
  auto* body = new QHBoxLayout;
  players_ = new QListWidget(this);
  players_->setObjectName("PlayerList");
  // A click switches one row on or off without a modifier key and leaves the others selected.
  players_->setSelectionMode(QAbstractItemView::MultiSelection);
  for (const std::string& line : view_.PlayerLines) players_->addItem(Shown(line));
  players_->setMinimumSize(260, 420);
  body->addWidget(players_, 1);
  auto* side = new QVBoxLayout;
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  teamList_->addItem("Select A Trade Team");
  side->addWidget(teamList_);
  for (std::size_t k = 0; k < std::size(kButtons); ++k) {
    auto* b = new QPushButton(kButtons[k].caption, this);
    b->setObjectName(kButtons[k].name);
    // Copied to a local so that the handler keeps its own command after the loop has moved on.
    const MultiMoveCommand command = kButtons[k].command;
    connect(b, &QPushButton::clicked, this, [this, command] { Run(command); });
    buttons_[k] = b;
    side->addWidget(b);
  }
  side->addStretch(1);
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  side->addWidget(exit);
  body->addLayout(side);
  layout->addLayout(body);
  resize(520, 560);
}

// The search goes through kButtons because buttons_ holds the widgets at the same positions; a
// command without a row gives null.
QPushButton* MoveMultiplePlayersWindow::Button(MultiMoveCommand command) const {
  for (std::size_t k = 0; k < std::size(kButtons); ++k)
    if (kButtons[k].command == command) return buttons_[k];
  return nullptr;
}

void MoveMultiplePlayersWindow::Run(MultiMoveCommand command) {
  std::vector<int> selected;
  // This relies on the rows still being in the order of view_: sorting the widget alone would send
  // the move to other players.
  for (int row = 0; row < players_->count(); ++row)
    if (players_->item(row)->isSelected()) selected.push_back(view_.PlayerIndex[static_cast<std::size_t>(row)]);
  // The trade window opens from inside this call, after the question is answered Yes, with this
  // dialog as its parent.
  const bool hide = RunMultiMove(p_, h_, command, selected, players_->count(),
                                 [this] { OpenTradePlayerWindow(p_, this, h_); });
  // Otherwise the dialog stays open with its selection, so the user can change it and try again.
  if (hide) accept();
}

void OpenMoveMultiplePlayersWindow(Program& p, QWidget* parent, RosterHandoff& h) {
  MoveMultiplePlayersWindow window(p, h, parent);
  // exec returns only when the dialog is closed, so the window on the stack and the references it
  // holds stay valid throughout.
  window.exec();
}

}  // namespace bb
