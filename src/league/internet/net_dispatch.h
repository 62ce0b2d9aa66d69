// What each computer does with a message its receive pass took: the host acts on
// the nine keywords the client sends, the client on those the host sends. A keyword
// is taken only in the link states and the turns it belongs to (no game message
// before a call is accepted, a play call only while the host waits for the client's
// call, an answer only while it is awaited); the receivers of the record payloads
// check their own fields. Whatever is refused ends the link.
//
// The actions that must not run inside a pass (the host's play for the client's
// call, the client's start after the set-up and its end of game) are left to the
// link, which runs them once the pass is over.
#pragma once

#include <cstdint>

#include "league/internet/net_frame.h"

namespace bb {

struct Program;
class NetLink;
enum class LinkState : std::uint8_t;

enum class DispatchOutcome : std::uint8_t {
  Done,     // acted on; the pass goes on
  EndPass,  // acted on; the pass ends here (TIRED)
  Refused,  // out of state, out of turn or out of range: the link ends
};

// True when a computer of `role` in `state` takes the keyword at all.
bool TakenInState(NetRole role, LinkState state, NetKey key);
DispatchOutcome DispatchMessage(Program& p, NetLink& link, const NetFrame& frame);

}  // namespace bb
