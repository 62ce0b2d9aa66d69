// "View/Print History": the History tab's batting and pitching grids as a text
// report, written to the league's report file and presented by the report output.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerHistory;
struct TextGrid;

// The lines of one grid: every row, each cell after five blanks with only the last
// six characters kept, nothing between cells; nothing for a grid of its header only.
std::vector<std::string> HistoryGridLines(const TextGrid& g);

// The whole report: the title line ("First Last History"), an empty line, then each
// grid that has seasons followed by an empty line.
std::vector<std::string> HistoryReportLines(const PlayerRecord& r, const PlayerHistory& h);

// Writes the report file and presents it; false when it could not be written (the
// person was told).
bool ViewPrintHistory(Program& p, const PlayerRecord& r, const PlayerHistory& h);

}  // namespace bb
