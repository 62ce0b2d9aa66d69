/*
 * Checks what the report viewer shows, from single rules up to a whole page. The first tests call
 * the rule functions directly: which lines are headings on screen or on paper, how many rows fit,
 * how far the wheel scrolls. The fixture's tests put report kind, settings and team data into a
 * test program's state, then build a page from that state, the report lines and the window size.
 * State must be set before a page is built, and later changes show only on the next one. Element 0
 * of the lines is empty; report text starts at 1.
 */
#include "reports/report_view_model.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(ReportHeadings, EachKindMarksItsLines) {
  struct Case {
    const char* kind;
    int n;
    const char* text;
    // The expected answer on screen and on paper; the two sets of rules differ in several rows.
    bool viewer, printer;
  } cases[] = {
      {"NEWS", 1, "anything", true, true},
      {"NEWS", 2, "Total", false, false},
      {"DATA", 5, "Totals for the league", true, true},
      {"DATA", 5, " Total", false, false},
      {"TEAM-VERSUS-GAME-LOGS", 4, "   Date    Opp", true, false},  // a viewer rule only
      {"TEAM-VERSUS-GAME-LOGS", 4, "Dates", true, false},
      {"ROSTER", 3, "Name", true, true},
      {"ROSTER", 4, "Name", false, false},
      {"ALLSTAR", 9, "  Center Fielder ", true, true},
      {"ALLSTAR", 9, "Center Fielders", false, false},
      {"TEAM", 6, "Name        AB   H  AVG   ", true, false},  // the printer leaves out AVG
      {"TEAM(S)", 6, "Name        ERA", true, true},
      {"TEAM", 6, "Name        ops", true, true},
      {"TEAM", 6, "Fielding", true, true},
      {"TEAM", 6, " Fielding", false, false},
      {"RECORDS", 7, "  Batting           record", true, true},
      {"RECORDS", 7, "Most hits in a single season", true, true},
      {"RECORDS", 7, "Most hits, game", false, false},
      {"LEADERS", 3, "  Batting Leaders", true, true},
      {"LEADERS", 5, "  Batting Leaders", false, false},
      {"LEADERS", 40, " pitching leaders", true, true},
      {"LEADERS", 40, "FIELDING", true, false},  // the printer leaves out fielding
      {"STANDINGS", 3, "East      W   L  Pct   GB   EI  ", true, true},
      {"STANDINGS", 9, "  Wild Card", true, false},  // the printer does not skip the blanks
      {"STANDINGS", 9, "Wild Card", true, true},
      // Box scores (simple style).
      {"BOX", 4, "Lakeport         1 2 3   R  H  E", true, true},
      {"BOX", 40, "   Passed balls: Cole", true, true},
      {"BOX", 40, "LOB  ", true, true},
      {"BOX", 40, "LOB", true, true},  // its first five characters filled with blanks
      {"BOX", 40, "RA BF  ", true, false},
      {"BOX", 40, "1 2 3", true, false},
      {"BOX", 10, "Riverton          AB  R  H BI", true, true},
      {"BOX", 32, "Pitching          IP  H  R ER BB  K HR  BF", true, false},  // past the printer's line 20
      {"BOX", 33, "Pitching          IP  H  R ER BB  K HR  BF", false, false},  // line 33 is past the viewer's limit
      {"BOX", 19, "Batters          B H", true, false},
      {"BOX", 19, "Fielders           K", false, true},   // the printer's own ending
      {"BOX", 25, "Fielders           K", false, false},  // past the printer's line 20
      {"BOX", 60, "Starters    Stf", true, true},
      {"BOX", 60, "Starters    Stf  ", true, true},  // a stored box line filled with blanks
      {"BOX", 60, "Starters    Stfx", false, false},
      {"BOX", 60, "Inn  ab5", true, true},
      {"BOX", 60, "Inn  AB0", false, false},
      {"BOX", 60, "2 OUT", true, true},
      {"BOXSCORE--12", 60, "2 OUT", true, true},
      {"BOXES", 60, "2 OUT", false, false},
      {"DAILY", 2, "Total", false, false},
  };
  for (const Case& c : cases) {
    // Without a fourth argument the viewer's rules apply.
    EXPECT_EQ(IsHeadingLine(c.kind, c.n, c.text), c.viewer) << c.kind << " " << c.n << " [" << c.text << "]";
    EXPECT_EQ(IsHeadingLine(c.kind, c.n, c.text, HeadingRules::Printer), c.printer)
        << "printer " << c.kind << " " << c.n << " [" << c.text << "]";
  }
}

