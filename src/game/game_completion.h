// What is done when a game ends.
#pragma once

namespace bb {

struct Program;

// Picks the game's star from the leading side for the end-of-game window.
void FoldGameIntoSeasonStats(Program& p);

}  // namespace bb
