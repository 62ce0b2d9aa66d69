// Stand-in until the game preferences are built: the video extras are not limited
// and a person answers his own side's base-coach questions.
#include "game/game_preferences.h"

namespace bb {

bool LimitVideoExtrasOn(Program&) { return false; }
bool ComputerBaseCoachOn(Program&) { return false; }

}  // namespace bb
