/*
 * Turns the player grid into fixed-width report lines, and into a copy for the CSV window.
 * PrintDatabase saves the settings, has DatabasePrintLines build the text from the grid as it
 * stands, then writes and presents it. DatabasePrintLines fixes where name, team and figures start
 * and asks DatabasePrintWidth once per column for the rest, so headings and figures line up.
 * Neither path changes the grid.
 */
#include "reports/database/database_print.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "game/text/report_output.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/report_state.h"
#include "reports/database/database_query.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// In step with the "Print Max" entries of DatabaseListEntries; 0 stands for "All".
constexpr int kPrintMaxValues[] = {0, 10, 20, 50, 100, 200, 300, 400, 500};
// The record-number column's width in the CSV window, where a column of no width
// would be left out of the file.
constexpr int kCsvRecordColumnWidth = 700;

std::string UpperTrimmed(const std::string& text) {
  std::string out(TrimmedView(text));
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Blanks up to 1-based position `column` (nothing when the line is already there).
void TabTo(std::string& line, std::size_t column) {
  // For column 5 the line is filled to four characters, so the next one lands on position 5.
  if (line.size() + 1 < column) line.append(column - 1 - line.size(), ' ');
}

std::string RightAligned(std::string_view text, std::size_t width) {
  // Too long a text loses its left end: "12345" in a width of 3 becomes "345".
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

struct WidthRow {
  std::initializer_list<std::string_view> headings;
  int width;
};

}  // namespace

int DatabasePrintWidth(const TextGrid& grid, int column) {
  std::string h = grid.Rows() > 0 ? UpperTrimmed(grid.Cell(0, column)) : std::string();
  // A blank heading takes the next column's, so two columns under one heading get the same width.
  if (h.empty() && column > 4 && column + 1 < grid.Columns()) h = UpperTrimmed(grid.Cell(0, column + 1));
  int w = std::max(4, static_cast<int>(h.size()) + 1);
  static const WidthRow kRows[] = {
      {{"TYPE", "SPECIALTY"}, 15},
      {{"CG", "GS", "SV", "W", "L", "SH"}, 3},
      {{"SF", "POS", "HR", "3B", "2B", "CS", ""}, 3},
      {{"SB2", "SB3", "SBH", "CS2", "CS3", "CSH"}, 5},
      {{"SB%", "SB2%", "SB3%", "SBH%"}, 6},
      {{"IP", "AVE", "AVG", "OB", "SLG", "OPS", "PCT", "SV%"}, 6},
      {{"WHIP", "ERA"}, 7},
      {{"ISO", "RC27", "/IP", "CT", "S%"}, 6},
      {{"VAL(M)"}, 12},
      {{"RATE"}, 5},
      {{"YEAR"}, 5},
  };
  for (const WidthRow& row : kRows) {
    // A listed heading overrides the computed width in either direction: "W" gets 3 instead of 4,
    // "ERA" 7 instead of 4.
    if (std::find(row.headings.begin(), row.headings.end(), std::string_view(h)) != row.headings.end()) return row.width;
  }
  return w;
}

std::vector<std::string> DatabasePrintLines(const TextGrid& grid, int printMaxIndex) {
  std::vector<std::string> lines;
  if (grid.Rows() == 0) return lines;
  const int players = grid.Rows() - 1;
  int m = kPrintMaxValues[std::clamp(printMaxIndex, 0, 8)];
  if (m == 0 || m > players) m = players;
  std::vector<int> widths(static_cast<std::size_t>(std::max(grid.Columns(), 0)), 0);
  for (int c = 3; c + 1 < grid.Columns(); ++c) widths[static_cast<std::size_t>(c)] = DatabasePrintWidth(grid, c);
  for (int row = 0; row <= m; ++row) {
    // The number fills 1 to 3, the name starts at 5, the team at 24, the figures at 31. A number
    // such as 1234 pushes the name to 6; its 17 characters still end at 22, so TabTo(24) brings
    // the rest back in line.
    std::string line = RightAligned(grid.Columns() > 0 ? grid.Cell(row, 0) : std::string(), 3);
    // A row number of four digits keeps them all.
    if (grid.Columns() > 0 && grid.Cell(row, 0).size() > 3) line = grid.Cell(row, 0);
    line += ' ';
    TabTo(line, 5);
    if (grid.Columns() > 1) line += grid.Cell(row, 1).substr(0, 17);
    TabTo(line, 24);
    if (grid.Columns() > 2) line += grid.Cell(row, 2).substr(0, 7);
    TabTo(line, 31);
    for (int c = 3; c + 1 < grid.Columns(); ++c)
      line += RightAligned(TrimmedView(grid.Cell(row, c)), static_cast<std::size_t>(widths[static_cast<std::size_t>(c)]));
    lines.push_back(std::move(line));
  }
  return lines;
}

void PrintDatabase(Program& p, DatabaseView& view, int printMaxIndex) {
  view.SkipNextActivate = 1;
  SaveSetupFile(p);
  const std::vector<std::string> lines = DatabasePrintLines(view.result.grid, printMaxIndex);
  p.reports->ReportKind = "DATABASE";
  ReportWriter out(p);
  out.Lines(lines);
  // A report that fails to close is not presented, yet SuppressRefresh is cleared either way.
  if (out.Close()) PresentReport(p);
  view.SuppressRefresh = 0;
}

TextGrid DatabaseCsvGrid(const TextGrid& grid) {
  TextGrid copy;
  copy.Reset(grid.Rows(), grid.Columns());
  copy.fixedRows = grid.fixedRows;
  copy.columnWidths = grid.columnWidths;
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int c = 0; c < grid.Columns(); ++c) copy.Cell(row, c) = grid.Cell(row, c);
  }
  if (grid.Columns() > 0) {
    // Widened in the copy alone, so the grid on screen keeps the column hidden. columnWidths must
    // hold an entry for the last column.
    int& last = copy.columnWidths[static_cast<std::size_t>(grid.Columns() - 1)];
    last = std::max(last, kCsvRecordColumnWidth);
  }
  return copy;
}

}  // namespace bb
