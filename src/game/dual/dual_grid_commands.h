// What the second window's lineup, bench and bullpen grids do with a click: the
// player behind a row, a pinch hitter from a bench row and a reliever from a
// bullpen row. The substitutions go through the same person's commands as the game
// screen's own; only the window's gates (the side, who manages it, the locked
// screen of an internet game, an empty row) are decided here.
#pragma once

#include "game/player_card_request.h"

namespace bb {

struct Program;
struct TextGrid;

enum class DualGrid : unsigned char { Lineup, Bench, Bullpen };

// The roster index behind a row: a lineup row's batting place (row 10 the pitcher),
// or column 1 of a bench or bullpen row; 0 for the heading row or an empty row.
int DualGridPlayer(Program& p, DualGrid grid, int side, int row, const TextGrid& cells);

// The card a click on a row opens (player 0 for the heading row or an empty one).
// The player's slot becomes the working slot and he the working player. Lineup
// and bench rows open the batting tab, a lineup row whose place holds the pitcher
// the pitching tab; a bullpen row asks for the pitching tab.
PlayerCardRequest DualCardRequest(Program& p, DualGrid grid, int side, int row, const TextGrid& cells);

// Right click on a bench row of `side`: sends the player up to bat for the batter
// due. A refusal beeps; a row above the list ends silently. True when he went in.
bool DualPinchHitter(Program& p, int side, int row, const TextGrid& bench, bool screenLocked);

// Right click on a bullpen row of `side`: brings the pitcher into the game.
bool DualReliefPitcher(Program& p, int side, int row, const TextGrid& bullpen, bool screenLocked);

}  // namespace bb
