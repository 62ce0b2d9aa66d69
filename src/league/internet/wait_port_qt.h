// Waits on the internet opponent in the application: the Qt event loop runs
// (socket arrivals and timers, no keyboard or mouse input) until a receive pass or
// a close wakes the wait or its slice of time is over.
#pragma once

#include <QElapsedTimer>

#include "league/internet/wait_port.h"

class QEventLoop;

namespace bb {

class QtWaitPort : public WaitPort {
 public:
  QtWaitPort() { clock_.start(); }
  std::int64_t NowMs() override { return clock_.elapsed(); }
  void RunEvents(int ms) override;
  void Wake() override;

 private:
  QElapsedTimer clock_;
  QEventLoop* loop_ = nullptr;  // the innermost wait's loop
};

}  // namespace bb
