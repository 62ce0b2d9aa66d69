/*
 * Lets the person resume or delete saved games through a modal list whose rows are plain file
 * names. Showing the window removes a stray file and then fills the list; the handlers turn a
 * row's text back into a name, pass it to the saved-game functions and refill the list after a
 * deletion. The dialog result is dropped, so the caller learns the outcome from p_.session:
 * BoxFileName holds the picked name, and GameInProgress becomes "N" on leaving by Exit.
 */
#include "game/resume/resume_game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/resume/saved_game_list.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"

namespace bb {

ResumeGameWindow::ResumeGameWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setWindowTitle("Resume Game");
  setObjectName("ZTRESUMEGAME");
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(list_, 1);
  auto* label = new QLabel("Double-click to resume game.", this);
  label->setObjectName("Label1");
  layout->addWidget(label);
  auto* buttons = new QHBoxLayout;
  auto add = [&](const char* name, const char* caption, void (ResumeGameWindow::*slot)()) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // QDialog makes its push buttons auto-default, so Enter could otherwise press the first one,
    // which deletes games.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
  };
  add("Command1", "Delete Selected Games", &ResumeGameWindow::DeleteSelectedCommand);
  add("ClearCommand", "Delete All Saved Games", &ResumeGameWindow::ClearCommand);
  add("CancelCommand", "Exit", &ResumeGameWindow::ExitCommand);
  layout->addLayout(buttons);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { PickRow(list_->row(item)); });
  connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QListWidgetItem* item = list_->itemAt(at);
    if (!item) {
      p_.Prompt().Beep();
      return;
    }
    DeleteRow(list_->row(item));
  });
  resize(520, 360);
}

void ResumeGameWindow::showEvent(QShowEvent* e) {
  // The stray file must go before the list is built, since its name also holds ".hal" and would
  // get a row.
  RemoveUnnamedPreviousPlay(p_);
  BuildList1();
  QDialog::showEvent(e);
}

void ResumeGameWindow::closeEvent(QCloseEvent* e) {
  p_.session.GameInProgress = "N";
  QDialog::closeEvent(e);
}

void ResumeGameWindow::BuildList1() {
  list_->clear();
  // Latin-1 maps each byte to one character, so the toLatin1 calls below give back the exact bytes
  // of the file name.
  for (const std::string& name : SavedGameFiles(p_)) list_->addItem(QString::fromLatin1(name.c_str()));
}

void ResumeGameWindow::PickRow(int row) {
  QListWidgetItem* item = list_->item(row);
  // item() gives null for a row outside the list, so a bad index does nothing. An unavailable game
  // leaves the window open for another pick.
  if (!item) return;
  if (PickSavedGame(p_, item->text().toLatin1().toStdString()) == ResumePick::Resume) accept();
}

void ResumeGameWindow::DeleteRow(int row) {
  QListWidgetItem* item = list_->item(row);
  if (!item) return;
  const std::string name = item->text().toLatin1().toStdString();
  if (p_.Prompt().Message("Delete " + name, "Delete " + name, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes)
    return;
  DeleteSavedGames(p_, {name});
  BuildList1();
}

void ResumeGameWindow::DeleteSelectedCommand() {
  if (list_->count() == 0) {
    p_.Prompt().Beep();
    return;
  }
  if (p_.Prompt().Message("Delete Selected Saved Games?", "Delete Selected Saved Games?", PromptButtons::YesNo,
                          PromptIcon::Critical) != PromptAnswer::Yes)
    return;
  std::vector<std::string> names;
  // An empty selection gives an empty list of names, and nothing is deleted.
  for (QListWidgetItem* item : list_->selectedItems()) names.push_back(item->text().toLatin1().toStdString());
  DeleteSavedGames(p_, names);
  BuildList1();
}

void ResumeGameWindow::ClearCommand() {
  if (list_->count() == 0) {
    p_.Prompt().Beep();
    return;
  }
  if (p_.Prompt().Message("Clear All Saved Games?", "Clear All Saved Games?", PromptButtons::YesNo, PromptIcon::Critical) !=
      PromptAnswer::Yes)
    return;
  DeleteAllSavedGames(p_);
  BuildList1();
  p_.session.GameInProgress = "N";
  // The name may still be that of an earlier failed pick, whose file is now gone.
  p_.session.BoxFileName.clear();
  reject();
}

void ResumeGameWindow::ExitCommand() {
  p_.session.GameInProgress = "N";
  p_.session.BoxFileName.clear();
  reject();
}

void OpenResumeGameWindow(Program& p, QWidget* parent) {
  ResumeGameWindow window(p, parent);
  window.exec();
}

}  // namespace bb
