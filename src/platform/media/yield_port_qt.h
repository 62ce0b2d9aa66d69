// The message loop of the application for the bounded waits of the sound and the
// voice: the timers and paints run, clicks and keys wait until the wait ends (a
// click in the middle of a play's sound could start another play inside it).
#pragma once

#include "platform/media/yield_port.h"

namespace bb {

class QtYield : public YieldPort {
 public:
  QtYield();
  void Yield() override;
  std::int64_t NowMs() const override;
};

}  // namespace bb
