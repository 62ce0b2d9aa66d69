// "Email Manager": the league members a team's game plan can be mailed to; a
// double-click prepares the plan for the member in the desktop's mail program.
#pragma once

#include <memory>
#include <vector>

#include <QDialog>

#include "manager/settings/manager_export.h"

class QListWidget;

namespace bb {

struct Program;
class Mailer;

class EmailGamePlanWindow : public QDialog {
  Q_OBJECT
 public:
  explicit EmailGamePlanWindow(Program& p, QWidget* parent = nullptr);
  ~EmailGamePlanWindow() override;
  // The mail layer the window hands the plan to (the desktop's by default).
  void SetMailer(std::unique_ptr<Mailer> mailer);
  // Fills the list from the address book.
  void ListGamePlanRecipients();
  // Prepares the plan for the member on list line `row` (0-based) and hides.
  void EmailGamePlanTo(int row);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  QListWidget* list_ = nullptr;
  std::vector<GamePlanRecipient> recipients_;
  std::unique_ptr<Mailer> mailer_;
};

// The roster screen's "Email Manager": the window when the address book has a usable
// entry, otherwise "Your Address Book Is Empty!".
void OpenEmailGamePlanWindow(Program& p, QWidget* parent);

}  // namespace bb
