// The active roster and pitcher limits for the date being worked on.
#pragma once

namespace bb {

struct Program;

// Recomputes ActiveRosterLimit and ActivePitcherLimit from the league rules and the date.
void SetRosterLimitForDate(Program& p);

}  // namespace bb
