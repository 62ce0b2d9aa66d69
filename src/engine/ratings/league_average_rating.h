// A player re-rated against his league's averages of his season.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;

// False while the re-rating does nothing: a caller then writes nothing on its behalf
// and leaves the marks that say the player was re-rated unset.
bool LeagueAverageRatingBuilt();

// Re-rates the player against the era table's averages for his StatLeague and
// StatYear (a year outside 1880..2100 counts as 2020, a league outside 1..5 as 1).
// Changes only the records given, in memory; the caller writes them back.
void RateVersusLeagueAverage(Program& p, PlayerRecord& player, PlayerExtraRecord& extra);

}  // namespace bb
