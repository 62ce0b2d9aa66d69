// The player card's "vs Team" tab: his replay batting and pitching against each
// opponent of the league, one row per team, under header grids that sort them.
#pragma once

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct VsTeamGrids {
  TextGrid vsTeamBatGrid;    // 16 columns; column 0 (hidden) the opponent's number
  TextGrid vsTeamPitchGrid;  // 15 columns
  // One row each: the data grids' column widths and headers (the data grids' own
  // header row is kept at height 0).
  TextGrid HeaderVsTeamBatGrid;
  TextGrid HeaderVsTeamPitchGrid;
};

// For the player at (slot, rosterIndex).
VsTeamGrids DisplayVsTeam(Program& p, int slot, int rosterIndex);

// A click on column `column` of a header grid: the data grid sorted on it, the
// opponent's name ascending and the figures with the most first, but for the
// pitching average and earned run average, lowest first.
void SortVsTeamBatting(TextGrid& grid, int column);
void SortVsTeamPitching(TextGrid& grid, int column);

}  // namespace bb
