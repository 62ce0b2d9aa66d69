// Saving the game in progress: the copy taken before each play so the last play can
// be taken back.
#pragma once

namespace bb {

struct Program;

void SavePreviousPlayGame(Program& p);

}  // namespace bb
