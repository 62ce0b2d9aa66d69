// The player card's Batting tab: DisplayBatting's steps and its season grid BATgrid
// (Real, Replay, Playoff and Career lines), followed by the split, situational,
// plus-rating, month, steal, multi-hit, scoring-position and best-games grids.
#pragma once

#include <optional>

#include "platform/grid/text_grid.h"
#include "roster/player_card/card_tabs/batting_detail.h"
#include "roster/player_card/card_tabs/batting_splits.h"
#include "roster/player_card/vs_team_grids.h"

namespace bb {

struct Program;

struct BattingTab {
  TextGrid BATgrid;                  // 25 columns, 5 rows
  BattingSplits splits;              // BATLR(1), BATLR(2), BATMISCgrid
  TextGrid BattingPlusGrid;
  BattingDetail detail;              // special counts, streak, month, steals, multi-hit, scoring position
  TextGrid BatterHighGameGrid;       // column 3 the game's record number
  std::optional<VsTeamGrids> vsTeam;  // refreshed at the end when a player is shown
};

// For the player at (slot, rosterIndex): rosterIndex 0 only lays BATgrid out, above
// 100 is taken as 1. `addCurrentSeason` (0/1) adds his replay line to the career.
// `widths` sets the further grids' widths in twips (the best-games grid's is
// `highGameWidth`).
BattingTab DisplayBatting(Program& p, int slot, int rosterIndex, int addCurrentSeason,
                          const BattingDetailWidths& widths = {}, int highGameWidth = 2800);

// BATgrid laid out with its headers and widths, every cell empty.
void LayOutBattingGrid(TextGrid& g);

// A rate text of the statistics formulas through a picture ("" stays "").
std::string RateThrough(const std::string& rateText, const char* picture);

}  // namespace bb
