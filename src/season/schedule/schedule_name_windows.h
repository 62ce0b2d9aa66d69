// The schedule editor's two small windows: "New Schedule" names a new or copied
// schedule file, "Modify Game Location" picks the park of one game.
#pragma once

#include <QDialog>

#include <vector>

class QLineEdit;
class QListWidget;

namespace bb {

struct Program;

class NewScheduleWindow : public QDialog {
 public:
  // `copyCurrent`: "MODIFY" (a copy of the current schedule under the new name),
  // otherwise "NEW" (an empty schedule).
  NewScheduleWindow(Program& p, bool copyCurrent, const QString& name, QWidget* parent);
  void Ok();

 private:
  Program& p_;
  bool copyCurrent_;
  QLineEdit* name_;
};

class GameLocationWindow : public QDialog {
 public:
  GameLocationWindow(Program& p, int game, QWidget* parent);
  // A double-click on a list entry.
  void Choose(int row);

 private:
  Program& p_;
  int game_;
  QListWidget* parks_;
  std::vector<int> parkNumbers_;
};

}  // namespace bb
