// Alternate-reality ratings: under the league rule of that name a player does not
// perform exactly at the rates of his real season. At the start of the league's
// season he gets thirteen ratings drawn at random around his real rates, each an
// index against his league (100 = the league rate), and a durability; the result
// picker then plays him by these.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;
class EraRecordTable;

// Draws the ratings block of `x` from the player's real lines and the league rates
// of his year. An era rate of 0 (a season without data) counts as the league rate.
void RollAlternateRealityRatings(Program& p, const PlayerRecord& r, PlayerExtraRecord& x, const EraRecordTable& era);
// The same for the player at (slot, rosterIndex), into his extra record.
void RollAlternateRealityRatings(Program& p, int slot, int rosterIndex);

}  // namespace bb
