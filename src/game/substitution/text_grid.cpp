/*
 * Builds, scales and sorts the text tables behind the quick windows. The column count is read from
 * the width list and not from the rows, so a grid without rows still has its columns and a new row
 * gets its cell count from there. Sorting moves a row's height along with its texts.
 */
#include "game/substitution/text_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace bb {

namespace {

// The whole text must read as a number, apart from spaces around it: " 12 " gives 12, while "12%",
// "SS" and a blank text give nothing.
std::optional<double> NumberOf(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const char* start = text.c_str() + first;
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  if (end == start) return std::nullopt;
  while (*end == ' ') ++end;
  if (*end != '\0') return std::nullopt;
  return v;
}

// -1, 0 or 1.
int Compare(const std::string& a, const std::string& b) {
  const auto na = NumberOf(a), nb = NumberOf(b);
  if (na && nb) return *na < *nb ? -1 : *na > *nb ? 1 : 0;
  if (na) return -1;
  if (nb) return 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

void TextGrid::Reset(int rows, int columns) {
  cells.assign(static_cast<std::size_t>(std::max(rows, 0)), std::vector<std::string>(static_cast<std::size_t>(std::max(columns, 0))));
  columnWidths.assign(static_cast<std::size_t>(std::max(columns, 0)), 0);
  rowHeights.assign(cells.size(), 0);
}

int TextGrid::AddRow() {
  cells.emplace_back(columnWidths.size());
  rowHeights.push_back(0);
  return Rows() - 1;
}

std::string& TextGrid::Cell(int row, int column) {
  return cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}
const std::string& TextGrid::Cell(int row, int column) const {
  return cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

void TextGrid::ScaleWidths(int designWidth, int actualWidth) {
  if (designWidth <= 0) return;
  // A width of 1000 designed for 6000 and shown at 9000 becomes 1500; working in double keeps the
  // product from overflowing int.
  for (int& w : columnWidths) w = static_cast<int>(std::lround(static_cast<double>(w) * actualWidth / designWidth));
}

void TextGrid::SortRows(int firstRow, int column, bool ascending) {
  if (firstRow >= Rows() || column < 0 || column >= Columns()) return;
  std::vector<std::size_t> order;
  for (int r = firstRow; r < Rows(); ++r) order.push_back(static_cast<std::size_t>(r));
  const auto col = static_cast<std::size_t>(column);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int c = Compare(cells[a][col], cells[b][col]);
    // Descending order tests c > 0 instead of reversing the sorted list, so equal rows keep their
    // order both ways.
    return ascending ? c < 0 : c > 0;
  });
  std::vector<std::vector<std::string>> sorted;
  std::vector<int> heights;
  for (std::size_t i : order) {
    // Rows are copied out first, because writing them straight back would overwrite rows still to
    // be moved.
    sorted.push_back(cells[i]);
    heights.push_back(rowHeights[i]);
  }
  for (std::size_t k = 0; k < order.size(); ++k) {
    cells[static_cast<std::size_t>(firstRow) + k] = std::move(sorted[k]);
    rowHeights[static_cast<std::size_t>(firstRow) + k] = heights[k];
  }
}

}  // namespace bb
