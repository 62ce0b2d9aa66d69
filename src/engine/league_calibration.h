// League calibration at game start: in a league replaying a real season with its real
// rosters, compares the replayed season so far with the real one over a sample of the
// league's players and sets correction factors that lean the game toward real rates.
#pragma once

namespace bb {

struct Program;

// Recomputes the game's calibration factors for league 1 or 2 (the league both
// teams belong to).
void CalibrateLeagueFactors(Program& p, int calibrationLeague);

}  // namespace bb
