// Uniform numbers of famous players, given when a team is loaded into a game slot.
#pragma once

#include <string_view>

namespace bb {

struct Program;

// The table's number for "First Last" (exact, letter case as stored), or 0.
int FamousUniformNumber(std::string_view key);

// Gives every player of team CurrentTeam in `slot` whose number is not settled yet
// (marker 99) his number from the table; a player the table numbers is settled.
void AssignFamousUniformNumbers(Program& p, int slot);

}  // namespace bb