// Rows are the whole part of height / 7200 x 29, plus 1: a height of 14400 gives 58 + 1 = 59, and
// 0 still gives one row. A row text is a blank followed by exactly 150 characters, cut or filled
// up as needed. A line is hidden only if the dot is its very first character, and HIGHLIGHTS
// reports show such lines too.
TEST(ReportViewer, RowsPerHeightRowTextsAndHiddenLines) {
  EXPECT_EQ(RowsForHeight(14400), 59);
  EXPECT_EQ(RowsForHeight(7200), 30);
  EXPECT_EQ(RowsForHeight(0), 1);
  EXPECT_EQ(RowsForHeight(7199), 30);  // Int(7200 / 7200 × 29) + 1
  EXPECT_EQ(RowsForHeight(7198), 29);
  const std::string longLine(200, 'x');
  EXPECT_EQ(RowText(longLine), " " + std::string(150, 'x'));
  EXPECT_EQ(RowText("ab"), " ab" + std::string(148, ' '));
  EXPECT_TRUE(IsHiddenLine("LEAGUE", ".note"));
  EXPECT_FALSE(IsHiddenLine("HIGHLIGHTS", ".note"));
  EXPECT_FALSE(IsHiddenLine("LEAGUE", " .note"));
  EXPECT_FALSE(IsHiddenLine("LEAGUE", ""));
}

TEST(ReportViewer, TheWheelMovesAFiftiethOfTheReportFromTheTop) {
  struct Case {
    int maximum, item, line;
  } cases[] = {{20, 7, 7}, {1000, 7, 140}, {1000, 0, 1}, {1000, 50, 1000}, {1000, 100, 1000}, {20, 30, 20},
               {1, 0, 1},  {1, 5, 1},      {0, 3, 0},     {75, 1, 1},        {75, 2, 3},         {9999, 1, 199}};
  for (const Case& c : cases) EXPECT_EQ(WheelTopLine(c.maximum, c.item), c.line) << c.maximum << " " << c.item;
  EXPECT_EQ(ScrollMaximum(0), 1);
  EXPECT_EQ(ScrollMaximum(57), 57);
}

// A list entry stands for its number plus 5 points, so entry 7 is size 12, and "> " marks the size
// in use. Rows are drawn 2 points larger than the setting, and DAILY takes 0.8 of that: (12 + 2) x
// 0.8 = 11.2.
TEST(ReportViewer, FontCaptionsSizesTheDailyKindAndTheCloseTip) {
  EXPECT_EQ(FontSizeCaption(7, 12), "> 12");
  EXPECT_EQ(FontSizeCaption(9, 12), "   14");
  EXPECT_EQ(FontSizeCaption(15, 20), "> 20");
  EXPECT_EQ(FontSizeCaption(1, 12), "   6");
  EXPECT_EQ(FontSizeOfEntry(15), 20);
  EXPECT_DOUBLE_EQ(RowFontPoints("LEAGUE", 12), 14);
  EXPECT_DOUBLE_EQ(RowFontPoints("DAILY", 12), 11.2);
  EXPECT_DOUBLE_EQ(RowFontPoints("DAILY", 6), 6.4);
  // The tip is due until the stamp of this edition (its year + 1) is stored.
  EXPECT_TRUE(CloseTipDue(0, 2024));
  EXPECT_TRUE(CloseTipDue(2024, 2024));
  EXPECT_TRUE(CloseTipDue(2024, 2023 + 1) && CloseTipDue(2025, 2025));
  // A stored 2025 silences the tip for 2024 but not for 2025, so it comes due again with the next
  // edition.
  EXPECT_FALSE(CloseTipDue(2025, 2024));
  EXPECT_EQ(CloseTipStamp(2024), 2025);
}

// The width share falls from 0.96 to 0.89 once the screen is more than twice as wide as high: 3840
// / 1080 is 3.56, while 1280 / 800 is 1.6.
TEST(ReportViewer, TheWindowTakesItsShareOfTheScreen) {
  const ViewerSize normal = ViewerSizeFor(1280, 800);
  EXPECT_DOUBLE_EQ(normal.width, 1280 * 0.96);
  EXPECT_DOUBLE_EQ(normal.height, 800 * 0.93);
  const ViewerSize wide = ViewerSizeFor(3840, 1080);
  EXPECT_DOUBLE_EQ(wide.width, 3840 * 0.89);
  EXPECT_DOUBLE_EQ(ViewerSizeFor(1600, 800).width, 1600 * 0.96);  // exactly twice as wide: not wide
}

