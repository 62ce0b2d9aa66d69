// The five report tabs of the second-monitor window: the game's box score and
// score sheet, the league standings, and the batting and pitching leaders. Each
// gives the text rows of the tab's grid; none of them changes the game.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct LeaderTables;

inline constexpr int kDualGridRows = 1000;  // the report grid's rows when the window opens

struct DualReportGrid {
  std::vector<std::string> rows;  // the grid's rows, each a report line with its prefix
  int rowCount = kDualGridRows;   // rows the grid has
};

// The lines with `prefix` in front, in a grid of `rowCount` rows that grows to
// hold a longer report.
DualReportGrid DualReportRows(const std::vector<std::string>& lines, const std::string& prefix, int rowCount);

// The box score of the game in progress: the grid gets the line count + 100 rows.
DualReportGrid DualBox(Program& p);
DualReportGrid DualScoresheet(Program& p, int rowCount);
// The standings report; the report's writer may lower GameInProgress, which is put
// back as it was so the window goes on being refreshed.
DualReportGrid DualStandings(Program& p, int rowCount);

// The leader lists from the opening page's leader tables (sorted here and left so),
// with the players' numbers read afresh from the league's player file.
std::vector<std::string> DualBattingLeaderLines(Program& p, LeaderTables& tables);
std::vector<std::string> DualPitchingLeaderLines(Program& p, LeaderTables& tables);
DualReportGrid DualBattingLeaders(Program& p, LeaderTables& tables, int rowCount);
DualReportGrid DualPitchingLeaders(Program& p, LeaderTables& tables, int rowCount);

}  // namespace bb
