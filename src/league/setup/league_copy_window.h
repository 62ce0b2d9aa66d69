// The league copy window: the active league, the folder to copy it to, and the copy
// button (league_copy.h does the work). The main menu's mode chooses a plain copy
// ("COPY") or a playoff league ("PLAYOFF").
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bb {

struct Program;

class CopyDatabaseWindow : public QDialog {
  Q_OBJECT
 public:
  explicit CopyDatabaseWindow(Program& p, QWidget* parent = nullptr);

  QLineEdit* CopyToText() const { return text1_; }
  QLabel* CurrentFolderLabel() const { return label1_; }
  QPushButton* Button(const QString& name) const;
  void CopyCommand();
  bool Copied() const { return copied_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  bool copied_ = false;
  QLabel* label1_ = nullptr;
  QLineEdit* text1_ = nullptr;
};

// Shows the window modally; true when the league was copied.
bool OpenCopyDatabaseWindow(Program& p, QWidget* parent);

}  // namespace bb
