// A player's salary value from his ratings, positions and year.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;

// Sets the salary value of the player at (slot, rosterIndex) from his record, which
// is handed over directly (the league-wide player table is left as it is).
void SetSalaryValue(Program& p, int slot, int rosterIndex, const PlayerRecord& player);

}  // namespace bb
