// A player re-rated against his league's averages of his season.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;

// Re-rates the player against the era table's averages for his StatLeague and
// StatYear (a year outside 1880..2100 counts as 2020, a league outside 1..5 as 1):
// every rating the default generators make from a player's own statistics, in their
// order. The fielding range is left as it is, since it is measured against the chances
// of the whole league, which one player does not give. Changes only the records given,
// in memory; the caller writes them back.
void RateVersusLeagueAverage(Program& p, PlayerRecord& player, PlayerExtraRecord& extra);

}  // namespace bb
