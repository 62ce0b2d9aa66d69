// The columns and cells of the roster grid's batting and pitching views besides
// "Batters": "Bat L/R", "Batting Real/Rep", "Pitchers", "Pitch L/R" and
// "Pitch Real/Rep". Widths are twips for the design font; the grid scales them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct ViewColumn {
  std::string heading;
  int width = 0;
};
// The view's columns, 0 (the hidden roster index) first; none for a view built elsewhere.
// `recentMonth`/`recentDay` (1..4) name the "Pitchers" view's four date columns.
std::vector<ViewColumn> RosterViewColumns(const std::string& caption, const std::array<int, 5>& recentMonth,
                                          const std::array<int, 5>& recentDay);

// The view's cells of `row` from column 3 on for the player at (slot, index), with
// the statistics set chosen (1 real, 2 replay). `recentPitches` (1..4) are his
// pitches on the four recent dates. Leaves StatSet at `statSet`.
void FillRosterViewRow(Program& p, const std::string& caption, int slot, int index, int statSet,
                       const std::array<int, 5>& recentPitches, TextGrid& g, int row, bool* shortRestShown = nullptr);

// The fielding positions a player can play, best range first ("SS-8  2B-7"), with a
// leading blank; without ranges where real statistics are hidden.
std::string PositionsText(const Program& p, int slot, int index);

}  // namespace bb
