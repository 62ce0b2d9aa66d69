// Stand-in until saved games are built: no copy of the game is taken before a play.
#include "game/saved_game.h"

namespace bb {

void SavePreviousPlayGame(Program&) {}

}  // namespace bb
