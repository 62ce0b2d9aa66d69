/*
 * Shows the address book members who can receive a game plan and sends the current team's plan to
 * the one double-clicked. Each showing refills recipients_ and the visible list together, so a row
 * number is also the index of the recipient. EmailGamePlan does the export and mailing through the
 * window's mailer; the window only reports the outcome and hides.
 */
#include "manager/settings/email_game_plan_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop/mail.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

EmailGamePlanWindow::EmailGamePlanWindow(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), mailer_(std::make_unique<DesktopMailer>()) {
  setObjectName("ZTEMAILGAMEPLAN");
  setWindowTitle("Email Manager");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* label = new QLabel("Double-click recipient name to send .coa file.", this);
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addWidget(cancel);
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { EmailGamePlanTo(list_->row(item)); });
}

// Defined here and not in the header, where Mailer is only declared: unique_ptr needs the complete
// type to delete it.
EmailGamePlanWindow::~EmailGamePlanWindow() = default;

void EmailGamePlanWindow::SetMailer(std::unique_ptr<Mailer> mailer) { mailer_ = std::move(mailer); }

void EmailGamePlanWindow::showEvent(QShowEvent* e) {
  ListGamePlanRecipients();
  QDialog::showEvent(e);
}

void EmailGamePlanWindow::ListGamePlanRecipients() {
  // The bb:: is required, since the member function of the same name hides the free one.
  recipients_ = bb::ListGamePlanRecipients(p_);
  list_->clear();
  for (const GamePlanRecipient& r : recipients_) list_->addItem(QString::fromStdString(r.name));
}

void EmailGamePlanWindow::EmailGamePlanTo(int row) {
  // Also turns away -1, which QListWidget gives for an item it does not hold.
  if (row < 0 || row >= static_cast<int>(recipients_.size())) return;
  setCursor(Qt::WaitCursor);
  const WorkingSet& w = *p_.working;
  GamePlanResult r = EmailGamePlan(p_, w.CurrentTeam, w.TeamSlot, recipients_[static_cast<std::size_t>(row)], *mailer_);
  unsetCursor();
  // The result's message serves as both text and title, for success and failure alike, and the
  // window hides after either.
  p_.Prompt().Message(r.message, r.message);
  hide();
}

void OpenEmailGamePlanWindow(Program& p, QWidget* parent) {
  // Checked before a window is created, so an address book without a usable entry gets just the
  // message.
  if (!HasUsableGamePlanRecipient(p)) {
    p.Prompt().Message("Your Address Book Is Empty!", "Your Address Book Is Empty!");
    return;
  }
  EmailGamePlanWindow* window =
      parent ? parent->findChild<EmailGamePlanWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new EmailGamePlanWindow(p, parent);
  window->exec();
  if (!parent) delete window;
}

}  // namespace bb
