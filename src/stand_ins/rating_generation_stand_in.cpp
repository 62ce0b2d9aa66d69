// Stand-in until rating generation is built: the ratings are left as they are.
#include "roster/rating_generation.h"

namespace bb {

void GenerateBuntingRatings(Program&) {}
void GenerateStealJumpRatings(Program&) {}
void GenerateBatterGroundFlyRatings(Program&) {}
void GeneratePitcherGroundFlyRatings(Program&) {}
void GenerateHitAndRunRatings(Program&) {}
void RatePlayerPower(Program&, int, int, const std::string&) {}

}  // namespace bb
