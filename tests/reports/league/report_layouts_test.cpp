#include "reports/leaders/report_layouts.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

class ReportLayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatCategoryNames(p);
    BuildReportCategoryNames(p);
  }
  const std::string& Name(int category) const { return p.settings->tables.StatCategoryNames[category]; }
  int ColumnOf(int report, int column) const { return ReportColumnLayout(p.settings->record, report, column); }
  std::string StoredName(int report) const {
    return p.settings->record.Get(setting::DataLayoutNames, static_cast<std::size_t>(report));
  }
  static std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }

  TestProgram t;
  Program& p = t.p();
  int browserReport = 0;
};

TEST_F(ReportLayoutsTest, EachCategoryListHoldsTheCategoriesOfItsRule) {
  // The lists picked by an ending of the name: every entry ends so, none is left out.
  const struct {
    int list;
    const char* tail;
    int first, last;
  } suffixed[] = {{3, "AS PINCH HITTER", 1, 700},   {4, "AT HOME", 1, 150},
                  {5, "ON ROAD", 1, 150},           {6, "VS LEFTY", 1, 150},
                  {7, "VS RIGHTY", 1, 150},         {8, "ALLOWED VS LEFTY", 151, 300},
                  {9, "ALLOWED VS RIGHTY", 151, 300}, {10, "ALLOWED AT HOME", 151, 300},
                  {11, "ALLOWED ON ROAD", 101, 300}};
  for (const auto& s : suffixed) {
    std::vector<std::string> expected;
    for (int c = s.first; c <= s.last; ++c) {
      const std::string upper = Upper(Name(c));
      const std::string tail = s.tail;
      if (upper.size() >= tail.size() && upper.compare(upper.size() - tail.size(), tail.size(), tail) == 0)
        expected.push_back(Name(c));
    }
    EXPECT_GE(expected.size(), 5u) << s.tail;
    EXPECT_EQ(LayoutCategoryEntries(p, s.list), expected) << s.tail;
  }
  // The batting splits never take the pitching categories' "Allowed" names.
  for (const std::string& e : LayoutCategoryEntries(p, 6)) EXPECT_EQ(e.find("Allowed"), std::string::npos) << e;

  const auto batting = LayoutCategoryEntries(p, 0);
  ASSERT_GT(batting.size(), 3u);
  EXPECT_EQ(batting[0], Name(1));
  EXPECT_EQ(batting[1], "Plate Appearances");
  EXPECT_EQ(batting[2], Name(2));
  EXPECT_EQ(batting.back(), "Runs Created/27 Outs");
  const auto all = LayoutCategoryEntries(p, 2);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Plate Appearances"), 2);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Real"), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Replay"), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), std::string()), 0);
  // Total fielding: the named categories of 301..308, then of 385..392.
  std::vector<std::string> fielding;
  for (int c = 301; c <= 392; c = c == 308 ? 385 : c + 1)
    if (!Name(c).empty()) fielding.push_back(Name(c));
  EXPECT_GE(fielding.size(), 12u);
  EXPECT_EQ(LayoutCategoryEntries(p, 12), fielding);
  EXPECT_EQ(LayoutCategoryEntries(p, 1).front(), Name(151));
  EXPECT_EQ(LayoutCategoryEntries(p, 14).front(), Name(421));
  EXPECT_STREQ(LayoutCategoryListOf(13).label, " Fielding By Position");
}

TEST_F(ReportLayoutsTest, ReportListAndColumnRows) {
  const auto list = ReportLayoutList(p);
  ASSERT_EQ(list.size(), 90u);
  EXPECT_EQ(list[0], " 1 Basic Batting");
  EXPECT_EQ(list[4], " 5 Fielding: P");
  EXPECT_EQ(list[49], " 50 Noname");
  // Report 1's own columns; a column past its last reads the number and the hyphen.
  const auto rows = ReportLayoutColumnRows(p, 0);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], "  1-" + Name(ColumnOf(0, 1)));
  EXPECT_EQ(rows[0], "  1-" + Name(1));
  EXPECT_EQ(rows[24], " 25-");
  // A report index below 0 shows the first report.
  EXPECT_EQ(ReportLayoutColumnRows(p, -3), rows);
}

TEST_F(ReportLayoutsTest, BuiltInReportsRefuseEveryChange) {
  ReportLayoutEditor e(p, browserReport);
  e.Load();
  e.ChooseReport(4);
  EXPECT_TRUE(e.MayNotModify());
  const auto before = p.settings->record.raw;
  t.prompts().ExpectMessage("Reports 1 thru 46 may not be modified!");
  EXPECT_FALSE(e.ClickColumn(2));
  EXPECT_EQ(e.SelectedColumn(), 0);
  EXPECT_FALSE(e.Pick(0, "Hits"));
  EXPECT_FALSE(e.DeleteColumn());
  e.NameLeft("Renamed");
  EXPECT_EQ(TrimRight(StoredName(4)), "Fielding: P");
  EXPECT_EQ(p.settings->record.raw, before);
  // A column chosen in a user report does not open a built-in one to a pick.
  e.ChooseReport(50);
  EXPECT_FALSE(e.MayNotModify());
  EXPECT_TRUE(e.ClickColumn(0));
  e.ChooseReport(3);
  EXPECT_FALSE(e.Pick(0, "Hits"));
  EXPECT_FALSE(e.DeleteColumn());
  EXPECT_EQ(p.settings->record.raw, before);
}

