// Pitcher rest, pitch counts and fatigue of a loaded team for the game's date.
#pragma once

namespace bb {

struct Program;

// The four dates counted back from the game's date for the team in `slot`.
void SetPreviousFourDates(Program& p, int slot);
// Copies each player's pitch counts of the previous four dates and computes the
// pitchers' availability and fatigue for the game.
void ComputePitcherRestAndFatigue(Program& p, int slot);

}  // namespace bb
