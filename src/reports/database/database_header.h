// The player database grid's headings, widths and sorts, and its stat key: the
// heading of each column from the layout (led by blanks so the short ones stand
// over their figures), the widths by heading, the pairs of real and replay columns
// shown under one heading, the heading click and the sort each layout keeps.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "reports/database/database_query.h"

namespace bb {

struct Program;

struct DatabaseHeader {
  std::vector<std::string> headings;  // one per grid column, the hidden record column last
  std::vector<int> widths;            // twips, scaled to the window
  std::vector<std::string> keyLines;  // the stat key
  int firstLayoutColumn = 3;          // the grid column of the layout's first column
};

// DisplayHeader: the layout's headings and widths after the name, team and ticked
// optional columns; a layout column whose category is above 800 is cleared in the
// settings and left out. Widths grow with the window (1.1 × its width / its design).
DatabaseHeader DisplayHeader(Program& p, const DatabaseQuery& q);
// A heading as a category's abbreviation gives it, and its width in twips.
std::string CategoryHeading(const std::string& abbreviation);
int CategoryWidth(const std::string& abbreviation);
// DisplayKeyPicture's lines for the layout.
std::vector<std::string> StatKeyLines(const Program& p, int layout);

// Rows 1.. of the grid ordered by `column`: numbers first (by value), then texts (by
// their bytes), empty cells last in either direction; equal keys keep their order.
void SortDatabaseRows(TextGrid& g, int column, bool ascending);

// The heading click on grid column `column`: false when nothing happens (while the
// lists are set up, on the "Salary" heading, outside the grid).
bool DatabaseHeadingClick(Program& p, DatabaseView& v, int column);
// DataGridDisplayClick: sorts by `column` (descending after an ascending sort, and
// the other way; row number and name always ascending), renumbers the rows and keeps
// the sort for the layout.
void DataGridDisplayClick(Program& p, DatabaseView& v, int column);
// The end of a fill: the layout's saved sort applied.
void ApplySavedDatabaseSort(Program& p, DatabaseView& v, int layout);

}  // namespace bb
