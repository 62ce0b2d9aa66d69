/*
 * Keeps a grid's rows together with the vectors that describe them, and sorts whole rows in place.
 * A sort reads each key cell once, merge-sorts row indexes by those keys, and only then moves
 * texts, heights, hidden marks and colours together, so no comparison sees a half-moved grid. The
 * two public sorts share this path and differ in what they take for a number, how a number
 * compares with a text and whether a sort key column is followed.
 */
#include "platform/grid/text_grid.h"
#include "platform/numbers/index_cast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <type_traits>

namespace bb {

namespace {


// Takes whatever strtod reads, as long as only blanks surround it, so "1e3" is a number here while
// PlainNumber refuses it.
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

// A cell as a sort sees it: read once before the sort, so each comparison is a
// look at two numbers or two texts instead of a parse of both.
struct SortCell {
  // Points into the grid's own cells, so it holds only until ApplyOrder starts moving rows.
  const std::string* text = nullptr;
  bool number = false;
  double value = 0;
};

using ReadCell = bool (*)(const std::string&, double&);

bool ReadAnyNumber(const std::string& text, double& value) {
  const auto v = NumberOf(text);
  if (v) value = *v;
  return v.has_value();
}

int CompareTexts(const std::string& a, const std::string& b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// -1, 0 or 1: numbers first, then texts.
int CompareNumbersFirst(const SortCell& a, const SortCell& b) {
  if (a.number && b.number) return a.value < b.value ? -1 : a.value > b.value ? 1 : 0;
  if (a.number) return -1;
  if (b.number) return 1;
  return CompareTexts(*a.text, *b.text);
}

// -1, 0 or 1: two plain numbers by value, anything else by its bytes.
int CompareGeneric(const SortCell& a, const SortCell& b) {
  if (a.number && b.number) return a.value < b.value ? -1 : a.value > b.value ? 1 : 0;
  return CompareTexts(*a.text, *b.text);
}

// A stable merge sort of `order` by `before`. Unlike the standard sorts it stays
// inside its range whatever the comparison does, which matters here: comparing
// numbers as numbers and everything else as text is not a consistent order for
// mixed columns ("2" < "10" < "1a" < "2").
template <class Before>
void MergeSort(std::vector<std::size_t>& order, Before before) {
  std::vector<std::size_t> buffer(order.size());
  // Works from the bottom up: runs of 1, 2, 4 and so on are merged in pairs. With 5 entries the
  // last run has no partner until width 4, and the limits on mid and hi let it be copied as it is.
  for (std::size_t width = 1; width < order.size(); width *= 2) {
    for (std::size_t lo = 0; lo < order.size(); lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, order.size());
      const std::size_t hi = std::min(lo + 2 * width, order.size());
      // The right-hand entry is taken only when it belongs strictly before the left-hand one; on a
      // tie the left goes first, which is what keeps equal rows in order.
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) buffer[k++] = before(order[j], order[i]) ? order[j++] : order[i++];
      while (i < mid) buffer[k++] = order[i++];
      while (j < hi) buffer[k++] = order[j++];
    }
    order.swap(buffer);
  }
}

// Puts the rows from `first` on into the order given (indexes of rows), moving
// every vector that is kept per row.
void ApplyOrder(TextGrid& g, std::size_t first, const std::vector<std::size_t>& order) {
  const std::size_t rows = g.cells.size();
  // Rows may have been pushed onto the cells alone, so the vectors are brought to full length
  // before being indexed by row. Empty optional ones stay empty and are not permuted.
  g.rowHeights.resize(rows, 0);
  const bool hidden = !g.hiddenRows.empty();
  const bool colours = !g.cellColours.empty();
  if (hidden) g.hiddenRows.resize(rows, 0);
  if (colours) g.cellColours.resize(rows);
  auto permute = [&](auto& v) {
    using Vector = std::remove_reference_t<decltype(v)>;
    Vector moved;
    moved.reserve(order.size());
    // All rows are moved out before any is written back, since a target place may still hold a row
    // needed later. With first = 1 and order {3, 1, 2}, old row 3 lands at 1, row 1 at 2 and row 2
    // at 3.
    for (std::size_t i : order) moved.push_back(std::move(v[i]));
    for (std::size_t k = 0; k < order.size(); ++k) v[first + k] = std::move(moved[k]);
  };
  permute(g.cells);
  permute(g.rowHeights);
  if (hidden) permute(g.hiddenRows);
  if (colours) permute(g.cellColours);
}

void SortFrom(TextGrid& g, int firstRow, int column, bool ascending, ReadCell read,
              int (*compare)(const SortCell&, const SortCell&)) {
  if (firstRow < 0) firstRow = 0;
  if (firstRow >= g.Rows() || column < 0 || column >= g.Columns()) return;
  const std::size_t col = U(column);
  const std::size_t first = U(firstRow);
  // Static because the keys keep its address: a row too short to have the column sorts as an empty
  // text.
  static const std::string kEmpty;
  std::vector<SortCell> keys(g.cells.size() - first);
  std::vector<std::size_t> order;
  order.reserve(keys.size());
  for (std::size_t r = first; r < g.cells.size(); ++r) {
    SortCell& k = keys[r - first];
    k.text = col < g.cells[r].size() ? &g.cells[r][col] : &kEmpty;
    k.number = read(*k.text, k.value);
    order.push_back(r);
  }
  MergeSort(order, [&](std::size_t a, std::size_t b) {
    // The order holds row numbers of the whole grid, while keys start at the first sorted row,
    // hence the subtraction.
    const int c = compare(keys[a - first], keys[b - first]);
    // Descending turns the test round instead of reversing the result, so equal rows keep their
    // order in both directions.
    return ascending ? c < 0 : c > 0;
  });
  ApplyOrder(g, first, order);
}

// A blank value past the end is not stored, so clearing what was never set costs nothing. Any
// other value fills the gap with blanks: index 4 in an empty vector leaves five entries.
template <class T>
void SetAt(std::vector<T>& v, int index, T value, T blank) {
  if (index < 0) return;
  if (U(index) >= v.size()) {
    if (value == blank) return;
    v.resize(U(index) + 1, blank);
  }
  v[U(index)] = value;
}

}  // namespace