// Only the season's own year at the start of the caption suppresses the added one; a caption
// starting with 1931 still gets 1927. Two blanks surround the result on both sides.
TEST(ReportViewer, TheTeamHeadlineCarriesTheYearUnlessTheCaptionBeginsWithIt) {
  TeamReportHeader h;
  h.teamCaption = "Riverton Rivermen";
  h.seasonYear = 1927;
  EXPECT_EQ(TeamHeadline(h), "  Riverton Rivermen 1927  ");
  h.teamCaption = "1927 Riverton";
  EXPECT_EQ(TeamHeadline(h), "  1927 Riverton  ");
  h.teamCaption = "1931 Riverton";
  EXPECT_EQ(TeamHeadline(h), "  1931 Riverton 1927  ");
}

class ViewerPageTest : public ::testing::Test {
 protected:
  // Puts the empty element 0 in front, so the first report line has number 1. The input holds a
  // pointer to the lines, which is why they live in a member and not in a local variable; each
  // call replaces them. The default height gives 59 rows.
  ViewerPage Build(const std::vector<std::string>& report, int top, double height = 14400) {
    lines = {""};
    lines.insert(lines.end(), report.begin(), report.end());
    ViewerInput in;
    in.lines = &lines;
    in.topLine = top;
    in.windowWidth = 18000;
    in.windowHeight = height;
    return BuildViewerPage(p, in);
  }
  test::TestProgram t;
  Program& p = t.p();
  std::vector<std::string> lines;
};

// Row i shows line top + i, so from top 0 the first row is the empty element 0 and the title falls
// into the second. A hidden line leaves its row empty and does not pull later lines up. There are
// 59 rows however short the report is, and the scroll maximum of 4 leaves element 0 out.
TEST_F(ViewerPageTest, OpenedAtTheTopTheTitleIsABandInRowTwo) {
  p.settings->record.Set(setting::ReportFontSize, std::uint8_t{12});
  p.reports->ReportKind = "DATA";
  const ViewerPage page = Build({"League Totals", ".hidden", "Total 12", "x"}, 0);
  ASSERT_EQ(page.rows.size(), 59u);
  EXPECT_EQ(page.rows[0].line, 0);
  EXPECT_FALSE(page.rows[0].heading);
  EXPECT_TRUE(page.rows[1].heading);
  EXPECT_EQ(page.rows[1].text, RowText("League Totals"));
  EXPECT_EQ(page.rows[2].text, "");  // the hidden line's row stays empty
  EXPECT_TRUE(page.rows[3].heading);
  EXPECT_FALSE(page.rows[4].heading);
  EXPECT_EQ(page.rows[5].text, "");  // past the end
  EXPECT_DOUBLE_EQ(page.rows[0].points, 14);
  EXPECT_EQ(page.scrollMaximum, 4);
  EXPECT_FALSE(page.header.shown);
  EXPECT_EQ(page.caption, "Varnix! PC Baseball Stat Report");
}

// Scrolling may go on until the last line is alone at the top, with empty rows below it.
TEST_F(ViewerPageTest, ScrolledToTheEndTheLastLineIsInRowOneAndHighlightsShowDotLines) {
  std::vector<std::string> report;
  for (int n = 1; n <= 9999; ++n) report.push_back("line " + std::to_string(n));
  p.reports->ReportKind = "LEAGUE";
  const ViewerPage end = Build(report, 9999);
  EXPECT_EQ(end.rows[0].text, RowText("line 9999"));
  EXPECT_EQ(end.rows[1].text, "");
  p.reports->ReportKind = "HIGHLIGHTS";
  const ViewerPage highlights = Build({"Highlights", ".Inning 3"}, 1);
  EXPECT_EQ(highlights.rows[1].text, RowText(".Inning 3"));
  p.reports->ReportKind = "DAILY";
  EXPECT_DOUBLE_EQ(Build({"Daily"}, 0).rows[0].points, RowFontPoints("DAILY", p.settings->record.Get(setting::ReportFontSize)));
}

// Four different values, so two colours swapped on their way to the page would be noticed.
TEST_F(ViewerPageTest, ColoursComeFromTheSettings) {
  SettingsRecord& s = p.settings->record;
  s.Set(setting::ReportTextColor, 255);
  s.Set(setting::ReportBackColor, 65535);
  s.Set(setting::ReportHeadingTextColor, 16711680);
  s.Set(setting::ReportHeadingBackColor, 32768);
  const ViewerPage page = Build({"T"}, 0);
  EXPECT_EQ(page.textColor, 255);
  EXPECT_EQ(page.backColor, 65535);
  EXPECT_EQ(page.headingTextColor, 16711680);
  EXPECT_EQ(page.headingBackColor, 32768);
}

