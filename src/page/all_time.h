// The opening page's "All-Time" panel: the encyclopedia's career leaders, ten
// batting lists in two columns and five pitching lists in a third, each name marked
// "*" when a player of that name plays in the league. The lists come from the
// career file as LoadCareerTot ranks it, five ranks a list for the panel.
#pragma once

#include <string>

namespace bb {

class PanelFrame;
struct Program;

// Ranks the career file for the panel (five a list) and paints it. The ranked lists
// are kept until the career file, the player file or the league's player count
// changes (or the option or the league does).
void DisplaySnapShotAllTime(PanelFrame& frame);
// How many times the panel has ranked the career file this run.
int AllTimePanelRankings(Program& p);
// Paints the panel from the lists as they stand; leaves twenty ranks a list asked
// for the next ranking.
void DisplayAllTime(PanelFrame& frame);

// The value label's text of rank value `v` in list `list` (1..15, 21..35).
std::string AllTimeValueText(int list, double v);

}  // namespace bb
