// Stand-in for saved games until box scores and saved games are built: nothing is
// written.
#include "game/saved_games.h"

namespace bb {

void SaveGameInProgress(Program&) {}
void SaveCurrentPlayGame(Program&) {}

}  // namespace bb
