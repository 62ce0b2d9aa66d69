// The roster grid as printed: its view in its current row order written as the
// "ROSTER" report (the city, an empty line, the headings and one line a player) and
// handed to the report channel. (The sort by a heading is ClickRosterHeading in
// roster_grid.h; its rules live beside the printout.)
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

// The field width of a printed column by its heading (trimmed, upper-cased), the
// view's caption and the width of the column before it.
int PrintoutFieldWidth(const std::string& heading, const std::string& caption, int previousWidth);

// The report's lines for `grid` (row 0 the headings) of the view `caption`.
std::vector<std::string> RosterPrintoutLines(const Program& p, const TextGrid& grid, const std::string& caption);

// Writes the lines as the report file and presents them as a "ROSTER" report.
void PrintRosterGrid(Program& p, const TextGrid& grid, const std::string& caption);

}  // namespace bb
