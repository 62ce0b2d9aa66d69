// The "Resume Game" window: the league folder's saved games, one to double-click
// and continue, and the buttons that delete saved games.
#pragma once

#include <QDialog>

class QListWidget;

namespace bb {

struct Program;

class ResumeGameWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ResumeGameWindow(Program& p, QWidget* parent = nullptr);

  QListWidget* List() const { return list_; }
  // Refills the list from the league folder.
  void BuildList1();
  // A saved game picked (double-click): hidden when it can be resumed.
  void PickRow(int row);
  void DeleteSelectedCommand();
  void ClearCommand();
  void ExitCommand();
  // The right button on a row: "Delete " and the name, Yes deletes it.
  void DeleteRow(int row);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  Program& p_;
  QListWidget* list_ = nullptr;
};

// Shows the window modally; BoxFileName names the picked game when one was picked.
void OpenResumeGameWindow(Program& p, QWidget* parent);

}  // namespace bb
