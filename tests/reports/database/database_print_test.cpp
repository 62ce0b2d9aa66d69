/*
 * Checks what leaves the database grid as text: the width a heading gives its printed column, the
 * lines under each print limit, the CSV grid and the written report. Most tests build a small grid
 * by hand and compare it with lines put together from the raw cells by Field and Front, not by the
 * printing code. The last test takes the full path: players are added, filled, sorted by heading
 * clicks and printed, and the report file is read back. The record number in the last, hidden
 * column ties the tests together, since printing drops it and CSV keeps it.
 */
#include "reports/database/database_print.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/text/report_output.h"
#include "platform/files/record_file.h"
#include "player_database_fixture.h"
#include "platform/text/trimmed.h"
#include "reports/csv_export.h"
#include "reports/database/database_header.h"

namespace bb::test {
namespace {

// A grid as the database fills it: row number, name, team, the shown columns, then
// the hidden record number.
TextGrid Grid(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows) {
  TextGrid g;
  // One row more than the data, for the headings. The last heading always becomes the hidden
  // record column, so callers must pass an extra entry for it.
  g.Reset(static_cast<int>(rows.size()) + 1, static_cast<int>(headings.size()));
  for (std::size_t c = 0; c < headings.size(); ++c) {
    g.Cell(0, static_cast<int>(c)) = headings[c];
    g.columnWidths[c] = c + 1 == headings.size() ? 0 : 500;
  }
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) g.Cell(static_cast<int>(r) + 1, static_cast<int>(c)) = rows[r][c];
  g.SetColumnHidden(static_cast<int>(headings.size()) - 1, true);
  return g;
}

// A field: `text` right-aligned in `w` characters, its last w when longer.
std::string Field(const std::string& text, std::size_t w) {
  // A long text loses its front, not its end: "1.234567" in 6 characters becomes "234567".
  return text.size() >= w ? text.substr(text.size() - w) : std::string(w - text.size(), ' ') + text;
}
// The start of a line: the row number in 3 and a blank (to position 5), the name to
// position 24, the team to position 31.
std::string Front(const std::string& number, const std::string& name, const std::string& team) {
  std::string line = Field(number, 3) + " ";
  line += name;
  // resize cuts as well as pads, so callers shorten the name and team first: 17 characters from
  // index 4 leave two blanks before the team at index 23.
  line.resize(23, ' ');
  line += team;
  line.resize(30, ' ');
  return line;
}

TEST(DatabasePrint, FieldWidthsByHeading) {
  const std::vector<std::string> headings = {"", "Basic Batting", "Team", " Type ", "Specialty", "G", "HR", "Pos",
                                             "SB2", "SB%", "Avg", "ERA", "RC27", "Val(M)", "Rate", "Year", "Salary",
                                             "Strikeouts", "", "CS", "", "x"};
  const TextGrid g = Grid(headings, {});
  // The first width belongs to column 3. The empty heading at column 18 takes 3 from "CS", and the
  // one at column 20 takes 4 from "x"; the 4 shows that the width is borrowed, as an empty
  // heading's own would be 3.
  const std::vector<int> expected = {15, 15, 4, 3, 3, 5, 6, 6, 7, 6, 12, 5, 5, 7, 11, 3, 3, 4};
  for (int c = 3; c + 1 < g.Columns(); ++c)
    EXPECT_EQ(DatabasePrintWidth(g, c), expected[static_cast<std::size_t>(c - 3)]) << headings[static_cast<std::size_t>(c)];
  // An empty heading past column 4 takes the next column's; at column 3 or 4 it is
  // the empty heading's 3.
  const TextGrid early = Grid({"", "n", "t", "", "Strikeouts", "x"}, {});
  // Borrowing from "Strikeouts" would give 11 here.
  EXPECT_EQ(DatabasePrintWidth(early, 3), 3);
}

TEST(DatabasePrint, LinesForEachPrintLimit) {
  std::vector<std::vector<std::string>> rows;
  // With 25 players the limits 10 and 20 cut the list, while 50 asks for more rows than there are
  // and must stop at the last one.
  for (int k = 1; k <= 25; ++k)
    rows.push_back({std::to_string(k), "Playerwithalongname" + std::to_string(k) + "*", "BOS-NYY-CHI", " " + std::to_string(k * 3) + " ",
                    "1.234567", std::to_string(k)});
  const TextGrid g = Grid({"", "Basic Batting", "Team", "HR", "Avg", ""}, rows);
  auto golden = [&](int row) {
    // The heading arm is a temporary, so the row arm is copied too, and the const reference keeps
    // the result alive until the lambda returns.
    const std::vector<std::string>& cells = row == 0 ? std::vector<std::string>{"", "Basic Batting", "Team", "HR", "Avg"}
                                                     : rows[static_cast<std::size_t>(row - 1)];
    return Front(cells[0], cells[1].substr(0, 17), cells[2].substr(0, 7)) + Field(std::string(TrimmedView(cells[3])), 3) +
           Field(cells[4], 6);
  };
  struct Case {
    int index;  // "All", "10", "20", "50", ...
    int players;
  };
  for (const Case c : {Case{0, 25}, Case{1, 10}, Case{2, 20}, Case{3, 25}, Case{8, 25}}) {
    const std::vector<std::string> lines = DatabasePrintLines(g, c.index);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.players + 1)) << c.index;
    for (int row = 0; row <= c.players; ++row) EXPECT_EQ(lines[static_cast<std::size_t>(row)], golden(row)) << row;
  }
  // The heading line: four blanks, the layout's name, "Team" at position 24.
  EXPECT_EQ(DatabasePrintLines(g, 1)[0].substr(0, 30), "    Basic Batting      Team   ");
  // Spelled out by hand, so a mistake shared by golden and the printing code would still show. The
  // name is cut to 17 characters, which also drops its hand mark, and " 3 " is trimmed before it
  // is right-aligned.
  EXPECT_EQ(DatabasePrintLines(g, 1)[1].substr(0, 33), "  1 Playerwithalongna  BOS-NYY  3");
}

