// Steps run on a modal window once it is up, for window tests that open it as a
// person does (a menu entry or a button whose call returns only when the window
// closes). With BB_SCREENSHOT_DIR set, SaveShot puts a widget there as a PNG.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace bb::test {

inline void SaveShot(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// The child control of that object name; a test failure when there is none.
template <typename T>
T* ChildNamed(QWidget* w, const char* name) {
  T* found = w->findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Runs `steps` on the modal window of type W as soon as it is the active one.
template <typename W>
void WhenModalShown(std::function<void(W&)> steps, int tries = 0) {
  QTimer::singleShot(20, [steps, tries] {
    auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
    if (window == nullptr) {
      if (tries < 100) WhenModalShown<W>(steps, tries + 1);
      else ADD_FAILURE() << "the window did not open";
      return;
    }
    steps(*window);
  });
}

}  // namespace bb::test
