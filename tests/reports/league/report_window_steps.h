// What the report window tests share: saving a picture when BB_SCREENSHOT_DIR is set,
// the grid a table view shows, and opening a modal window by a trigger and looking
// at it before it is closed.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include <QApplication>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/grid/text_grid_model_qt.h"

namespace bb::test {

inline void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

inline const TextGrid& Shown(QTableView* view) { return static_cast<TextGridModel*>(view->model())->Grid(); }

template <class Window>
void OpenFromTheMenu(const std::function<void()>& trigger, const std::function<void(Window*)>& look) {
  bool seen = false;
  QTimer::singleShot(50, [&] {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    seen = window != nullptr;
    if (window == nullptr) {
      QWidget* other = QApplication::activeModalWidget();
      ADD_FAILURE() << "window not open: " << (other != nullptr ? other->metaObject()->className() : "none");
      if (other != nullptr) other->close();
      return;
    }
    look(window);
    window->close();
  });
  trigger();
  EXPECT_TRUE(seen);
}

}  // namespace bb::test
