// "Edit Today's Epc" of the Player menu: the refusals before the estimated pitch
// count of today's game can be edited.
#pragma once

namespace bb {

struct Program;

// True when the editor may open for the held player (roster index 1..100); else the
// refusal was told: no player held, the league forbids it, no game in progress, or
// an internet game.
bool TodaysEpcEditAllowed(Program& p, int held);

}  // namespace bb
