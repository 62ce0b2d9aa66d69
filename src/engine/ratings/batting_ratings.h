// Batting and base-running ratings from a player's real statistics: base running,
// the two bunting ratings, batter ground-ball/fly-ball tendency, batting type, hit
// and run, stolen-base jump and durability. Each Rate* function rates one record;
// each Generate* function rates every record 1.. of the list in order.
#pragma once

#include "engine/ratings/rating_frame.h"

namespace bb {

void RateBaseRunning(PlayerRecord& r);
// Sets BuntSacRating and BuntHitRating (both 100 + 0..10); reads BaseRunningRating.
void RatePlayerBunting(PlayerRecord& r, const RatingContext& ctx);
void RateBatterGroundFly(PlayerRecord& r, const RatingContext& ctx);
void RateBattingType(PlayerRecord& r);
void RateHitAndRun(PlayerRecord& r, const RatingContext& ctx);
void RateStealJump(PlayerRecord& r);
void RateDurability(PlayerRecord& r, const RatingContext& ctx);

void GenerateBaseRunningRatings(PlayerList& players, const RatingContext& ctx);
void GenerateBuntingRatings(PlayerList& players, const RatingContext& ctx);
void GenerateBatterGroundFlyRatings(PlayerList& players, const RatingContext& ctx);
void GenerateBattingTypeRatings(PlayerList& players, const RatingContext& ctx);
void GenerateHitAndRunRatings(PlayerList& players, const RatingContext& ctx);
void GenerateStealJumpRatings(PlayerList& players, const RatingContext& ctx);
void GenerateDurabilityRatings(PlayerList& players, const RatingContext& ctx);
// Power against both hands from the real split slugging (the whole-file form).
void GeneratePowerRatings(PlayerList& players, const RatingContext& ctx);

}  // namespace bb
