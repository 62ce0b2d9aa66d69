// The corrections a finished game's texts show, made once in the game itself
// before it is posted, so the stored set, the season lines and every later
// rendering agree.
#pragma once

namespace bb {

struct Program;

// Holds of relievers without an out (league games), out-of-range left-on-base
// counts, a last turn through the order nobody batted in, "End" exits of the last
// pitchers, the leading side, the walk-off and ejection notes, the play-log cap and
// the poor-play and wild-pitch repairs.
void NormaliseFinishedGame(Program& p);

}  // namespace bb
