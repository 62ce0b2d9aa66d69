// The player card's Fielding tab: his range at each position, the ranges and
// fielding percentages the game engine uses (the "?" pop-up), his fielding lines by
// position for the real season, the replay, the playoffs and his career with the
// runs he saved, steals against him as pitcher and catcher, and his special defence.
#pragma once

#include <array>

#include "platform/grid/text_grid.h"
#include "roster/player_card/card_label.h"

namespace bb {

struct Program;

struct FieldingTab {
  TextGrid RangeGrid;           // 2 columns, rows 0..9
  TextGrid HiddenRangeGrid;     // 3 columns, rows 0..9
  TextGrid FieldingGrid;        // 16 columns; rows of height 0 are hidden
  TextGrid StealGrid;           // 5 columns, rows 0..2
  TextGrid SpecialDefenseGrid;  // 2 columns, rows 0..2
  CardLabel CatcherInterferenceLabel;
  // Runs saved at positions 1..9 (index 0 unused), the league's value per out there,
  // and the totals the special defence grid shows.
  std::array<double, 10> RunsSavedByPosition{};
  std::array<double, 10> LeagueRunRatePerOut{};
  int TotalRunsSaved = 0;
  int TotalOuts = 0;
  // The fielding grid's height and width in twips, as its rows and columns sum.
  int FieldingGridHeight = 0;
  int FieldingGridWidth = 0;
};

// The tab for the player at (slot, rosterIndex): rosterIndex above 100 is taken as 1,
// 0 fills nothing. `rangeGridWidth` and `hiddenGridWidth` (twips) set the shares of
// the two range grids' columns, `specialGridWidth` the special defence grid's;
// `rowHeight` is the height of a grid row in twips. Reads the league's fielding
// totals; recomputes the player's ranges and fielding percentages by position and
// leaves StatSet at 2.
FieldingTab DisplayFielding(Program& p, int slot, int rosterIndex, int addCurrentSeason, int rangeGridWidth = 2400,
                            int hiddenGridWidth = 2400, int rowHeight = 270);

}  // namespace bb
