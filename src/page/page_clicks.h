// What a click on the opening page does: a standings row opens the team's roster, a
// panel label its team, player card or box score, a row of the grid under the
// standings its box score or the game's preview.
#pragma once

namespace bb {

struct Program;
struct ItemId;
class OpeningPageModel;

struct PageClickOutcome {
  bool repaint = false;  // the page shows something else now
};

// A click on the page's item `item` (a label, a picture or the grid's row `row`).
PageClickOutcome OpeningPageClicked(Program& p, OpeningPageModel& page, const ItemId& item, int row = 0);

}  // namespace bb
