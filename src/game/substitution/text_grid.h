// A grid of cell texts as the quick windows fill it: rows of strings, column
// widths in twips, row heights, the fixed rows' colours. A window shows it through
// its table model; tests read the cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct TextGrid {
  std::vector<std::vector<std::string>> cells;  // [row][column]
  std::vector<int> columnWidths;                // twips
  std::vector<int> rowHeights;                  // twips; 0 keeps the default height
  int fixedRows = 1;
  std::uint32_t fixedForeColor = 0, fixedBackColor = 0;

  // `rows` empty rows of `columns` cells.
  void Reset(int rows, int columns);
  // A new empty row at the end; its index.
  int AddRow();
  int Rows() const { return static_cast<int>(cells.size()); }
  int Columns() const { return static_cast<int>(columnWidths.size()); }
  std::string& Cell(int row, int column);
  const std::string& Cell(int row, int column) const;
  // Every width w becomes Round(w × actual / design).
  void ScaleWidths(int designWidth, int actualWidth);
  // The rows from `firstRow` on ordered by `column`: texts that read as numbers
  // compare as numbers (and before other texts), the rest as text; equal rows keep
  // their order.
  void SortRows(int firstRow, int column, bool ascending);
};

}  // namespace bb
