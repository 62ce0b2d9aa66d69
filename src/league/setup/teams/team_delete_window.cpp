/*
 * Shows the deletable teams in a multi-selection list and passes the picked team numbers to
 * DeleteTeams. Each show runs Activate(), which fills teams_ and the visible list together, and
 * DeleteCommand() relies on the two having the same order. The window closes only after a deletion
 * that worked; a refusal, a declined prompt or a failure leaves it open.
 */
#include "league/setup/teams/team_delete_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "program/program.h"

namespace bb {
namespace {
// Shared by the constructor and DeleteCommand(), which puts this text back after the wait message.
constexpr const char* kPlayedNote = "Teams that have already played games may not be deleted.";
}  // namespace

DeleteTeamsWindow::DeleteTeamsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZtDeleteTeams2021");
  setWindowTitle("Delete Teams");
  setModal(true);
  setSizeGripEnabled(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* label = new QLabel("Select Teams To Delete And Press Delete", this);
  label->setObjectName("Label1");
  note_ = new QLabel(kPlayedNote, this);
  note_->setObjectName("Label2");
  list_ = new QListWidget(this);
  list_->setObjectName("TEAMList");
  // In this mode a click toggles one row and leaves the others selected, without a modifier key.
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  list_->setMinimumSize(360, 420);
  auto* all = new QPushButton("Select All", this);
  all->setObjectName("SelectAllCommand");
  auto* clear = new QPushButton("Clear", this);
  clear->setObjectName("ClearCommand");
  auto* remove = new QPushButton("Delete Selected Teams ", this);
  remove->setObjectName("DeleteTeamsCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("Command4");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(all);
  buttons->addWidget(clear);
  buttons->addStretch(1);
  buttons->addWidget(remove);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addWidget(note_);
  layout->addLayout(buttons);
  connect(all, &QPushButton::clicked, list_, &QListWidget::selectAll);
  connect(clear, &QPushButton::clicked, list_, &QListWidget::clearSelection);
  connect(remove, &QPushButton::clicked, this, [this] { DeleteCommand(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

QPushButton* DeleteTeamsWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void DeleteTeamsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

// Row i of the list must stay teams_[i]. Cities can repeat, so the position, not the text,
// identifies a team; sorting or filtering the list alone would delete the wrong teams.
void DeleteTeamsWindow::Activate() {
  teams_ = DeletableTeams(p_);
  list_->clear();
  for (const DeletableTeam& t : teams_) list_->addItem(QString::fromStdString(t.name));
}

// With rows 0 and 2 selected, the numbers in teams_[0] and teams_[2] are sent. An empty choice is
// passed on too, since DeleteTeams has the message for it.
void DeleteTeamsWindow::DeleteCommand() {
  std::vector<int> chosen;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->isSelected()) chosen.push_back(teams_[static_cast<std::size_t>(i)].team);
  note_->setText("Please wait..");
  // Override cursors stack, so this one needs exactly one restore; an early return placed between
  // the two calls would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int deleted = DeleteTeams(p_, chosen);
  QApplication::restoreOverrideCursor();
  note_->setText(kPlayedNote);
  if (deleted > 0) hide();
}

void OpenDeleteTeamsWindow(Program& p, QWidget* parent) {
  DeleteTeamsWindow window(p, parent);
  window.exec();
}

}  // namespace bb
