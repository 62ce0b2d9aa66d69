// The message loop, as the sound and speech routines see it: they let it run while
// they wait for an output to open a file, for the anthem to end or for the voice to
// finish, so that the screen's timers and paints go on meanwhile. Every such wait is
// bounded: a limit ends the wait, never the game.
#pragma once

#include <cstdint>
#include <functional>

namespace bb {

class YieldPort {
 public:
  virtual ~YieldPort() = default;
  // Lets the message loop run for a moment.
  virtual void Yield() = 0;
  // Milliseconds on a clock that never goes back.
  virtual std::int64_t NowMs() const = 0;
};

// Nothing to run: each yield only moves the port's own clock on by a step, so a
// headless wait on something that never ends reaches its limit at once.
class NoWaitYield : public YieldPort {
 public:
  static constexpr std::int64_t kStepMs = 10;
  void Yield() override {
    now_ += kStepMs;
    ++yields_;
  }
  std::int64_t NowMs() const override { return now_; }
  long long Yields() const { return yields_; }

 private:
  std::int64_t now_ = 0;
  long long yields_ = 0;
};

// Yields while `busy()` holds, for at most `limitMs` milliseconds. True when busy()
// ended before the limit (at once when it never held).
bool WaitWhile(YieldPort& yield, const std::function<bool()>& busy, std::int64_t limitMs);

}  // namespace bb
