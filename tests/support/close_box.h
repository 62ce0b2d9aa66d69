// The close box of a window, as the window system presses it: the request reaches the
// window's handle from outside the program, so the widget gets the close event that
// only the window system sends. QWidget::close() and QWindow::close() are the
// program's own closes and arrive otherwise.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QWindow>

// The window system's entry point of Qt's platform layer, declared here because its
// header is not installed with the public ones; the program's tests only feed it the
// close request a window manager would.
class QWindowSystemInterface {
 public:
  struct SynchronousDelivery;
  template <typename Delivery>
  static bool handleCloseEvent(QWindow* window);
};

namespace bb::test {

inline void PressCloseBox(QWidget& window) {
  window.winId();  // the window has a handle once it has been shown
  if (QWindow* handle = window.windowHandle())
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(handle);
  QApplication::processEvents();
}

}  // namespace bb::test
