/*
 * Checks the small text helpers that reports are built from, comparing whole strings so that each
 * blank counts. The first test covers fixed-width cells, the second follows lines through
 * ReportLines, and the last checks the bytes WriteReportLines puts on disk.
 */
#include <gtest/gtest.h>

#include "game/text/report_text.h"
#include "platform/files/record_file.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(ReportText, NumberFormsAndCells) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {SignedText(7), " 7"},       {SignedText(12), " 12"},     {SignedText(-3), "-3"},
      {BareText(7), "7"},          {BareText(-3), "-3"},        {TwoWide(0), " 0"},
      {TwoWide(9), " 9"},          {TwoWide(10), "10"},         {TwoWide(123), "123"},
      {RightIn("7", 3), "  7"},    {RightIn("12345", 3), "345"}, {LeftIn("ab", 4), "ab  "},
      {LeftIn("abcdef", 4), "abcd"}, {InningsText(2), "0.2"},   {InningsText(7), "2.1"},
      {InningsText(9), "3.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Columns count from 1: PadTo(6) after three characters adds two blanks. A text already past the
// column closes its line and the padding starts on the next; the open last line is still returned
// by Take.
TEST(ReportText, PadToEndsALineThatReachesPastTheColumn) {
  ReportLines out;
  out.Put("abc").PadTo(6).Put("x").End();
  out.Put("abcdefgh").PadTo(4).Put("y").End();
  out.Put("abc").PadTo(4).Put("z");
  const auto lines = out.Take();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "abc  x");
  EXPECT_EQ(lines[1], "abcdefgh");
  EXPECT_EQ(lines[2], "   y");
  EXPECT_EQ(lines[3], "abcz");
}

TEST(ReportText, WrittenWithCrLfAndBytesAsTheyStand) {
  test::TempDir dir;
  const auto file = dir.path() / "VPC.txt";
  WriteReportLines(file, {"72" + std::string(1, static_cast<char>(248)), ""});
  const Bytes b = ReadWholeFile(file);
  EXPECT_EQ(b, (Bytes{'7', '2', 248, '\r', '\n', '\r', '\n'}));
}

}  // namespace
}  // namespace bb
