#include "platform/grid/text_grid.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace bb {
namespace {

// A grid of one heading row and one column holding `texts`.
TextGrid Column(const std::vector<std::string>& texts) {
  TextGrid g;
  g.Reset(1, 1);
  g.Cell(0, 0) = "Heading";
  for (const std::string& t : texts) g.Cell(g.AddRow(), 0) = t;
  return g;
}

std::vector<std::string> Texts(const TextGrid& g, int column = 0) {
  std::vector<std::string> out;
  for (int r = 0; r < g.Rows(); ++r) out.push_back(g.Cell(r, column));
  return out;
}

TEST(PlainNumber, OnlySignDigitsAndOnePointBetweenBlanks) {
  struct Case {
    const char* text;
    bool number;
    double value;
  } cases[] = {
      {"12", true, 12},    {" 12 ", true, 12},  {"-3", true, -3},    {"+4", true, 4},     {".350", true, 0.35},
      {"7.", true, 7},     {"1.2.3", false, 0}, {"", false, 0},      {"   ", false, 0},   {"-", false, 0},
      {".", false, 0},     {"1e3", false, 0},   {"0x1A", false, 0},  {"inf", false, 0},   {"nan", false, 0},
      {"1,234", false, 0}, {"$5", false, 0},    {"12a", false, 0},   {"- 3", false, 0},
  };
  for (const Case& c : cases) {
    double v = -99;
    EXPECT_EQ(PlainNumber(c.text, v), c.number) << c.text;
    if (c.number) { EXPECT_DOUBLE_EQ(v, c.value) << c.text; }
  }
}

TEST(TextGridSort, GenericSortComparesNumbersAsNumbersAndTheRestAsText) {
  struct Case {
    std::vector<std::string> in;
    bool ascending;
    std::vector<std::string> out;
  } cases[] = {
      // Numbers by value, not by their characters.
      {{"10", "9", "100", " 2"}, true, {" 2", "9", "10", "100"}},
      {{"10", "9", "100", " 2"}, false, {"100", "10", "9", " 2"}},
      {{".350", ".298", "1.000", "-.5"}, true, {"-.5", ".298", ".350", "1.000"}},
      // Texts byte by byte: capitals before small letters, a blank before both.
      {{"b", "B", "a", " c"}, true, {" c", "B", "a", "b"}},
      // Equal keys keep their order.
      {{"5", "05", "5.0", "4"}, true, {"4", "5", "05", "5.0"}},
  };
  for (const Case& c : cases) {
    TextGrid g = Column(c.in);
    g.SortGeneric(0, c.ascending);
    std::vector<std::string> want = {"Heading"};
    want.insert(want.end(), c.out.begin(), c.out.end());
    EXPECT_EQ(Texts(g), want);
  }
}

TEST(TextGridSort, MixedCellsSortWithoutFaultAndKeepEveryRow) {
  // Numbers against texts compare as text, which is no consistent order: the sort
  // must still end with every row once.
  std::vector<std::string> in;
  for (int k = 0; k < 200; ++k) in.push_back(k % 3 == 0 ? std::to_string(k) : k % 3 == 1 ? std::to_string(k) + "a" : "x" + std::to_string(k % 7));
  TextGrid g = Column(in);
  g.SortGeneric(0, true);
  std::vector<std::string> after = Texts(g);
  after.erase(after.begin());
  std::sort(after.begin(), after.end());
  std::sort(in.begin(), in.end());
  EXPECT_EQ(after, in);
  // Between two numbers and between two texts the order holds.
  TextGrid small = Column({"2", "10", "b", "a"});
  small.SortGeneric(0, true);
  EXPECT_EQ(Texts(small), (std::vector<std::string>{"Heading", "2", "10", "a", "b"}));
}

TEST(TextGridSort, WholeRowsMoveWithTheirMarksAndTheFixedRowsStay) {
  TextGrid g;
  g.Reset(2, 3);
  g.fixedRows = 2;
  g.Cell(0, 0) = "Name";
  g.Cell(1, 0) = "----";
  const char* names[] = {"Abbot", "Baker", "Cole", "Dunn"};
  const char* salaries[] = {"  $1,200,000", "    $950,000", " $12,000,000", "    $400,000"};
  const char* plain[] = {"1200000", "950000", "12000000", "400000"};
  for (int k = 0; k < 4; ++k) {
    const int r = g.AddRow();
    g.Cell(r, 0) = names[k];
    g.Cell(r, 1) = salaries[k];
    g.Cell(r, 2) = plain[k];
    g.rowHeights[static_cast<std::size_t>(r)] = 100 + k;
  }
  g.SetColumnHidden(2, true);
  g.SetSortKey(1, 2);
  g.SetRowHidden(3, true);                     // Baker
  g.SetColours(4, 0, {255, 16777215});         // Cole in red on white
  g.SortGeneric(1, false);                     // by the hidden plain salaries
  EXPECT_EQ(Texts(g), (std::vector<std::string>{"Name", "----", "Cole", "Abbot", "Baker", "Dunn"}));
  EXPECT_EQ(g.rowHeights, (std::vector<int>{0, 0, 102, 100, 101, 103}));
  EXPECT_TRUE(g.RowHidden(4));
  EXPECT_FALSE(g.RowHidden(3));
  EXPECT_EQ(g.Colours(2, 0), (CellColours{255, 16777215}));
  EXPECT_EQ(g.Colours(4, 0), CellColours{});
  EXPECT_TRUE(g.ColumnHidden(2));
  // By its own texts the formatted column sorts as text ("$" and blanks).
  g.SetSortKey(1, -1);
  g.SortGeneric(1, true);
  EXPECT_EQ(Texts(g), (std::vector<std::string>{"Name", "----", "Dunn", "Baker", "Abbot", "Cole"}));
}

TEST(TextGridSort, RowsSortKeepsNumbersBeforeTextsFromTheRowGiven) {
  TextGrid g = Column({"b", "10", "a", "9"});
  g.SortRows(1, 0, true);
  EXPECT_EQ(Texts(g), (std::vector<std::string>{"Heading", "9", "10", "a", "b"}));
  // A row pushed straight onto the cells sorts with the rest.
  g.cells.push_back({"1"});
  g.SortRows(1, 0, true);
  EXPECT_EQ(g.Cell(1, 0), "1");
  EXPECT_EQ(g.rowHeights.size(), g.cells.size());
}

TEST(TextGridMarks, SettersGrowOnlyWhenTheyMarkSomething) {
  TextGrid g;
  g.Reset(3, 2);
  g.SetRowHidden(2, false);
  g.SetColours(2, 1, {});
  EXPECT_TRUE(g.hiddenRows.empty());
  EXPECT_TRUE(g.cellColours.empty());
  g.SetRowHidden(-1, true);
  g.SetColumnHidden(5, true);
  EXPECT_TRUE(g.ColumnHidden(5));
  EXPECT_FALSE(g.ColumnHidden(4));
  EXPECT_EQ(g.SortKeyOf(1), 1);
  g.Reset(1, 1);
  EXPECT_FALSE(g.ColumnHidden(5));
}

}  // namespace
}  // namespace bb
