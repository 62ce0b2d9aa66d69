// The line score's innings as every scoreboard shows them: blocks of nine innings,
// the heading over each inning's column, and a side's runs in an inning.
#pragma once

#include <string>

namespace bb {

struct GameState;

// The first inning of the block of nine the inning lies in (1, 10, 19, ...).
int LineScoreBlockStart(int inning);
// The inning less 10 above 9, less 20 above 19, less 30 above 29.
int LineScoreInningHeading(int inning);
// The side's runs in the inning ("*" above 9): earlier innings for both sides, the
// inning in progress once the side has scored in it or has finished batting, later
// innings empty.
std::string LineScoreInningCell(const GameState& g, int side, int inning);

}  // namespace bb
