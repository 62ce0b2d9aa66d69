// The current game's lines of a loaded player, emptied at the start of a game.
#pragma once

namespace bb {

struct Program;

// Empties every current-game figure (statistics set 3) of the player at `slot` and
// `rosterIndex`: his batting and pitching lines of both splits, his batting extras
// and pitching totals, his nine fielding lines, his passed balls, the steals and
// caught stealing charged to him as catcher and as pitcher, his left on base, and
// the current-game entries of his extra record (catcher pickoffs, poor plays, range
// plays and outs by position among them). A place outside the tables is left alone.
void ClearCurrentGameLines(Program& p, int slot, int rosterIndex);

}  // namespace bb
