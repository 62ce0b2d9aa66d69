// The Player-Stats tab's View/Print: the grid the tab shows (a season or a career
// list) as fixed-column report lines, each column right-aligned in a width its
// heading gives, with a totals block under a one-row batting or pitching list.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct PlayerStatsReportInputs {
  int Zlist = 1;             // "Real", "Replay", "Playoffs"
  int ReportList = 0;        // the layout the grid was made in
  int SeasonCareerList = 0;  // 1: the grid lists careers
  bool MultiRowResult = false;
};

std::vector<std::string> PlayerStatsReportLines(const TextGrid& grid, const PlayerStatsReportInputs& in);

// ViewPrintPlayerStats: the lines written as "VPC.txt" and presented as a "DATA"
// report.
void ViewPrintPlayerStats(Program& p, const TextGrid& grid, const PlayerStatsReportInputs& in);

}  // namespace bb
