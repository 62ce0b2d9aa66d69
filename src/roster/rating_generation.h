// Ratings made from a player's statistics, for every player of LeaguePlayerTable.
#pragma once

namespace bb {

struct Program;

void GenerateBuntingRatings(Program& p);
void GenerateStealJumpRatings(Program& p);
void GenerateBatterGroundFlyRatings(Program& p);
void GeneratePitcherGroundFlyRatings(Program& p);
void GenerateHitAndRunRatings(Program& p);

}  // namespace bb
