/*
 * Runs a bounded wait; busy() is tested before the clock, so work already finished gives true even
 * with a limit of 0.
 */
#include "platform/media/yield_port.h"

namespace bb {

bool WaitWhile(YieldPort& yield, const std::function<bool()>& busy, std::int64_t limitMs) {
  const std::int64_t start = yield.NowMs();
  while (busy()) {
    if (yield.NowMs() - start >= limitMs) return false;
    yield.Yield();
  }
  return true;
}

}  // namespace bb
