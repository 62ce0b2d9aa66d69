// The game in progress saved after a play, for resuming it later.
#pragma once

namespace bb {

struct Program;

void SaveGameInProgress(Program& p);
void SaveCurrentPlayGame(Program& p);

}  // namespace bb
