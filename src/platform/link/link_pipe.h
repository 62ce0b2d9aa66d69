// Two link endpoints joined in memory, for tests: what one sends the other receives,
// cut into pieces as the test asks, and nothing happens until the test (or a wait
// it runs) pumps the pipe. Connections, closes, completed sends and posted calls are
// queued events as well, so the order of notifications is the order of a real
// event loop's.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/link/link_port.h"

namespace bb {

class LinkPipe {
 public:
  enum End : std::size_t { kHostEnd = 0, kClientEnd = 1 };

  LinkPipe();
  ~LinkPipe();
  LinkPipe(const LinkPipe&) = delete;
  LinkPipe& operator=(const LinkPipe&) = delete;

  LinkPort& Host();
  LinkPort& Client();

  // Runs the next queued event; false when none is queued.
  bool PumpOne();
  // Runs events until none is left or `limit` have run; how many ran.
  int Pump(int limit = 1000000);
  // How the bytes bound for `to` are cut: each delivery takes the next size of
  // `plan`, then `then` bytes a delivery (0: everything waiting).
  void CutDeliveries(End to, std::vector<std::size_t> plan, std::size_t then = 0);
  // Bytes sent towards `to` and not yet delivered.
  std::size_t Waiting(End to) const;
  // Every byte sent towards `to` so far, delivered or not.
  const std::string& SentTowards(End to) const;
  // Bytes as if the peer of `to` had sent them (a stranger's garbage).
  void Inject(End to, const std::string& bytes);
  // The peer of `to` closes as a crashed program's socket would.
  void DropPeerOf(End to);
  // The pipe's clock: calls posted for later run once it has been moved past their
  // time (each is then queued as an event).
  long long Now() const { return now_; }
  void AdvanceTime(long long ms);

 private:
  class Endpoint;
  struct Event {
    enum class Kind { Deliver, Incoming, Connected, Closed, SendComplete, Call } kind;
    std::size_t to = 0;
    std::function<void()> call;
  };
  friend class Endpoint;
  void Queue(Event e) { queue_.push_back(std::move(e)); }
  void Deliver(std::size_t to);
  void QueueBytes(std::size_t to, const std::string& bytes);

  std::array<std::unique_ptr<Endpoint>, 2> ends_;
  std::array<std::string, 2> pending_;
  std::array<std::string, 2> sent_;
  std::array<bool, 2> deliveryQueued_{};
  std::array<std::deque<std::size_t>, 2> plan_;
  std::array<std::size_t, 2> then_{};
  std::deque<Event> queue_;
  struct Timer {
    long long due;
    std::size_t to;
    std::function<void()> call;
  };
  std::vector<Timer> timers_;
  long long now_ = 0;
};

}  // namespace bb
