// Waiting on the internet opponent. A sender that needs the peer's answer lets the
// program's events run (the answer arrives in a receive pass of its own) until the
// answer is there; every such wait also ends when the link closes, when the user
// cancels it, or when its time is up, so a peer that never answers cannot hold the
// program. The application's wait runs the Qt event loop without user input and wakes
// at each receive pass (wait_port_qt.h); tests pump a link pipe on its own clock.
#pragma once

#include <cstdint>
#include <functional>

namespace bb {

enum class WaitEnd : std::uint8_t { Met, Closed, Cancelled, TimedOut };

class WaitPort {
 public:
  virtual ~WaitPort() = default;
  // Milliseconds on a clock that only goes forward.
  virtual std::int64_t NowMs() = 0;
  // Lets the program's events run for at most `ms` milliseconds; returns early once
  // Wake is called.
  virtual void RunEvents(int ms) = 0;
  // Something a wait may be waiting for has happened (a receive pass, a close).
  virtual void Wake() {}
  // The user's cancel of the wait in progress; the next wait starts uncancelled.
  void Cancel() {
    cancelled_ = true;
    Wake();
  }
  bool Cancelled() const { return cancelled_; }
  void ClearCancel() { cancelled_ = false; }

 private:
  bool cancelled_ = false;
};

// With no event loop to run: time passes at once, so a wait ends on its timeout
// without spinning (headless programs and the default before a window installs one).
class NoEventsWait : public WaitPort {
 public:
  std::int64_t NowMs() override { return now_; }
  void RunEvents(int ms) override { now_ += ms > 0 ? ms : 1; }

 private:
  std::int64_t now_ = 0;
};

// Runs `w` until `met` holds, `open` stops holding, the user cancels, or `timeoutMs`
// has passed. `met` is checked first, so an answer already there ends it at once.
WaitEnd RunWait(WaitPort& w, const std::function<bool()>& met, const std::function<bool()>& open, int timeoutMs);

}  // namespace bb
