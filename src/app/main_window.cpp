#include "app/main_window.h"

#include "app/program.h"

namespace bb {

MainWindow::MainWindow(Program& p, QWidget* parent) : QMainWindow(parent), p_(p) {
  setWindowTitle(QStringLiteral("Varnix! PC Baseball"));
  resize(1024, 720);
}

}  // namespace bb
