// Fielding ratings from real fielding statistics: outfield arm, catcher arm,
// passed-ball rate, double-play pivot and the range at each of the nine positions.
// The two arm ratings first find the league's assists per game at the position over
// the whole list; the range measures a player against the league chances per game
// (PositionChanceAverage of the context) and ends with the historical fielding step.
#pragma once

#include "engine/ratings/rating_frame.h"

namespace bb {

// 1.47 for 1981, 1.42 for 1994, 1.12 for 1995, otherwise 1: games scaled to a full
// season (2.5 for every season of the Negro-league builder).
double SeasonLengthFactor(const PlayerRecord& r, const RatingContext& ctx);

void RatePassedBalls(PlayerRecord& r);
void RateDoublePlayPivot(PlayerRecord& r);
// The nine ranges of one record, ending with the historical step and the final caps.
void RateFieldingRange(PlayerRecord& r, const RatingContext& ctx);

// The arm generators leave every record as it was when the league has no games at the
// position.
void GenerateOutfieldArmRatings(PlayerList& players, const RatingContext& ctx);
// Also writes a passed-ball rate of its own, which the passed-ball generator replaces
// when it runs afterwards.
void GenerateCatcherArmRatings(PlayerList& players, const RatingContext& ctx);
void GeneratePassedBallRatings(PlayerList& players, const RatingContext& ctx);
void GenerateDoublePlayPivotRatings(PlayerList& players, const RatingContext& ctx);
void GenerateFieldingRangeRatings(PlayerList& players, const RatingContext& ctx);

}  // namespace bb
