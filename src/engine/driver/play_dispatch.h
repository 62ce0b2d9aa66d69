// The dispatch of a play's result code to its one result handler, with the bunt
// outcomes and the pitchout the driver resolves itself.
#pragma once

#include <string>

namespace bb {

struct Program;

// Sends PlayResult to its handler; codes without a handler call nothing.
void DispatchPlayResult(Program& p);

using ResultHandler = void (*)(Program&);
// The routine a code is sent to (a result handler, or the driver's own step for the
// codes it resolves itself); null for a code that reaches no handler.
ResultHandler HandlerForResult(const std::string& code);

}  // namespace bb
