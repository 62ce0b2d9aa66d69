// A player's salary value from his ratings, positions and year.
#pragma once

#include <cstdint>

namespace bb {

struct Program;
struct PlayerRecord;

// Sets the salary value of the player at (slot, rosterIndex) from his record, which
// is handed over directly (the league-wide player table is left as it is).
void SetSalaryValue(Program& p, int slot, int rosterIndex, const PlayerRecord& player);

// The player's salary value (units of 10,000) from his record, changing nothing; 0
// for a player who cannot be measured.
std::int32_t SalaryValueOf(Program& p, const PlayerRecord& player);

}  // namespace bb
