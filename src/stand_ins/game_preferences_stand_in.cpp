// Stand-in until the game preferences are built: the video extras are not limited.
#include "game/game_preferences.h"

namespace bb {

bool LimitVideoExtrasOn(Program&) { return false; }

}  // namespace bb
