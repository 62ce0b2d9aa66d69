// The player database's grid as a fixed-width text report (the row number, the
// name, the team, then every shown column right-aligned in a field whose width the
// column's heading gives), and as a grid for the CSV window.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct DatabaseView;

// The field width of grid column `column` (3 or more) in the text report.
int DatabasePrintWidth(const TextGrid& grid, int column);

// The report's lines: the heading row and the first m player rows in the grid's
// order, m the "Print Max" entry `printMaxIndex` ("All", "10", "20", ... "500"),
// every row when it is "All" or more than the grid holds. The last column (the
// record number) is not printed.
std::vector<std::string> DatabasePrintLines(const TextGrid& grid, int printMaxIndex);

// "&View/Print": the settings saved, the lines written as the report file and
// presented as a "DATABASE" report.
void PrintDatabase(Program& p, DatabaseView& view, int printMaxIndex);

// "CSV": the grid as the CSV window takes it: every row and column, the record
// number column too, shown as the last column (the CSV file leaves out columns that
// are hidden or of no width).
TextGrid DatabaseCsvGrid(const TextGrid& grid);

}  // namespace bb
