// The lineup record (LINEUP) each computer sends after a change to the side it
// manages, and the host's warm-up step of a mound trip the client made.
#pragma once

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;

// The lineup of InternetLocalSide with the change code and the mound trip to report.
Bytes LineupBytes(Program& p);
bool LineupValid(const Bytes& b);
// Every warming pitcher of both sides a step nearer ready; a long warm-up tires him.
void WarmUpStep(Program& p);

}  // namespace bb
