// The Batting tab's split grids (against left- and right-handed pitchers: Real,
// Replay and Playoff rows) and its situational grid of the replay season: as a
// pinch hitter, in the clutch, at home, on the road, by day and at night.
#pragma once

#include <array>
#include <string>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct BattingSplits {
  std::array<TextGrid, 2> BATLR;  // [0] "vs Left", [1] "vs Right"; 15 columns, rows 0..3
  TextGrid BATMISCgrid;           // 12 columns, rows 0..6
};

// The average, on-base and slugging texts of his replay situations, as the rate
// run of the Batting tab left them.
struct BattingSituationTexts {
  std::array<std::string, 3> Pinch, Clutch, Home, Road, Day, Night;  // average, on-base, slugging
};

// For the player at (slot, rosterIndex 1..100); `labelWidth` is the width of the
// season grid's label column (twips), `miscLabelWidth` the situational grid's.
BattingSplits DisplayBattingSplits(Program& p, int slot, int rosterIndex, const BattingSituationTexts& texts,
                                   int labelWidth = 800, int miscLabelWidth = 800);

}  // namespace bb
