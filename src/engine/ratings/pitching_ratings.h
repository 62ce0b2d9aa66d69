// Pitching ratings from a pitcher's real statistics: holding runners, ground-ball or
// fly-ball type, clutch pitching and fastball velocity.
#pragma once

#include "engine/ratings/rating_frame.h"

namespace bb {

void RatePitcherHold(PlayerRecord& r, const RatingContext& ctx);
void RatePitcherGroundFly(PlayerRecord& r, const RatingContext& ctx);
void RateClutchPitching(PlayerRecord& r);
void RatePitchVelocity(PlayerRecord& r, const RatingContext& ctx);

void GeneratePitcherHoldRatings(PlayerList& players, const RatingContext& ctx);
void GeneratePitcherGroundFlyRatings(PlayerList& players, const RatingContext& ctx);
void GenerateClutchPitchingRatings(PlayerList& players, const RatingContext& ctx);
void GeneratePitchVelocityRatings(PlayerList& players, const RatingContext& ctx);

}  // namespace bb