TEST_F(ViewerPageTest, ATeamReportShowsTheHeadlineBesideALogoOfAtLeastAHundredBytes) {
  const auto logos = t.root() / "logos";
  std::filesystem::create_directories(logos);
  p.settings->TeamLogoFolder = logos;
  p.reports->ReportKind = "TEAM";
  // A reference into the program's state, so each later change to h takes effect at the next
  // Build.
  TeamReportHeader& h = p.reports->TeamHeader;
  h.oneTeam = true;
  h.teamCaption = "Riverton";
  h.seasonYear = 1927;
  h.foreColor = 255;
  h.backColor = 0;
  h.logoFile = "river.gif";
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // page is built. Opening it again further down empties it first, which makes that file 100 bytes
  // and not 199.
  std::ofstream(logos / "river.gif", std::ios::binary) << std::string(99, 'G');
  ViewerPage page = Build({"Riverton batting"}, 0);
  ASSERT_TRUE(page.header.shown);
  EXPECT_FALSE(page.header.logoShown);  // 99 bytes
  EXPECT_EQ(page.header.headline, "  Riverton 1927  ");
  EXPECT_DOUBLE_EQ(page.header.headlineBox.left, 100);
  EXPECT_DOUBLE_EQ(page.header.headlineBox.top, 100);
  EXPECT_FALSE(page.header.frame);
  std::ofstream(logos / "river.gif", std::ios::binary) << std::string(100, 'G');
  page = Build({"Riverton batting"}, 0);
  ASSERT_TRUE(page.header.logoShown);
  EXPECT_DOUBLE_EQ(page.header.logoBox.left, 100);
  // A margin of 100, the logo, then a gap of 100. Without a logo the headline starts at 100
  // itself.
  EXPECT_DOUBLE_EQ(page.header.headlineBox.left, 2 * 100 + page.header.logoBox.width);
  EXPECT_DOUBLE_EQ(page.header.firstRowTop, page.header.logoBox.Bottom() + 80);
  EXPECT_TRUE(page.header.frame && page.header.opaque && page.header.underline);
  EXPECT_EQ(page.header.headlineFore, 255);
  for (const char* refused : {"river.png", " river.gif", "rv.gi"}) {
    h.logoFile = refused;
    EXPECT_FALSE(Build({"x"}, 0).header.logoShown) << refused;
  }
  // Several teams, or another kind: no header.
  h.logoFile = "river.gif";
  h.oneTeam = false;
  EXPECT_FALSE(Build({"x"}, 0).header.shown);
  h.oneTeam = true;
  p.reports->ReportKind = "TEAM(S)";
  EXPECT_FALSE(Build({"x"}, 0).header.shown);
}

// Years appear only when the two teams' seasons differ, and then for both: changing Boston to 1931
// also brings 1927 in front of New York. The city is stored with blanks after it, which must not
// reach the headline.
TEST_F(ViewerPageTest, ABoxScoreHeadlineIsTheTeamsAndTheirRunsCentred) {
  auto& teams = p.directory->TeamTable;
  // Team numbers index the table directly, so number 11 needs at least 12 entries.
  if (teams.size() < 12) teams.resize(12);
  teams[3].TeamCity = "New York       ";
  teams[3].TeamSeasonYear = 1927;
  teams[11].TeamCity = "Boston";
  teams[11].TeamSeasonYear = 1927;
  p.working->SlotTeamNumber[1] = 3;
  p.working->SlotTeamNumber[2] = 11;
  auto& header = p.game->BoxSet.BoxHeaderRecord;
  header.TeamNumber = {3, 11};
  header.Runs = {5, 3};
  EXPECT_EQ(BoxHeadline(p), "New York 5 Boston 3");
  teams[11].TeamSeasonYear = 1931;
  EXPECT_EQ(BoxHeadline(p), "1927 New York 5 1931 Boston 3");
  p.reports->ReportKind = "BOX";
  ViewerPage page = Build({"box"}, 0);
  ASSERT_TRUE(page.header.shown);
  EXPECT_TRUE(page.header.centred);
  EXPECT_EQ(page.header.headline, "1927 New York 5 1931 Boston 3");
  // The writer's own headline comes first.
  p.reports->ReportHeadline = "  Visitors 1 Home 2 ";
  EXPECT_EQ(Build({"box"}, 0).header.headline, "Visitors 1 Home 2");
  // No box score read: no header.
  p.reports->ReportHeadline.clear();
  header.TeamNumber = {0, 0};
  EXPECT_FALSE(Build({"box"}, 0).header.shown);
}

}  // namespace
}  // namespace bb
