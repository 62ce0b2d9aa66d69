// The opening page's "All-Time" panel: the encyclopedia's career leaders, ten
// batting lists in two columns and five pitching lists in a third, each name marked
// "*" when a player of that name plays in the league. The lists come from the
// career file as LoadCareerTot ranks it, five ranks a list for the panel.
#pragma once

#include <string>

namespace bb {

class PanelFrame;

// Ranks the career file for the panel (five a list) and paints it.
void DisplaySnapShotAllTime(PanelFrame& frame);
// Paints the panel from the lists as they stand; leaves twenty ranks a list asked
// for the next ranking.
void DisplayAllTime(PanelFrame& frame);

// The value label's text of rank value `v` in list `list` (1..15, 21..35).
std::string AllTimeValueText(int list, double v);

}  // namespace bb
