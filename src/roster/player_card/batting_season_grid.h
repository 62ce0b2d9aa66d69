// The player card's Batting tab: DisplayBatting's steps and its season grid BATgrid
// (Real, Replay, Playoff and Career lines). The split, situational, plus-rating,
// month, steal, multi-hit, scoring-position and high-game grids of the same tab
// belong to later steps that are not built yet; their place in the order is kept.
#pragma once

#include <optional>

#include "platform/grid/text_grid.h"
#include "roster/player_card/vs_team_grids.h"

namespace bb {

struct Program;

struct BattingTab {
  TextGrid BATgrid;                  // 25 columns, 5 rows
  std::optional<VsTeamGrids> vsTeam;  // refreshed at the end when a player is shown
};

// For the player at (slot, rosterIndex): rosterIndex 0 only lays BATgrid out, above
// 100 is taken as 1. `addCurrentSeason` (0/1) adds his replay line to the career.
BattingTab DisplayBatting(Program& p, int slot, int rosterIndex, int addCurrentSeason);

// BATgrid laid out with its headers and widths, every cell empty.
void LayOutBattingGrid(TextGrid& g);

// A rate text of the statistics formulas through a picture ("" stays "").
std::string RateThrough(const std::string& rateText, const char* picture);

}  // namespace bb
