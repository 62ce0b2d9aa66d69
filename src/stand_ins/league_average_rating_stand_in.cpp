// Stand-in until the re-rating against league averages is built: it says so and
// changes nothing.
#include "engine/ratings/league_average_rating.h"

namespace bb {

bool LeagueAverageRatingBuilt() { return false; }

void RateVersusLeagueAverage(Program&, PlayerRecord&, PlayerExtraRecord&) {}

}  // namespace bb
