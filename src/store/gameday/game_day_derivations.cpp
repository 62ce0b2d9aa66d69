/*
 * Reports through GameDayDerivationsBuilt, a constant true, that the game-day derivations are
 * built.
 */
#include "store/gameday/game_day_derivations.h"

namespace bb {

bool GameDayDerivationsBuilt() { return true; }

}  // namespace bb
