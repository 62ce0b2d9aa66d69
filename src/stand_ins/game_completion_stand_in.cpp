// Stand-in for game completion until it is built: no star of the game is picked.
#include "game/game_completion.h"

namespace bb {

void FoldGameIntoSeasonStats(Program&) {}

}  // namespace bb
