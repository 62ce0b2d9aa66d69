// Stand-in until the game-preferences window and the game screen take a resumed
// game: the preferences are left as they are and no screen is opened.
#include "game/resume/resume_ports.h"

namespace bb {

void ConfirmResumedGamePreferences(Program&) {}
void ShowResumedGameScreen(Program&) {}

}  // namespace bb