// The value is written only on success. "-.5" and "5." pass; ".", "- 5" and "1e3" do not.
bool PlainNumber(const std::string& text, double& value) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  std::size_t end = text.find_last_not_of(' ') + 1;
  std::size_t start = i;
  if (text[i] == '-' || text[i] == '+') ++i;
  bool digits = false, point = false;
  for (; i < end; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  value = std::strtod(text.substr(start, end - start).c_str(), nullptr);
  return true;
}

// Negative counts are taken as 0. The number of fixed rows and their colours are left as they
// were.
void TextGrid::Reset(int rows, int columns) {
  cells.assign(U(std::max(rows, 0)), std::vector<std::string>(U(std::max(columns, 0))));
  columnWidths.assign(U(std::max(columns, 0)), 0);
  rowHeights.assign(cells.size(), 0);
  hiddenRows.clear();
  hiddenColumns.clear();
  cellColours.clear();
  sortKeyColumns.clear();
  rightAlignedColumns.clear();
}

bool TextGrid::ColumnRightAligned(int column) const {
  return column >= 0 && U(column) < rightAlignedColumns.size() && rightAlignedColumns[U(column)] != 0;
}

int TextGrid::AddRow() {
  // The new row gets as many cells as there are column widths, so those must be set first. Heights
  // are then fitted to the earlier rows, so that the 0 added belongs to the new one.
  cells.emplace_back(columnWidths.size());
  rowHeights.resize(cells.size() - 1, 0);
  rowHeights.push_back(0);
  return Rows() - 1;
}

// Both forms throw std::out_of_range past the last row or the end of that row, which may be
// shorter than the grid.
std::string& TextGrid::Cell(int row, int column) { return cells.at(U(row)).at(U(column)); }
const std::string& TextGrid::Cell(int row, int column) const { return cells.at(U(row)).at(U(column)); }

void TextGrid::ScaleWidths(int designWidth, int actualWidth) {
  if (designWidth <= 0) return;
  // The product is formed as a double, so it cannot overflow an int: 1000 from a design of 600 to
  // 800 gives 1333.
  for (int& w : columnWidths) w = static_cast<int>(std::lround(static_cast<double>(w) * actualWidth / designWidth));
}

bool TextGrid::RowHidden(int row) const { return row >= 0 && U(row) < hiddenRows.size() && hiddenRows[U(row)] != 0; }

void TextGrid::SetRowHidden(int row, bool hidden) {
  SetAt<std::uint8_t>(hiddenRows, row, hidden ? 1 : 0, 0);
}

bool TextGrid::ColumnHidden(int column) const {
  return column >= 0 && U(column) < hiddenColumns.size() && hiddenColumns[U(column)] != 0;
}

void TextGrid::SetColumnHidden(int column, bool hidden) {
  SetAt<std::uint8_t>(hiddenColumns, column, hidden ? 1 : 0, 0);
}

CellColours TextGrid::Colours(int row, int column) const {
  if (row < 0 || column < 0 || U(row) >= cellColours.size()) return {};
  const auto& r = cellColours[U(row)];
  return U(column) < r.size() ? r[U(column)] : CellColours{};
}

void TextGrid::SetColours(int row, int column, CellColours colours) {
  if (row < 0 || column < 0) return;
  if (U(row) >= cellColours.size()) {
    // Setting the default pair on a row without colours adds nothing, so a grid with no coloured
    // cells keeps this vector empty and sorts skip it.
    if (colours == CellColours{}) return;
    cellColours.resize(U(row) + 1);
  }
  SetAt(cellColours[U(row)], column, colours, CellColours{});
}

void TextGrid::SetSortKey(int column, int keyColumn) { SetAt(sortKeyColumns, column, keyColumn, -1); }

int TextGrid::SortKeyOf(int column) const {
  // The key is looked up once and not followed further, even if the key column has a key of its
  // own.
  if (column < 0 || U(column) >= sortKeyColumns.size() || sortKeyColumns[U(column)] < 0) return column;
  return sortKeyColumns[U(column)];
}

void TextGrid::SortRows(int firstRow, int column, bool ascending) {
  // Sorts by the given column itself; sort keys are not consulted here.
  SortFrom(*this, firstRow, column, ascending, ReadAnyNumber, CompareNumbersFirst);
}

void TextGrid::SortGeneric(int column, bool ascending) {
  // The fixed rows stay in place because sorting starts just below them.
  SortFrom(*this, fixedRows, SortKeyOf(column), ascending, PlainNumber, CompareGeneric);
}

}  // namespace bb
