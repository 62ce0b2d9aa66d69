#include "league/internet/wait_port.h"

#include <algorithm>

namespace bb {

WaitEnd RunWait(WaitPort& w, const std::function<bool()>& met, const std::function<bool()>& open, int timeoutMs) {
  w.ClearCancel();
  const std::int64_t deadline = w.NowMs() + std::max(timeoutMs, 0);
  // The events run in slices, so the checks are made at least this often even
  // when nothing wakes the wait.
  constexpr std::int64_t kSliceMs = 100;
  while (true) {
    if (met()) return WaitEnd::Met;
    if (!open()) return WaitEnd::Closed;
    if (w.Cancelled()) {
      w.ClearCancel();
      return WaitEnd::Cancelled;
    }
    const std::int64_t left = deadline - w.NowMs();
    if (left <= 0) return WaitEnd::TimedOut;
    w.RunEvents(static_cast<int>(std::min(left, kSliceMs)));
  }
}

}  // namespace bb
