// The dispatch of a play's result code to its one result handler, with the bunt
// outcomes and the pitchout the driver resolves itself.
#pragma once

#include <string>

#include "program/game_codes.h"

namespace bb {

struct Program;

// Sends PlayResult to its handler; codes without a handler call nothing.
void DispatchPlayResult(Program& p);

using ResultHandler = void (*)(Program&);
// The routine a code is sent to (a result handler, or the driver's own step for the
// codes it resolves itself); null for a code that reaches no handler.
ResultHandler HandlerForResult(const std::string& code);
// The same for a play's own code, as the dispatch asks it at every pitch.
ResultHandler HandlerForCode(const ResultCode& code);

}  // namespace bb