TEST(DatabasePrint, CsvGridKeepsEveryCellAndTheRecordNumberAsItsLastColumn) {
  const TextGrid g = Grid({"", "Basic Batting", "Team", "HR", ""}, {{"1", "Abel*", "WEX", "3", "12"}, {"2", "Baker", "AVO", "7", "4"}});
  TextGrid csv = DatabaseCsvGrid(g);
  ASSERT_EQ(csv.Rows(), 3);
  ASSERT_EQ(csv.Columns(), 5);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(csv.Cell(r, c), g.Cell(r, c));
  // The record column has an empty heading, so the first line ends in a comma while the player
  // lines end in 12 and 4.
  EXPECT_EQ(CsvText(csv, false), ",Basic Batting,Team,HR,\r\n1,Abel*,WEX,3,12\r\n2,Baker,AVO,7,4\r\n");
}

class DatabasePrintReport : public PlayerDatabaseFixture {};

TEST_F(DatabasePrintReport, TheFilledGridPrintedInItsSortedOrderWithoutTheRecordNumber) {
  Add(Batter("Abel", 1, 300));
  Add(Batter("Baker", 2, 500));
  Add(Batter("Cole", 41, 400));
  ASSERT_TRUE(Fill(0));
  const int pa = [&] {
    for (int c = 0; c < Grid().Columns(); ++c)
      if (TrimmedView(Grid().Cell(0, c)) == "AB") return c;
    return -1;
  }();
  ASSERT_GT(pa, 0);
  // The first click on a new column sorts descending, the second ascending. At-bats of 300, 400
  // and 500 then give Abel, Cole, Baker, which differs from both the name order and the order of
  // adding.
  DatabaseHeadingClick(p, v, pa);
  DatabaseHeadingClick(p, v, pa);
  PrintDatabase(p, v, 0);
  const Bytes file = ReadWholeFile(t.league() / kReportFileName);
  const std::string text(file.begin(), file.end());
  const std::vector<std::string> lines = DatabasePrintLines(Grid(), 0);
  std::string expected;
  for (const std::string& l : lines) expected += l + "\r\n";
  EXPECT_EQ(text, expected);
  ASSERT_EQ(lines.size(), 4u);
  // Rows in the grid's order, numbered from the top; the record number is not there.
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(lines[static_cast<std::size_t>(row)].substr(0, 3), Field(std::to_string(row), 3));
    EXPECT_EQ(lines[static_cast<std::size_t>(row)].substr(4, Grid().Cell(row, 1).size()), Grid().Cell(row, 1));
  }
  // Printing marks the next activation to be skipped, so coming back to the database does not
  // rebuild the grid.
  EXPECT_EQ(v.SkipNextActivate, 1);
}

}  // namespace
}  // namespace bb::test
