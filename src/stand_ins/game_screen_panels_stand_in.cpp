// Stand-in for the game screen's rendering until it is built: nothing is drawn.
#include "game/game_screen_panels.h"

namespace bb {

void DisplayBatterPanel(Program&) {}
void DisplayFieldingLineupLabels(Program&) {}
void RefreshGameScreen(Program&) {}

}  // namespace bb
