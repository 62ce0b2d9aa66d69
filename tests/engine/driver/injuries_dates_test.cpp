#include <gtest/gtest.h>

#include "engine/driver/injury_history.h"
#include "platform/files/text_file.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(InjuryDaysOut, ScalesByOnePointTwoAndHonoursTheLimit) {
  struct Case { int base, limit, days; };
  const Case cases[] = {
      {25, 0, 30},   // 30.0
      {10, 0, 12},   // 12.0
      {5, 0, 6},     // 6.0
      {2, 0, 2},     // 2.4
      {0, 0, 0},
      {25, 15, 15},  // the rule caps it
      {25, 40, 30},  // a larger limit changes nothing
  };
  for (const Case& c : cases) EXPECT_EQ(InjuryDaysOut(c.base, c.limit), c.days) << c.base << "/" << c.limit;
}

TEST(InjuryReturnDate, CountsRealMonthLengths) {
  struct Case { int m, d, days, rm, rd; };
  const Case cases[] = {
      {6, 20, 30, 7, 20},   // June has 30 days
      {7, 20, 30, 8, 19},   // July has 31
      {2, 20, 10, 3, 2},    // February has 28 (no leap years)
      {5, 31, 1, 6, 1},     // from the 31st to the 1st of the next month
      {4, 30, 1, 5, 1},     // the 30th of a 30-day month
      {6, 30, 31, 7, 31},   // the 31st exists in July
      {8, 15, 0, 8, 16},    // a stay of no days ends the next day
      {12, 20, 30, 12, 31}, // nobody is out past the end of the year
      {9, 1, 365, 12, 31},
  };
  for (const Case& c : cases) {
    ReturnDate r = InjuryReturnDate(c.m, c.d, c.days);
    EXPECT_EQ(r, (ReturnDate{c.rm, c.rd})) << c.m << "/" << c.d << " +" << c.days;
  }
}

TEST(InjuryHistoryLine, FixedLayoutForEachKind) {
  InjuryHistoryItem item;
  item.gameMonth = 6;
  item.gameDay = 20;
  item.teamCity = "San Francisco  ";
  item.firstName = "Walt           ";
  item.lastName = "Marsh          ";
  item.position = "SS";
  item.kind = InjuryHistoryKind::ReturnDate;
  item.back = {7, 20};
  EXPECT_EQ(InjuryHistoryLine(item), "Jun 20  San Francisco   Walt Marsh SS (Jul 20)");

  item.teamCity = "A City Whose Name Is Long";  // cut to 15
  item.kind = InjuryHistoryKind::TodayOnly;
  EXPECT_EQ(InjuryHistoryLine(item), "Jun 20  A City Whose Na Walt Marsh SS (Today Only)");
  item.kind = InjuryHistoryKind::GameOnly;
  item.teamCity = "Boston";
  item.gameMonth = 10;
  item.gameDay = 3;
  EXPECT_EQ(InjuryHistoryLine(item), "Oct 3   Boston          Walt Marsh SS (Game Only)");
  item.kind = InjuryHistoryKind::Temporary;
  EXPECT_EQ(InjuryHistoryLine(item), "Oct 3   Boston          Walt Marsh SS (Temporary)");
}

TEST(InjuryHistoryLine, AppendsToTheLeagueFile) {
  test::TestProgram t;
  AppendInjuryHistoryLine(t.p(), "first");
  AppendInjuryHistoryLine(t.p(), "second");
  auto lines = ReadLines(t.league() / "ZTInjuryHistory.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "first");
  EXPECT_EQ(lines[1], "second");
}

}  // namespace
}  // namespace bb
