// Stand-in until the game preferences are built: the video extras are not limited
// and a person answers his own side's base-coach questions; the home-run distance
// is neither told nor written and no fireworks go off.
#include "game/game_preferences.h"

namespace bb {

bool LimitVideoExtrasOn(Program&) { return false; }
bool ComputerBaseCoachOn(Program&) { return false; }
bool ShowHomeRunDistanceOn(Program&) { return false; }
bool HomeRunDistanceOnScoreSheetOn(Program&) { return false; }
bool HomeRunDistanceInBoxScoreOn(Program&) { return false; }
bool HomeRunFireworksOn(Program&) { return false; }

}  // namespace bb
