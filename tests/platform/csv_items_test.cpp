/*
 * Checks a reader that treats CSV text as one stream of items, with records taken as a fixed
 * number of items wherever the lines end. The tests go from single items to records, to the number
 * at the start of an item, to files on disk, and last to the two ways of treating a final record
 * that is cut short.
 */
#include "platform/files/csv_items.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_program.h"

namespace bb {
namespace {

// Takes items until Next returns false. The list is flat and keeps no trace of where a line ended.
std::vector<std::string> AllItems(const std::string& text) {
  CsvItemReader in(text);
  std::vector<std::string> items;
  std::string item;
  while (in.Next(item)) items.push_back(item);
  return items;
}

using Items = std::vector<std::string>;

TEST(CsvItems, ItemsEndAtCommasAndLineEnds) {
  // A comma promises another item, so "a," gives a trailing empty one, while a blank line gives
  // none. Quotes count only at an item's start, and what follows the closing quote is dropped up
  // to the comma.
  struct Case {
    const char* text;
    Items want;
  } cases[] = {
      {"a,b\r\nc", {"a", "b", "c"}},
      {" a , \"b, c\" ,d \r\n", {"a", "b, c", "d"}},
      {"\"x\"\"y\",z", {"x\"y", "z"}},
      {"1,,3\n", {"1", "", "3"}},
      {"a,\n", {"a", ""}},
      {"a,", {"a", ""}},
      {"\r\n\r\n a\r\n   \r\nb", {"a", "b"}},
      {"\xEF\xBB\xBFYear,1", {"Year", "1"}},
      {"\"two\nlines\",z", {"two\nlines", "z"}},
      {"\"unclosed, to the end", {"unclosed, to the end"}},
      {"\"q\" junk,z", {"q", "z"}},
      {"a\rb\r", {"a", "b"}},
      {"in\"side,x", {"in\"side", "x"}},
      {"", {}},
      {"  \r\n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllItems(c.text), c.want) << c.text;
}

TEST(CsvItems, RecordsAreCountedInItemsNotLines) {
  // The line "1,2" is one item short, so the first record borrows the 3 from the next line and
  // every later record shifts with it.
  CsvItemReader in("H1,H2,H3\r\n1,2\r\n3,4,5\r\n6,7");
  EXPECT_EQ(in.Skip(3), 3u);
  CsvRecord rec;
  ASSERT_TRUE(in.ReadRecord(3, rec));
  EXPECT_EQ(rec.items, (Items{"1", "2", "3"}));
  ASSERT_TRUE(in.ReadRecord(3, rec));
  EXPECT_EQ(rec.items, (Items{"4", "5", "6"}));
  ASSERT_TRUE(in.ReadRecord(3, rec));  // cut short by the end: the rest is blank
  EXPECT_EQ(rec.items, (Items{"7", "", ""}));
  EXPECT_EQ(rec.Number(1), 7);
  EXPECT_EQ(rec.Text(3), "");
  EXPECT_EQ(rec.Text(4), "");  // past the record
  EXPECT_EQ(rec.Text(0), "");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.ReadRecord(3, rec));
  EXPECT_EQ(in.Skip(2), 0u);
}

TEST(CsvItems, LeadingNumberTakesTheNumberAtTheStart) {
  // An exponent counts only with digits after it: "1e3" is 1000 but "2e" is 2. Text with no digit
  // at its start gives 0.
  struct Case {
    const char* text;
    double want;
  } cases[] = {
      {"1927", 1927}, {" 4.5x", 4.5},  {"-.5", -0.5}, {"+3", 3},      {"Year", 0},
      {"", 0},        {".", 0},        {"-", 0},      {"1e3", 1000},  {"2e", 2},
      {"2E-1", 0.2},  {"1,234", 1},    {"0.285", 0.285}, {"  -12abc", -12}, {"e5", 0},
      {"12 3", 12},   {"5.", 5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.want) << c.text;
}

TEST(CsvItems, OpensFilesAndRefusesMissingOnes) {
  test::TempDir dir;
  auto file = dir.path() / "x.csv";
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before the file is opened for reading.
  std::ofstream(file, std::ios::binary) << "A,B\r\n\"Smith, Jr.\",12\r\n";
  auto in = CsvItemReader::OpenFile(file);
  ASSERT_TRUE(in);
  in->Skip(2);
  CsvRecord rec;
  ASSERT_TRUE(in->ReadRecord(2, rec));
  EXPECT_EQ(rec.Text(1), "Smith, Jr.");
  EXPECT_EQ(rec.Number(2), 12);
  EXPECT_FALSE(CsvItemReader::OpenFile(dir.path() / "missing.csv"));
}

TEST(CsvItems, TheTwoReadModesDifferOnlyAtACutShortLastRecord) {
  using Mode = CsvItemReader::ItemRead;
  // GuardedByEnd hands out a short last record with blanks in its missing items; Unconditional
  // refuses it and sets CutShort. Text that ends between records is not cut short, even when it is
  // empty.
  struct Case {
    const char* text;
    Mode mode;
    int records;           // records taken
    bool cutShort;
    const char* lastItem;  // item 3 of the last record taken
  } cases[] = {
      {"a,b,c\r\nd,e,f\r\n", Mode::GuardedByEnd, 2, false, "f"},
      {"a,b,c\r\nd,e,f\r\n", Mode::Unconditional, 2, false, "f"},
      {"a,b,c\r\nd,e\r\n", Mode::GuardedByEnd, 2, false, ""},
      {"a,b,c\r\nd,e\r\n", Mode::Unconditional, 1, true, "c"},
      {"a,b,c\r\nd\r\n\r\n", Mode::GuardedByEnd, 2, false, ""},
      {"a,b,c\r\nd\r\n\r\n", Mode::Unconditional, 1, true, "c"},
      {"", Mode::Unconditional, 0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CsvItemReader in(c.text);
    CsvRecord rec, last;
    int records = 0;
    while (in.ReadRecord(3, rec, c.mode)) {
      ++records;
      // Copied only after a successful read, so a refused record leaves the one before it here:
      // "c" and not a blank.
      last = rec;
    }
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(in.CutShort(), c.cutShort);
    EXPECT_EQ(last.Text(3), c.lastItem);
  }
}

}  // namespace
}  // namespace bb
