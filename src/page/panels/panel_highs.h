// The single-game player highs panel: nine lists of the league's best games by
// players from the top-performances table, each entry linked to its box score.
// The table is tidied first (repeated entries removed, gaps closed) and written
// back only when the tidy changed it.
#pragma once

namespace bb {

class PanelFrame;

void DisplaySnapShotHighPlayer(PanelFrame& frame);

}  // namespace bb
