// Redrawing parts of the game screen; nothing happens while the game is not shown.
#pragma once

namespace bb {

struct Program;

void DisplayBatterPanel(Program& p);
void DisplayFieldingLineupLabels(Program& p);
void RefreshGameScreen(Program& p);

}  // namespace bb
