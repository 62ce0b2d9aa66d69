// The best-games grids of the Batting and Pitching tabs: per category the player's
// best single game of the season as his extra record keeps it, with the game's date,
// opponent and, in a zero-width last column, its played-game record number, which
// also names its box-score file.
#pragma once

#include <string>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct PlayerExtraRecord;

// Rows 2..15 for entries 1..14 (row 1 at height 0), 4 columns.
TextGrid BatterHighGames(Program& p, const PlayerExtraRecord& x, int width);
// Rows 2..10 for entries 20..28 (row 1 at height 0), 4 columns.
TextGrid PitcherHighGames(Program& p, const PlayerExtraRecord& x, int width);

// The box-score name a click on `row` of a best-games grid opens ("BOX" and the
// game's number); empty for the header rows and a row without a game.
std::string BestGameBoxName(const TextGrid& grid, int row);

// Innings from outs: the whole innings and a tenth for each further out, as a bare
// number (6 for 18 outs, 6.1 for 19, 6.2 for 20).
std::string HighGameInnings(int outs);

}  // namespace bb
