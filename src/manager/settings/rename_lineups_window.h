// "Rename Saved Lineups": the names of the current team's ten saved lineups.
#pragma once

#include <QDialog>

class QLineEdit;

namespace bb {

struct Program;

class RenameLineupsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit RenameLineupsWindow(Program& p, QWidget* parent = nullptr);
  // Shows the names of CurrentTeam, trimmed.
  void ShowNames();
  // "Set To Default Names": in memory, and in the boxes.
  void DefaultNamesCommand();
  // "Save": checks, stores and writes the names, then hides.
  void SaveCommand();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  QLineEdit* boxes_[10] = {};
};

void OpenRenameLineupsWindow(Program& p, QWidget* parent);

}  // namespace bb
