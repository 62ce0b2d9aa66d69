// Keeping lineups in step after a change: each player's box-score entry mark, the
// notes of position moves, and the table of who plays where; and the safety net of a
// game between two computer managers that completes a broken lineup.
#pragma once

namespace bb {

struct Program;

// Brings both sides' substitution marks, position-move notes and positions up to
// date with their batting orders.
void AnnounceLineupChanges(Program& p);

// In a game between two computer managers: completes the fielding side's lineup
// when it has a hole and sends pinch runners in for injured runners.
void RepairComputerLineup(Program& p);

// Every batting place with a fielding position (1..10) puts its player there; the
// players at positions 1..9 have played the position today, and the designated
// hitter has played as such.
void PlaceBattingOrderInField(Program& p, int side);

// The lineup note and play-log line of a player moved to `position` (2..10) in this
// inning (InningLabel); a note already told is not repeated.
void NotePositionMove(Program& p, int side, int player, int position);

}  // namespace bb
