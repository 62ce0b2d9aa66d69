/*
 * Both ends share one first-in, first-out queue: a method changes its flags at once and queues
 * what the owners are to hear, and PumpOne later takes one event and runs it. Bytes are kept apart
 * from the events, in pending_ by receiver; a Deliver event only says that some may be waiting.
 * Delayed calls stay in timers_ until AdvanceTime moves the due ones to the queue.
 */
#include "platform/link/link_pipe.h"

#include <algorithm>
#include <utility>

namespace bb {

class LinkPipe::Endpoint : public LinkPort {
 public:
  Endpoint(LinkPipe& pipe, std::size_t index) : pipe_(pipe), index_(index) {}

  bool Listen(const std::string&, int port) override {
    listening_ = true;
    port_ = port == 0 ? 49152 + static_cast<int>(index_) : port;
    return true;
  }
  int ListeningPort() const override { return listening_ ? port_ : 0; }

  bool Connect(const std::string&, int) override {
    Endpoint& other = Other();
    if (connected_) return false;
    // A refused call still returns true: the refusal comes later as LinkClosed, as from a real
    // socket. Address and port play no part in the match.
    if (!other.listening_ || other.connected_) {
      pipe_.Queue({Event::Kind::Closed, index_, {}});
      return true;
    }
    other.listening_ = false;
    other.connected_ = connected_ = true;
    pipe_.Queue({Event::Kind::Incoming, other.index_, {}});
    pipe_.Queue({Event::Kind::Connected, index_, {}});
    return true;
  }

  bool Send(std::string_view bytes) override {
    if (!connected_) return false;
    pipe_.QueueBytes(Other().index_, std::string(bytes));
    // Completion does not wait for the last piece: 10 bytes cut by 4, sent into an empty queue,
    // run as 4 bytes, LinkSendComplete, 4 bytes, 2 bytes.
    pipe_.Queue({Event::Kind::SendComplete, index_, {}});
    return true;
  }

  void Close() override {
    listening_ = false;
    // Bytes bound for this side are dropped; those it has sent stay pending for the peer.
    pipe_.pending_[index_].clear();
    if (!connected_) return;
    connected_ = false;
    Other().connected_ = false;
    pipe_.Queue({Event::Kind::Closed, Other().index_, {}});
  }

  bool Connected() const override { return connected_; }
  void Post(std::function<void()> call) override { pipe_.Queue({Event::Kind::Call, index_, std::move(call)}); }
  void PostAfter(int ms, std::function<void()> call) override {
    // Even a delay of 0 waits for a call of AdvanceTime; pumping alone does not run it.
    pipe_.timers_.push_back({pipe_.now_ + (ms > 0 ? ms : 0), index_, std::move(call)});
  }

  LinkEvents* Events() const { return events_; }
  void MarkClosed() { connected_ = false; }

 private:
  Endpoint& Other() { return *pipe_.ends_[1 - index_]; }
  LinkPipe& pipe_;
  std::size_t index_;
  bool listening_ = false;
  bool connected_ = false;
  int port_ = 0;
};

LinkPipe::LinkPipe() {
  ends_[kHostEnd] = std::make_unique<Endpoint>(*this, kHostEnd);
  ends_[kClientEnd] = std::make_unique<Endpoint>(*this, kClientEnd);
}

LinkPipe::~LinkPipe() = default;

LinkPort& LinkPipe::Host() { return *ends_[kHostEnd]; }
LinkPort& LinkPipe::Client() { return *ends_[kClientEnd]; }

void LinkPipe::CutDeliveries(End to, std::vector<std::size_t> plan, std::size_t then) {
  plan_[to].assign(plan.begin(), plan.end());
  then_[to] = then;
}

std::size_t LinkPipe::Waiting(End to) const { return pending_[to].size(); }
const std::string& LinkPipe::SentTowards(End to) const { return sent_[to]; }

void LinkPipe::QueueBytes(std::size_t to, const std::string& bytes) {
  pending_[to] += bytes;
  sent_[to] += bytes;
  if (!deliveryQueued_[to]) {
    deliveryQueued_[to] = true;
    Queue({Event::Kind::Deliver, to, {}});
  }
}

void LinkPipe::Inject(End to, const std::string& bytes) { QueueBytes(to, bytes); }

void LinkPipe::DropPeerOf(End to) { ends_[1 - to]->Close(); }

void LinkPipe::Deliver(std::size_t to) {
  deliveryQueued_[to] = false;
  std::string& waiting = pending_[to];
  // An event can outlive its bytes, when Close cleared them or a Closed event handed them out
  // early.
  if (waiting.empty()) return;
  std::size_t size = waiting.size();
  if (!plan_[to].empty()) {
    size = plan_[to].front();
    plan_[to].pop_front();
  } else if (then_[to] > 0) {
    size = then_[to];
  }
  // With 10 bytes waiting, a plan of {3} and `then` 4, the pieces are 3, 4 and 3. A size of 0, or
  // one beyond what waits, takes all that is left.
  if (size == 0 || size > waiting.size()) size = waiting.size();
  std::string piece = waiting.substr(0, size);
  waiting.erase(0, size);
  if (!waiting.empty()) {
    deliveryQueued_[to] = true;
    Queue({Event::Kind::Deliver, to, {}});
  }
  // The owner is told last, from a copy, because its handler may send, close or pump again and so
  // change pending_.
  if (LinkEvents* e = ends_[to]->Events()) e->LinkBytes(piece);
}

bool LinkPipe::PumpOne() {
  if (queue_.empty()) return false;
  Event e = std::move(queue_.front());
  queue_.pop_front();
  LinkEvents* events = ends_[e.to]->Events();
  switch (e.kind) {
    case Event::Kind::Deliver: Deliver(e.to); break;
    case Event::Kind::Incoming:
      if (events) events->LinkIncoming();
      break;
    case Event::Kind::Connected:
      if (events) events->LinkConnected();
      break;
    case Event::Kind::Closed:
      // Bytes sent before the close arrive before it, as on a socket.
      while (!pending_[e.to].empty()) Deliver(e.to);
      ends_[e.to]->MarkClosed();
      if (events) events->LinkClosed();
      break;
    case Event::Kind::SendComplete:
      if (events) events->LinkSendComplete();
      break;
    case Event::Kind::Call:
      if (e.call) e.call();
      break;
  }
  return true;
}

// The clock has its new value before the calls run: after AdvanceTime(50) from 0, a call that was
// due at 10 and posts another for 5 ms gets it due at 55, which needs a further advance.
void LinkPipe::AdvanceTime(long long ms) {
  now_ += ms > 0 ? ms : 0;
  // Due calls are queued in the order of their times, then of their posting.
  std::vector<Timer> due, later;
  for (auto& t : timers_) (t.due <= now_ ? due : later).push_back(std::move(t));
  timers_ = std::move(later);
  std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
  for (auto& t : due) Queue({Event::Kind::Call, t.to, std::move(t.call)});
}

// Events that handlers queue meanwhile count too, so `limit` ends a chain that keeps feeding
// itself.
int LinkPipe::Pump(int limit) {
  int ran = 0;
  while (ran < limit && PumpOne()) ++ran;
  return ran;
}

}  // namespace bb
