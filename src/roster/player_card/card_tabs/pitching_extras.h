// The Pitching tab's grids after the season and split grids: home, road, day and
// night lines against him, his special counts, single-game highs, the earned run
// average broken down and ERA+ (his earned run average against the league's, with
// his park taken out).
#pragma once

#include <string>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct PitchingExtras {
  TextGrid PitchMiscGrid;        // 12 columns, rows 0..4
  TextGrid MiscPitchGrid;        // 2 columns, rows 0..22
  TextGrid PitcherHighGameGrid;  // 4 columns, rows 0..10 (row 1 at height 0, column 3 the game number)
  TextGrid PitcherERAGrid;       // 2 columns, rows 0..6
  TextGrid PitchingPlusGrid;     // 2 columns, rows 0..2
};

// The opponents' average, on-base and slugging texts of his home, road, day and
// night lines, as the rate run of the Pitching tab left them.
struct PitchingSituationTexts {
  std::string HomeAvg, HomeObp, HomeSlg, RoadAvg, RoadObp, RoadSlg;
  std::string DayAvg, DayObp, DaySlg, NightAvg, NightObp, NightSlg;
};

// The tool tip of both plus-rating grids.
inline constexpr const char* kPlusRatingTip = " Rating adjusted by year and park (100 is average). ";

// For the player at (slot, rosterIndex 1..100). `miscGridWidth` and `highGameGridWidth`
// (twips) give the shares of those grids' columns, `plusLabelWidth` the width of
// the ERA+ grid's label column. A replay line with fewer save opportunities than saves
// is repaired in memory: the opportunities become the saves (the card writes no file).
PitchingExtras DisplayPitchingExtras(Program& p, int slot, int rosterIndex, const PitchingSituationTexts& texts,
                                     int miscGridWidth = 2400, int highGameGridWidth = 2800, int plusLabelWidth = 900);

// The short month names, 1..12.
const char* CardMonthName(int month);

}  // namespace bb
