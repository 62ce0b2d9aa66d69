// Leans a matchup's chances back toward the players' real statistics in a replayed
// season, league-wide and personally.
#pragma once

namespace bb {

struct Program;

void CorrectReplayDrift(Program& p);

}  // namespace bb
