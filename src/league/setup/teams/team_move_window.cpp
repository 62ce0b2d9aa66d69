/*
 * Shows the team numbers as a list and turns a mouse press and release on it into a team move. The
 * event filter sends a press to Pick, which remembers the team, and a release to Drop, which calls
 * MoveTeam and rebuilds the list on success. Both look up the clicked row by its index in rows_,
 * so rows_ and the list's items must always be filled together, as BuildTeamList does.
 */
#include "league/setup/teams/team_move_window.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "store/league/team_directory.h"

namespace bb {

MoveTeamsWindow::MoveTeamsWindow(Program& p, int singleTeam, QWidget* parent)
    : QDialog(parent), p_(p), singleTeam_(singleTeam) {
  setObjectName("ZtMoveTeams2021");
  setWindowTitle("Move Teams");
  setModal(true);
  setSizeGripEnabled(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* label = new QLabel("Drag Team To Available Location", this);
  label->setObjectName("Label1");
  list_ = new QListWidget(this);
  list_->setObjectName("TEAMList");
  QFont fixed("Courier New");
  fixed.setStyleHint(QFont::TypeWriter);
  list_->setFont(fixed);
  list_->setMinimumSize(460, 560);
  // Mouse events of a scrolling list arrive at its viewport, not at the list widget, so the filter
  // has to sit there.
  list_->viewport()->installEventFilter(this);
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  // Hiding the dialog also ends its exec() loop, which lets OpenMoveTeamsWindow return.
  connect(exit, &QPushButton::clicked, this, [this] {
    LoadTeamDirectory(p_);
    hide();
  });
}

QPushButton* MoveTeamsWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

// The list is built at each showing and not in the constructor, so Rows() is empty until the
// window is shown or BuildTeamList is called.
void MoveTeamsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  BuildTeamList();
}

// Reads the directory before building the rows, so they show what the files hold now. The row of
// singleTeam_ is made current and visible, but picked_ stays untouched: a press is still needed
// before a drop counts.
void MoveTeamsWindow::BuildTeamList() {
  LoadTeamDirectory(p_);
  rows_ = MoveListRows(p_);
  list_->clear();
  for (const MoveListRow& r : rows_) list_->addItem(QString::fromStdString(r.text));
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (singleTeam_ > 0 && rows_[i].team == singleTeam_) {
      list_->setCurrentRow(static_cast<int>(i));
      list_->scrollToItem(list_->item(static_cast<int>(i)));
      moveFrom_ = singleTeam_;
    }
}

// Clears picked_ first, so that each early return leaves nothing to drop. A header gives -1 and an
// open row 0; both fail the test before the table is indexed.
void MoveTeamsWindow::Pick(int row) {
  picked_ = false;
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  list_->setCurrentRow(row);
  moveFrom_ = rows_[static_cast<std::size_t>(row)].team;
  const bool team = moveFrom_ > 0 && p_.directory->TeamTable[static_cast<std::size_t>(moveFrom_)].TeamInUse == 1;
  if (!team) {
    p_.Prompt().Message("Please select a team to move!", "Please select a team to move!");
    return;
  }
  picked_ = true;
}

void MoveTeamsWindow::Drop(int row) {
  // A refused pick has been told already; there is nothing to drop.
  if (!picked_) return;
  picked_ = false;
  // Letting go on a header, on a team in use or outside the rows gives 0, which MoveTeam refuses
  // with its own message. The pick is already cleared by then, so another try starts with a new
  // press.
  const int to = row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].open : 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TeamMoveOutcome outcome = MoveTeam(p_, moveFrom_, to);
  QApplication::restoreOverrideCursor();
  if (outcome != TeamMoveOutcome::Moved) return;
  BuildTeamList();
  // A move asked for from one team's menu ends the window when that team was the first.
  if (singleTeam_ == 1) hide();
}

bool MoveTeamsWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == list_->viewport() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
    const auto* mouse = static_cast<QMouseEvent*>(e);
    // Where there is no item under the mouse the row is -1, which Pick and Drop both check for.
    const int row = list_->row(list_->itemAt(mouse->position().toPoint()));
    if (e->type() == QEvent::MouseButtonPress) Pick(row);
    else Drop(row);
    // Returning true keeps the press and release from the list's own handling, which is why Pick
    // sets the current row itself.
    return true;
  }
  return QDialog::eventFilter(watched, e);
}

void OpenMoveTeamsWindow(Program& p, QWidget* parent, int singleTeam) {
  MoveTeamsWindow window(p, singleTeam, parent);
  window.exec();
}

}  // namespace bb
