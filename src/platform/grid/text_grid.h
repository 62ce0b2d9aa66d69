// A grid of cell texts, the one shape every list-like view of the program is built
// in (reports, leader boards, roster views, the in-game move windows): rows of
// strings, column widths in twips, row heights, the fixed rows' colours, rows and
// columns that are kept but not shown, colours of single cells, and the sorts the
// grids offer. Engine code fills it; a window shows it through one table model
// (platform/grid/text_grid_model_qt.h), and tests read the cells.
//
// The vectors beside `cells` (hidden rows, cell colours) may be shorter than the
// grid: what they do not cover is shown in the grid's own colours. Code that pushes
// rows onto `cells` directly need not touch them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

// The colours of one cell, red + 256 green + 65536 blue; -1 keeps the grid's.
struct CellColours {
  std::int32_t fore = -1;
  std::int32_t back = -1;
  bool operator==(const CellColours&) const = default;
};

struct TextGrid {
  std::vector<std::vector<std::string>> cells;  // [row][column]
  std::vector<int> columnWidths;                // twips
  std::vector<int> rowHeights;                  // twips; 0 keeps the default height
  int fixedRows = 1;
  std::uint32_t fixedForeColor = 0, fixedBackColor = 0;
  // Kept, sorted and read like the others, but not shown (a row index or a sort key
  // a window needs, a row a filter leaves out).
  std::vector<std::uint8_t> hiddenRows;     // [row] 1 = hidden
  std::vector<std::uint8_t> hiddenColumns;  // [column] 1 = hidden
  std::vector<std::vector<CellColours>> cellColours;  // [row][column]
  // For each column the column whose texts a sort by it compares (-1 or missing:
  // itself), so a shown column of formatted amounts can sort by a hidden column of
  // plain digits.
  std::vector<int> sortKeyColumns;
  // [column] 1 = the column's cells below the fixed rows stand at the right (a column
  // of figures); 0 or missing: at the left.
  std::vector<std::uint8_t> rightAlignedColumns;

  // `rows` empty rows of `columns` cells; hidden marks, colours, sort keys and
  // alignments are cleared.
  void Reset(int rows, int columns);
  // A new empty row at the end; its index.
  int AddRow();
  int Rows() const { return static_cast<int>(cells.size()); }
  int Columns() const { return static_cast<int>(columnWidths.size()); }
  std::string& Cell(int row, int column);
  const std::string& Cell(int row, int column) const;
  // Every width w becomes Round(w × actual / design).
  void ScaleWidths(int designWidth, int actualWidth);

  bool RowHidden(int row) const;
  void SetRowHidden(int row, bool hidden);
  bool ColumnHidden(int column) const;
  void SetColumnHidden(int column, bool hidden);
  // The cell's own colours (both -1 when it has none).
  CellColours Colours(int row, int column) const;
  void SetColours(int row, int column, CellColours colours);
  // Sorts by `column` compare the texts of `keyColumn` instead.
  void SetSortKey(int column, int keyColumn);
  bool ColumnRightAligned(int column) const;
  int SortKeyOf(int column) const;

  // The rows from `firstRow` on ordered by `column`: texts that read as numbers
  // compare as numbers (and before other texts), the rest as text; equal rows keep
  // their order.
  void SortRows(int firstRow, int column, bool ascending);
  // The grid control's generic sort over the data rows (those below the fixed
  // rows) by `column`, or by its sort key: two texts that are both plain numbers
  // (blanks around an optional sign, digits and at most one point) compare as
  // numbers, any other pair as text, byte by byte. Equal rows keep their order.
  // Whole rows move: texts, heights, hidden marks and cell colours.
  void SortGeneric(int column, bool ascending);
};

// The text as a plain number, as the generic sort reads it; false when it is not one.
bool PlainNumber(const std::string& text, double& value);

}  // namespace bb
