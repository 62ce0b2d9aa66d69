// The lineup card's position list: giving the chosen batting place a fielding
// position. Before a game it sets up the defence; during one it is a defensive
// change under the designated-hitter rules, with its lines and the peer's note.
#pragma once

#include "roster/manager_tab/card_rules.h"

namespace bb {

struct Program;

// The rows of the position list: P..RF, and DH as a tenth row while no game is in
// progress or the side bats a designated hitter.
int PositionListRows(Program& p, int side);

// Position `position` (the clicked row + 1) for batting place `place` (1..9; the
// pitcher's row 10 changes nothing) of `side`.
CardChange AssignLineupPosition(Program& p, int side, int place, int position);

// A key pressed on the position list: the digit keys "1".."9" select the row whose
// index is the digit (so "1" is C and "9" the DH row when shown); -1 for any other
// key or a row the list lacks. The key still goes on to the list.
int PositionRowForKey(int key, int rows);

}  // namespace bb
