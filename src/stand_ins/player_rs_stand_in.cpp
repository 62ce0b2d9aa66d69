// Stand-in for the player window's fielding score until that window is built: every
// fielder scores 0.
#include "game/cards/card_tables.h"

namespace bb {

double FindPlayerRS(Program&, int, int, int) { return 0; }

}  // namespace bb
