// The print run of player cards: the chosen players split into pages of the style's
// cards, each page drawn and sent as a print job of its own. A job that fails stops
// the run; the result says how many pages went out before it.
#pragma once

#include <string>
#include <vector>

#include "platform/print_surface.h"
#include "reports/player_cards/card_layout.h"

namespace bb {

struct Program;

// The selection (roster indexes in list order) cut into pages of CardsPerPage(style);
// the last page holds what is left.
std::vector<std::vector<int>> CardJobs(const std::vector<int>& selection, CardStyle style);

struct CardRunRequest {
  CardStyle style = CardStyle::Small;
  int statSet = 1;  // 1 real, 2 replay
  int slot = 1;
  int team = 0;
  std::vector<int> selection;  // roster indexes of `slot`
  PixelSize brand;             // the natural size of the mark on large cards
};

struct CardRunResult {
  bool ok = true;
  int jobs = 0;          // pages the run has
  int pagesPrinted = 0;  // pages sent before a failure (all of them when ok)
  std::string error;     // why the failing page did not go out
};

// Draws and sends every page. Leaves StatSet at the chosen set and RosterIndex at
// the last player drawn.
CardRunResult PrintPlayerCards(Program& p, PrintSurface& surface, const CardRunRequest& request);

// The message of a run that stopped: which pages were printed and why the next failed.
std::string CardRunFailureText(const CardRunResult& result);

}  // namespace bb
