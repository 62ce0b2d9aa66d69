// The program's main window.
#pragma once

#include <QMainWindow>

namespace bb {

struct Program;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Program& p, QWidget* parent = nullptr);

 private:
  Program& p_;
};

}  // namespace bb
