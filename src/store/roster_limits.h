// The roster and pitcher limits for the date being worked on.
#pragma once

namespace bb {

struct Program;

// Sets the active roster limit and the pitcher limit for the game's date.
void SetRosterLimitForDate(Program& p);

}  // namespace bb
