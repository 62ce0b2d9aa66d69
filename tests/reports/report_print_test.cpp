// What a printed report holds: the header and footer lines, the sections of a box
// score the game preferences choose, the recap's place, and the marks by kind.
#include "reports/report_print.h"

#include <gtest/gtest.h>

#include "program/report_state.h"

namespace bb {
namespace {

std::vector<std::string> BoxReport() {
  std::vector<std::string> l{"", "Jul 4, 1985                   1 2 3   R  H  E   "};
  for (int n = 2; n <= 14; ++n) l.push_back("box line " + std::to_string(n) + "   ");
  l.push_back("Game MVP:Fixture MVP");                            // 15
  l.push_back("Riverside Park     Night Game");                    // 16
  l.push_back("Jul 4, 1985   Riverton score sheet");               // 17: the score sheet repeats line 1
  l.push_back("Riverton 1985         Ab1");                        // 18
  l.push_back("");                                                 // 19
  l.push_back("Inn Out B-S  On  RIV-LAK Result");                  // 20
  l.push_back(" 1   0 0-0      0-0     Smith grounds out");        // 21
  return l;
}

std::vector<std::string> Texts(const PrintPlan& plan) {
  std::vector<std::string> out;
  for (const PrintLine& l : plan.lines) out.push_back(l.text);
  return out;
}

TEST(PlanPrint, TheBoxPartsTheChoicesPrint) {
  const auto lines = BoxReport();
  struct Case {
    const char* what;
    BoxPrintChoices choices;
    int first, last;  // report lines printed
    bool stopsAtPlays;
  } cases[] = {
      // Main box only: at the score sheet it jumps to the play-by-play, and stops.
      {"main box", {true, false, false, false}, 1, 16, true},
      {"main box and plays", {true, false, true, false}, 1, 21, false},
      {"main box and sheet", {true, true, false, false}, 1, 19, true},
      {"everything", {true, true, true, false}, 1, 21, false},
      // Without the main box printing starts after the last "Game MVP" line.
      {"sheet and plays", {false, true, true, false}, 16, 21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PrintPlan plan = PlanPrint(lines, "BOX", c.choices, "", "", 9);
    std::vector<std::string> expected;
    for (int n = c.first; n <= c.last; ++n) {
      if (std::string(c.what) == "main box and plays" && n >= 17 && n <= 19) continue;  // the sheet is skipped
      std::string t = lines[static_cast<std::size_t>(n)];
      t.erase(t.find_last_not_of(' ') + 1);
      expected.push_back(t);
    }
    EXPECT_EQ(Texts(plan), expected);
    EXPECT_EQ(plan.fontSize, 9);
    EXPECT_EQ(plan.recapAt, -1);
  }
}

TEST(PlanPrint, TheRecapIsPrintedOnceAndOnlyForABoxScore) {
  auto lines = BoxReport();
  BoxPrintChoices recap{true, true, true, true};
  PrintPlan plan = PlanPrint(lines, "BOX", recap, "", "Footer", 9);
  // After the report's lines, before the footer.
  EXPECT_EQ(plan.recapAt, 21);
  EXPECT_EQ(plan.lines[21].text, "Footer");
  lines.insert(lines.begin() + 16, "Recap: Riverton 4, Lakeport 2");
  plan = PlanPrint(lines, "BOX", recap, "", "", 9);
  EXPECT_TRUE(plan.recapPrinted);
  EXPECT_EQ(plan.recapAt, -1);
  EXPECT_EQ(PlanPrint(lines, "DATA", recap, "", "", 9).recapAt, -1);
}

TEST(PlanPrint, HeaderFooterAndMarks) {
  const std::vector<std::string> lines{"", "Title", "Total of all", "  12 Smith", "Pitching", "AB  H  avg"};
  PrintPlan plan = PlanPrint(lines, "DATA", {}, "", "Footer only", 9);
  ASSERT_EQ(plan.lines.size(), 7u);
  EXPECT_EQ(plan.lines[0], (PrintLine{"Title", true, true}));
  EXPECT_EQ(plan.lines[1], (PrintLine{"Total of all", true, true}));
  EXPECT_EQ(plan.lines[2], (PrintLine{"  12 Smith", false, false}));
  EXPECT_EQ(plan.lines[5], (PrintLine{"Footer only", true, false}));
  EXPECT_EQ(plan.lines[6], (PrintLine{"", true, false}));
  plan = PlanPrint(lines, "LEADERS", {}, "Header only", "", 9);
  ASSERT_EQ(plan.lines.size(), 7u);
  EXPECT_EQ(plan.lines[0], (PrintLine{"Header only", true, false}));
  EXPECT_EQ(plan.lines[1], (PrintLine{"", true, false}));
  // Leaders: a line without a leading number is bold; "PITCHING" is a heading.
  EXPECT_EQ(plan.lines[3], (PrintLine{"Total of all", true, false}));
  EXPECT_EQ(plan.lines[4], (PrintLine{"  12 Smith", false, false}));
  EXPECT_EQ(plan.lines[5], (PrintLine{"Pitching", true, true}));
  // A box score's "AB  H" line is a heading, underlined.
  plan = PlanPrint(lines, "BOX", {true, true, true, false}, "", "", 9);
  EXPECT_EQ(plan.lines[4], (PrintLine{"AB  H  avg", true, true}));
  EXPECT_EQ(plan.lines[1], (PrintLine{"Total of all", false, false}));
}

TEST(ReportHeaderWindow, OkKeepsTheLinesAndCancelClearsThem) {
  ReportState r;
  ConfirmReportHeader(r, "League office   ", "Page end  ");
  EXPECT_EQ(r.ReportHeaderText, "League office");
  EXPECT_EQ(r.ReportFooterText, "Page end");
  CancelReportHeader(r);
  EXPECT_EQ(r.ReportHeaderText, "");
  EXPECT_EQ(r.ReportFooterText, "");
  EXPECT_EQ(PlanPrint({"", "x"}, "DATA", {}, r.ReportHeaderText, r.ReportFooterText, 9).lines.size(), 1u);
}

}  // namespace
}  // namespace bb
