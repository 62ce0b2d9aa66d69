// The session ending (log-out, system shut-down) or an interrupt ends the program
// the same way its own Exit does, so the status file is written then too.
#pragma once

#include <functional>

namespace bb {

// Calls `onExit` from the event loop when SIGTERM, SIGINT or SIGHUP arrives.
void ExitOnTerminationSignals(std::function<void()> onExit);

}  // namespace bb