TEST_F(ReportLayoutsTest, PicksGoIntoTheChosenColumnOfTheShownReport) {
  ReportLayoutEditor e(p, browserReport);
  e.Load();
  // Nothing chosen yet: picks and deletions change nothing.
  e.ChooseReport(49);
  const auto before = p.settings->record.raw;
  EXPECT_FALSE(e.Pick(0, "Hits"));
  EXPECT_FALSE(e.Pick(5, Name(310)));  // one of the lists that has no column test of its own
  EXPECT_FALSE(e.DeleteColumn());
  EXPECT_EQ(p.settings->record.raw, before);

  ASSERT_EQ(Name(3), "Hits");
  EXPECT_TRUE(e.ClickColumn(3));
  EXPECT_EQ(e.SelectedColumn(), 4);
  // The column survives a change of report: report 60 takes the pick.
  e.ChooseReport(59);
  EXPECT_EQ(browserReport, 59);
  const struct {
    int list;
    std::string text;
    int category;  // 0: nothing stored
  } picks[] = {
      {0, "Hits", 3},
      {0, "Runs Created/27 Outs", 27},
      {2, "Plate Appearances", 29},
      {0, "No Such Statistic", 0},
      {5, Name(301), 0},                // outside the road list's lookup range
      {12, Name(302), 302},
      {14, Name(425), 425},
  };
  int expected = 0;
  for (const auto& pick : picks) {
    EXPECT_EQ(e.Pick(pick.list, pick.text), pick.category != 0) << pick.text;
    if (pick.category != 0) expected = pick.category;
    EXPECT_EQ(ColumnOf(59, 4), expected) << pick.text;
  }
  EXPECT_EQ(ColumnOf(49, 4), 0);
  EXPECT_EQ(e.ColumnRows()[3], "  4-" + Name(425));
  EXPECT_TRUE(e.DeleteColumn());
  EXPECT_EQ(ColumnOf(59, 4), 0);
  EXPECT_EQ(e.ColumnRows()[3], "  4-");
  EXPECT_EQ(ColumnOf(59, 0), 0);
}

TEST_F(ReportLayoutsTest, NamesAreCutPaddedAndBlankOnesListedAsNoname) {
  ReportLayoutEditor e(p, browserReport);
  e.Load();
  e.ChooseReport(60);
  e.NameLeft("A name of well over thirty characters here");
  EXPECT_EQ(StoredName(60), "A name of well over thirty cha");
  EXPECT_EQ(e.NameBoxText(), "A name of well over thirty cha");
  e.NameLeft("Short");
  EXPECT_EQ(StoredName(60), "Short" + std::string(25, ' '));
  EXPECT_EQ(ReportLayoutList(p)[60], " 61 Short");
  e.NameLeft("");
  EXPECT_EQ(ReportLayoutList(p)[60], " 61 Noname");
  EXPECT_EQ(e.NameBoxText(), "");
  // A name under three characters (or a report without a first column) is emptied
  // at the next start; one with both is kept.
  e.NameLeft("Ab");
  e.ChooseReport(61);
  ASSERT_TRUE(e.ClickColumn(0));
  ASSERT_TRUE(e.Pick(0, "Hits"));
  e.NameLeft("Kept Report");
  SetReportColumnLayout(p.settings->record, 60, 1, 3);
  BuildReportCategoryNames(p);
  EXPECT_EQ(ReportLayoutList(p)[60], " 61 Noname");
  EXPECT_EQ(ReportLayoutList(p)[61], " 62 Kept Report");
}

TEST_F(ReportLayoutsTest, OpeningsFollowTheDatabaseAndOkWritesTheSettings) {
  p.settings->record.Set(setting::LastDatabaseLayout, std::uint8_t{52});
  ReportLayoutEditor e(p, browserReport);
  e.Load();
  EXPECT_EQ(e.ListedReport(), 52);
  EXPECT_EQ(browserReport, 52);
  ASSERT_TRUE(e.ClickColumn(1));
  ASSERT_TRUE(e.Pick(0, "Hits"));
  // The database switched to report 12 between two openings: its columns are shown,
  // the list keeps the report of the last visit, and column clicks are refused.
  browserReport = 11;
  e.Activate();
  EXPECT_EQ(e.ShownReport(), 11);
  EXPECT_EQ(e.ListedReport(), 52);
  EXPECT_EQ(e.ColumnRows(), ReportLayoutColumnRows(p, 11));
  t.prompts().ExpectMessage("Reports 1 thru 46 may not be modified!");
  EXPECT_FALSE(e.ClickColumn(0));
  browserReport = -4;
  e.Activate();
  EXPECT_EQ(browserReport, 0);

  ASSERT_TRUE(e.Ok());
  SetReportColumnLayout(p.settings->record, 52, 2, 0);
  LoadSetupFile(p);
  EXPECT_EQ(ColumnOf(52, 2), 3);
}

}  // namespace
}  // namespace bb::test
