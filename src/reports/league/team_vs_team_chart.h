// The chart of every team in use against every other, grouped by division, from the
// wins the manager plan records keep by opponent; on screen and as four text blocks
// (league 1 and 2 rows against league 1 and 2 columns).
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct TeamVsTeamChart {
  TextGrid Grid;
  // The team of each row and of the column with the same index; 0 for a separator.
  std::vector<int> TeamAtLine;
};

TeamVsTeamChart BuildTeamVsTeamChart(const Program& p);
// "Team Vs Team Report" and the four blocks.
std::vector<std::string> TeamVsTeamChartLines(const Program& p);

}  // namespace bb
