// The Batting tab's smaller displays, all from the replay season: the special
// counts, the hitting-streak notice, and the month, steal, multi-hit and
// scoring-position grids.
#pragma once

#include "platform/grid/text_grid.h"
#include "roster/player_card/card_label.h"

namespace bb {

struct Program;

struct BattingDetail {
  TextGrid SpecialGrid;     // 2 columns, rows 0..13
  CardLabel HitStreakLabel;
  TextGrid MonthGrid;       // 5 columns, rows 0..6
  TextGrid SBGrid;          // 4 columns, rows 0..4
  TextGrid MultiHitGrid;    // 7 columns, rows 0..2
  TextGrid RispGrid;        // 5 columns, rows 0..3
};

// Each grid's own width in twips (the columns take shares of it).
struct BattingDetailWidths {
  int special = 2400, month = 3000, steals = 2800, multiHit = 2800, risp = 3000;
};

// For the player at (slot, rosterIndex 1..100).
BattingDetail DisplayBattingDetail(Program& p, int slot, int rosterIndex, const BattingDetailWidths& widths = {});

}  // namespace bb
