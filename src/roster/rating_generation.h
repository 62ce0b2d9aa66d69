// Ratings generated from a player's statistics.
#pragma once

#include <string>

namespace bb {

struct Program;

// Rates the power of the player at (slot, rosterIndex); mode "PLAYER" rates one player.
void RatePlayerPower(Program& p, int slot, int rosterIndex, const std::string& mode);

}  // namespace bb
