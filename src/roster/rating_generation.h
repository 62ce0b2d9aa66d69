// Ratings made from a player's statistics, for every player of LeaguePlayerTable,
// and the power rating of one player of a working slot.
#pragma once

#include <string>

namespace bb {

struct Program;

void GenerateBuntingRatings(Program& p);
void GenerateStealJumpRatings(Program& p);
void GenerateBatterGroundFlyRatings(Program& p);
void GeneratePitcherGroundFlyRatings(Program& p);
void GenerateHitAndRunRatings(Program& p);

// Rates the power of the player at (slot, rosterIndex); mode "PLAYER" rates one player.
void RatePlayerPower(Program& p, int slot, int rosterIndex, const std::string& mode);

}  // namespace bb
