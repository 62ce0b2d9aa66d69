// Stand-in until the game-day derivations are built: derives nothing, no rest limit.
#include "store/game_day_derivations.h"

namespace bb {

bool GameDayDerivationsBuilt() { return false; }
void SetPitchRepertoire(Program&, int, int) {}
void SetPitcherVelocity(Program&, int, int) {}

}  // namespace bb
