// Saving the game in progress: the copy taken before each play so the last play can
// be taken back.
#pragma once

namespace bb {

struct Program;

// Writes the undo copy ("  Previous Play.hal") through SaveGameInProgress.
void SavePreviousPlayGame(Program& p);

}  // namespace bb
