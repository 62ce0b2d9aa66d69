// The all-star team window: the active league's folder, the folder the all-star
// league goes to, and the button that builds it. Modal over the main window, which
// keeps it hidden between showings; the engine does the whole job.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bb {

struct Program;

class ZTCreateAllStarTeams : public QDialog {
  Q_OBJECT
 public:
  ZTCreateAllStarTeams(Program& p, QWidget* parent = nullptr);
  ~ZTCreateAllStarTeams() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Create();

  Program& p_;
  QLabel* label1_;
  QLineEdit* text1_;
  QPushButton *create_, *cancel_;
};

// Opens the window modally over `parent`'s window (the one it keeps).
void OpenCreateAllStarTeamsWindow(Program& p, QWidget* parent);

}  // namespace bb
