#include <QApplication>

#include "app/main_window.h"
#include "app/program.h"
#include "platform/prompt_qt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bb::Program program;
  program.rng.SeedFromClock();
  bb::MainWindow window(program);
  program.SetPrompter(bb::MakeQtPrompter(&window));
  window.show();
  return app.exec();
}
