// The current game's lines of a loaded player, emptied at the start of a game.
#pragma once

namespace bb {

struct Program;

// Empties every current-game line (statistics set 3) of the player at `slot` and
// `rosterIndex`: his batting and pitching lines of both splits, his batting extras
// and pitching totals, his nine fielding lines and the current-game entries of his
// extra record. A place outside the tables is left alone.
void ClearCurrentGameLines(Program& p, int slot, int rosterIndex);

}  // namespace bb
