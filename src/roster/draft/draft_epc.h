// A free agent's pitch-count estimate for the draft grid: how many pitches he can
// throw in a game, from his real season measured against his league's walk and
// strikeout rates, his role, signs of durability and the limits of his era.
#pragma once

namespace bb {

struct Program;

// The estimate (a multiple of 5) for the player of LeaguePlayerTable at
// `recordNumber`. Also keeps his record in order in memory: starts no more than
// games, and the permanent estimate cleared once (its mark set to 9).
int FindDraftEPC(Program& p, int recordNumber);

}  // namespace bb
