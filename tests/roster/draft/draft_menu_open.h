// The draft's windows opened as a user opens them, from the main window's menu, and
// their screenshots.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/main_window.h"

namespace bb::test {

// A picture of `w` in BB_SCREENSHOT_DIR, when that is set.
inline void SaveScreenshot(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// Runs `command` of the main window's menu; `check` gets the modal window of type W
// it shows, which must fit a 1280x800 screen. False when no such window came.
template <class W>
bool OpenFromMainMenu(Program& p, MenuCommand command, const std::function<void(W*)>& check) {
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (w == nullptr) return;
    seen = true;
    EXPECT_LE(w->frameGeometry().width(), 1280);
    EXPECT_LE(w->frameGeometry().height(), 800);
    check(w);
  });
  main.Action(command)->trigger();
  return seen;
}

}  // namespace bb::test
