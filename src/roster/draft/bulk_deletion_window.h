// "Delete  Free Agents": thins out the league's free-agent pool by playing time or by
// statistics year; the engine counts, asks and deletes.
#pragma once

#include <QDialog>

class QLineEdit;

namespace bb {

struct Program;

class BulkDeletionWindow : public QDialog {
  Q_OBJECT
 public:
  explicit BulkDeletionWindow(Program& p, QWidget* parent = nullptr);
  void ExitCommand();

 private:
  Program& p_;
  QLineEdit* pa_ = nullptr;
  QLineEdit* ip_ = nullptr;
  QLineEdit* gp_ = nullptr;
  QLineEdit* firstYear_ = nullptr;
  QLineEdit* lastYear_ = nullptr;
};

// Shows the window modally over `parent` (the players are read first).
void OpenBulkDeletionWindow(Program& p, QWidget* parent);

}  // namespace bb
