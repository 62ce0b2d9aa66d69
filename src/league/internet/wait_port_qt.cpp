/*
 * Each slice runs its own QEventLoop on the stack; loop_ names the innermost for Wake and is
 * restored afterwards.
 */
#include "league/internet/wait_port_qt.h"

#include <QEventLoop>
#include <QTimer>

namespace bb {

void QtWaitPort::RunEvents(int ms) {
  QEventLoop loop;
  QEventLoop* outer = loop_;
  loop_ = &loop;
  QTimer::singleShot(ms > 0 ? ms : 0, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  loop_ = outer;
}

void QtWaitPort::Wake() {
  if (loop_ != nullptr) loop_->quit();
}

}  // namespace bb
