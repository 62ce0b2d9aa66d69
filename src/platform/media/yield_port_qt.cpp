#include "platform/media/yield_port_qt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <chrono>

namespace bb {

QtYield::QtYield() = default;

void QtYield::Yield() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
  // A wait of a quarter second or two is not spent spinning.
  QThread::msleep(2);
}

std::int64_t QtYield::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace bb
