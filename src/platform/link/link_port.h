// One TCP connection between two copies of the program, as internet play uses it: the
// host listens and takes one caller, the client calls; both send bytes and hear of
// arrivals, of the peer's close and of completed sends. The application's link is
// made of Qt sockets (tcp_link_qt.h); tests link two endpoints in memory (link_pipe.h).
// Every notification arrives on the program's one thread, from its event loop.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bb {

// What the owner of a link hears from it.
class LinkEvents {
 public:
  virtual ~LinkEvents() = default;
  // Host: a caller's connection was taken; listening has stopped.
  virtual void LinkIncoming() {}
  // Client: the connection to the host is made.
  virtual void LinkConnected() {}
  // Bytes arrived, in the order the peer sent them, cut anywhere.
  virtual void LinkBytes(std::string_view bytes) = 0;
  // The peer closed the connection, or a call failed. Not told for this side's own Close.
  virtual void LinkClosed() = 0;
  // Everything handed to Send so far has gone out.
  virtual void LinkSendComplete() {}
  // The link object itself is going away; it must not be used again.
  virtual void LinkGone() {}
};

class LinkPort {
 public:
  virtual ~LinkPort() {
    if (events_ != nullptr) events_->LinkGone();
  }
  void SetEvents(LinkEvents* events) { events_ = events; }

  // Starts listening on `address` ("" for every address of the computer) and `port`
  // (0: one the system chooses). False when that fails at once.
  virtual bool Listen(const std::string& address, int port) = 0;
  // The port listened on (0 when not listening).
  virtual int ListeningPort() const = 0;
  // Calls `host` (a name or a dotted address) on `port`; the answer comes as
  // LinkConnected or LinkClosed. False when the call fails at once.
  virtual bool Connect(const std::string& host, int port) = 0;
  // Queues the bytes; false when there is no connection.
  virtual bool Send(std::string_view bytes) = 0;
  // Ends the connection and any listening; the peer hears LinkClosed.
  virtual void Close() = 0;
  virtual bool Connected() const = 0;
  // Runs `call` from the event loop once the current notification is over.
  virtual void Post(std::function<void()> call) = 0;
  // Runs `call` from the event loop after about `ms` milliseconds (never when the
  // link object is gone by then).
  virtual void PostAfter(int ms, std::function<void()> call) = 0;

 protected:
  LinkEvents* events_ = nullptr;
};

}  // namespace bb
