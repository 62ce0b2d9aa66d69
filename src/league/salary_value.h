// A player's salary value from his ratings, positions and year.
#pragma once

namespace bb {

struct Program;

// Reads the player at LeaguePlayerTable[rosterIndex]; sets his salary value in the slot.
void SetSalaryValue(Program& p, int slot, int rosterIndex);

}  // namespace bb
