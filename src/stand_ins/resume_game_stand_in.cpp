// Stand-in until saved games and box scores are built: no saved game is read, so
// the resume extras carry no blocks and no film pages.
#include "game/resume_game.h"

namespace bb {

void ResumeSavedGame(Program&) {}

SavedGameResumeExtras SavedGameExtras(Program&) { return {}; }

}  // namespace bb
