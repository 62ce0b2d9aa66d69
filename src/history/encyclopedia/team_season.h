// The team-season window's contents without the window: the batters and pitchers of
// one team season of the current encyclopedia, with their totals rows, as grids.
#pragma once

#include <cstdint>
#include <string>

#include "platform/grid/text_grid.h"
#include "records/team_record.h"

namespace bb {

struct Program;

// What the roster screen's history list hands the window (TeamWindowYear,
// EncyclopediaTeamRecord); CurrentTeam and StatSet are the program's.
struct TeamSeasonInputs {
  std::string TeamWindowYear;  // the clicked row's first cell
  TeamRecord EncyclopediaTeamRecord;
};

struct TeamSeasonView {
  std::string heading;      // TEAMLabel and the caption: the year and the league team's city
  std::string managerLine;  // TeamLabel2
  std::uint32_t foreColor = 0, backColor = 0;
  TextGrid BatterGrid, PitcherGrid;              // one heading row each
  TextGrid BatterHeaderGrid, PitcherHeaderGrid;  // the totals, one row each
};

// The rows of the season `inputs.TeamWindowYear` of team CurrentTeam (its
// abbreviation and its aliases of two letters or more), kind StatSet, sorted by the
// columns the settings keep.
TeamSeasonView BuildTeamSeasonView(Program& p, const TeamSeasonInputs& inputs);

// A click on a heading of the batter (pitchers false) grid: the column is sorted and
// remembered in the settings (saved).
void SortTeamSeasonGrid(Program& p, TeamSeasonView& view, bool pitchers, int column);

}  // namespace bb
