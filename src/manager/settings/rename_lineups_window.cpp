/*
 * Edits the ten saved lineup names of whichever team is CurrentTeam when each action runs. Showing
 * the window loads the names into the boxes, and saving passes the box texts to SaveLineupNames,
 * whose result decides whether the window closes. The window is modal and is kept for reuse when
 * it has a parent.
 */
#include "manager/settings/rename_lineups_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "manager/settings/lineup_names.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

RenameLineupsWindow::RenameLineupsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTRenameLineups");
  setWindowTitle("Rename Saved Lineups");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Vs Left", this), 0, 1);
  grid->addWidget(new QLabel("Vs Right", this), 0, 3);
  // The names fill two columns of five, each numbered 1 to 5. For k = 7 the label reads 3 and
  // stands in row 3, column 2, with its box RenameText8 in column 3. Index k is also the name's
  // place in the array that is loaded and saved.
  for (int k = 0; k < 10; ++k) {
    const int column = k < 5 ? 0 : 2;
    const int row = k % 5 + 1;
    grid->addWidget(new QLabel(QString::number(k % 5 + 1), this), row, column);
    boxes_[k] = new QLineEdit(this);
    boxes_[k]->setObjectName(QString("RenameText%1").arg(k + 1));
    boxes_[k]->setMaxLength(kLineupNameLength);
    grid->addWidget(boxes_[k], row, column + 1);
  }
  auto* defaults = new QPushButton("Set To Default Names", this);
  defaults->setObjectName("Command1");
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  grid->addWidget(defaults, 6, 0, 1, 2);
  grid->addWidget(save, 6, 2, 1, 2);
  connect(defaults, &QPushButton::clicked, this, [this] { DefaultNamesCommand(); });
  connect(save, &QPushButton::clicked, this, [this] { SaveCommand(); });
}

// A reused window still holds the texts of its last showing, so the boxes are refilled each time,
// which drops unsaved typing and picks up a changed team.
void RenameLineupsWindow::showEvent(QShowEvent* e) {
  ShowNames();
  QDialog::showEvent(e);
}

void RenameLineupsWindow::ShowNames() {
  auto names = LineupNamesOf(p_, p_.working->CurrentTeam);
  for (int k = 0; k < 10; ++k) boxes_[k]->setText(QString::fromStdString(names[static_cast<std::size_t>(k)]));
}

// The defaults are set before the boxes are refilled, because ShowNames reads the names back from
// the program. Closing without Save does not bring the earlier names back.
void RenameLineupsWindow::DefaultNamesCommand() {
  SetDefaultLineupNames(p_, p_.working->CurrentTeam);
  ShowNames();
}

void RenameLineupsWindow::SaveCommand() {
  std::array<std::string, 10> names;
  for (int k = 0; k < 10; ++k) names[static_cast<std::size_t>(k)] = boxes_[k]->text().toStdString();
  std::string error;
  // Both failures return with the window open and the typed texts intact, so the user can correct
  // them or try again. Only Saved hides it, which also ends the exec() loop in
  // OpenRenameLineupsWindow.
  switch (SaveLineupNames(p_, p_.working->CurrentTeam, names, error)) {
    case LineupNamesSave::MissingName:
      p_.Prompt().Message("Missing Lineup Name!", "Missing Lineup Name!");
      return;
    case LineupNamesSave::WriteFailed:
      p_.Prompt().Message("The lineup names could not be saved: " + error, "Rename Saved Lineups",
                          PromptButtons::Ok, PromptIcon::Critical);
      return;
    case LineupNamesSave::Saved:
      hide();
      return;
  }
}

void OpenRenameLineupsWindow(Program& p, QWidget* parent) {
  // Only direct children are searched, so a window belonging to a nested widget is not picked up.
  RenameLineupsWindow* window = parent ? parent->findChild<RenameLineupsWindow*>(QString(), Qt::FindDirectChildrenOnly)
                                       : nullptr;
  if (!window) window = new RenameLineupsWindow(p, parent);
  window->exec();
  // With a parent, Qt's ownership frees the window later; without one, nothing else would.
  if (!parent) delete window;
}

}  // namespace bb
