// The team comparison: the printed report's widths by heading, hidden columns left
// out, the average line against the league total; the heading sort's alternation;
// the team list's entries; and the whole run from the team table to the report file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"
#include "reports/league/league_compare.h"
#include "records/manager_record.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Checks the team comparison from its parts up to the whole run. The first tests build small grids
// by hand and pass them straight to the printing and to the heading sort, with the expected lines
// put together from column widths listed in the test. The fixture's tests fill the team table in
// memory, load the grid from it and display it again after a choice is changed. The last test
// writes a two-team league first, because the playoff games it looks for come from the manager
// records.
std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A grid of the given headings and widths, with rows of cells.
TextGrid Grid(const std::vector<std::string>& headings, const std::vector<int>& widths,
              const std::vector<std::vector<std::string>>& rows) {
  TextGrid g;
  // The headings take row 0 and the data rows are appended behind it, so the first data row is
  // grid row 1. With no rows given, the grid is its heading alone.
  g.Reset(1, static_cast<int>(headings.size()));
  g.columnWidths = widths;
  for (std::size_t k = 0; k < headings.size(); ++k) g.Cell(0, static_cast<int>(k)) = headings[k];
  for (const auto& row : rows) g.cells.push_back(row);
  return g;
}

TEST(PrintTeamCompare, WidthsByHeadingHiddenColumnsAndTheAverageLine) {
  struct Case {
    std::string heading;
    std::size_t width;
  };
  // Each pair is a heading as the grid holds it, leading blanks included, and the characters its
  // printed column takes. They all get the same grid width below, so a difference in print can
  // come only from the heading.
  const std::vector<Case> cases = {{"      G", 4}, {"HBP", 4},   {" SB%", 6},  {"Slams", 7}, {"  Great", 7},
                                   {" Home", 8},  {"Clutch", 8}, {"    ERA", 9}, {"    Avg", 5}, {"    Pct", 5},
                                   {"   OPS", 5}, {" ERA-RP", 5}, {"     OB", 5}, {"    Slg", 5}};
  std::vector<std::string> headings = {"Pitching"};
  std::vector<int> widths = {1500};
  // The name column prints 21 characters: the name loses its leading blanks, is cut to 17 and is
  // followed by 4 blanks, so its last word falls away.
  std::vector<std::string> row = {"  A Very Long Team Name"}, foot = {"Average"};
  for (const Case& c : cases) {
    headings.push_back(c.heading);
    widths.push_back(400);
    row.push_back(" 12 ");
    foot.push_back("3.5");
  }
  // A hidden column (width 0) and one of 10 twips are both left out.
  headings.push_back("  ERA-SP");
  widths.push_back(0);
  row.push_back("9.99");
  foot.push_back("9.99");
  headings.push_back("  X");
  widths.push_back(10);
  row.push_back("7");
  foot.push_back("7");
  const TextGrid grid = Grid(headings, widths, {row});
  // The footer keeps its one line in row 0, where a team grid has its headings. It shares the
  // widths, so the same two columns must be missing from it.
  TextGrid footer = Grid(foot, widths, {});
  footer.cells[0] = foot;

  const std::vector<std::string> lines = PrintTeamCompare(grid, footer, false);
  // The heading, the one team, a blank line and the average.
  ASSERT_EQ(lines.size(), 4u);
  std::string heading = "Pitching" + Sp(13), data = "A Very Long Team " + Sp(4), average = "Average" + Sp(14);
  for (const Case& c : cases) {
    // Texts are trimmed and set to the right: " SB%" in 6 characters becomes 3 blanks and "SB%",
    // and " 12 " below it becomes 4 blanks and "12".
    std::string h = Trim(c.heading);
    // "ERA-RP" is wider than its 5 characters: its last five print.
    heading += h.size() > c.width ? h.substr(h.size() - c.width) : Sp(static_cast<int>(c.width - h.size())) + h;
    data += Sp(static_cast<int>(c.width - 2)) + "12";
    average += Sp(static_cast<int>(c.width - 3)) + "3.5";
  }
  EXPECT_EQ(lines[0], heading);
  EXPECT_EQ(lines[1], data);
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], average);

  // With the league total the report ends with the last team row.
  EXPECT_EQ(PrintTeamCompare(grid, footer, true), std::vector<std::string>(lines.begin(), lines.begin() + 2));
}

TEST(PrintTeamCompare, ALongerTextKeepsItsLastCharacters) {
  // The footer can be empty here because the league total setting leaves the average line out.
  const TextGrid grid = Grid({"Batting", "  HR"}, {1500, 400}, {{"Town", "123456"}});
  const std::vector<std::string> lines = PrintTeamCompare(grid, TextGrid{}, true);
  ASSERT_EQ(lines.size(), 2u);
  // The HR column prints 4 characters, so "123456" loses its first two digits.
  EXPECT_EQ(lines[1], "Town" + Sp(17) + "3456");
}

TEST(LeagueGridHeadingSort, AlternatesOverEveryHeadingAndIgnoresLowerRows) {
  LeagueReportsState s;
  s.Grid = Grid({"Batting", "  G", " Avg"}, {1500, 400, 400},
                {{"A", "3", ".250"}, {"B", "1", ".300"}, {"C", "2", ".200"}});
  // Joins one column of the data rows from top to bottom, so the order of the teams reads as a
  // short string.
  auto column = [&](int k) {
    std::string out;
    for (int r = 1; r < s.Grid.Rows(); ++r) out += s.Grid.Cell(r, k);
    return out;
  };
  // The first click sorts upward: G is 3, 1 and 2 for A, B and C, which gives B, C, A.
  EXPECT_TRUE(LeagueGridHeadingSort(s, 0, 1));
  EXPECT_EQ(column(0), "BCA");
  EXPECT_EQ(s.GridSortDirection, 1);
  EXPECT_EQ(s.GridSortColumn, 1);
  // Row 1 still counts as a click on the heading, and a second click on the same column turns the
  // order round.
  EXPECT_TRUE(LeagueGridHeadingSort(s, 1, 1));
  EXPECT_EQ(column(0), "ACB");
  EXPECT_EQ(s.GridSortDirection, 2);
  // Another heading continues the alternation: ascending again.
  EXPECT_TRUE(LeagueGridHeadingSort(s, 0, 2));
  EXPECT_EQ(column(0), "CAB");
  EXPECT_EQ(s.GridSortColumn, 2);
  EXPECT_TRUE(LeagueGridHeadingSort(s, 0, 2));
  EXPECT_EQ(column(0), "BAC");
  // A click further down does nothing.
  EXPECT_FALSE(LeagueGridHeadingSort(s, 2, 1));
  EXPECT_EQ(column(0), "BAC");
  EXPECT_EQ(s.GridSortDirection, 2);
}

class LeagueCompareTest : public ::testing::Test {
 protected:
  LeagueCompareTest() {
    LeagueRulesRecord& r = p.rules->LeagueRules;
    // The trailing blanks here and in the division names must not reach the entries of the team
    // list.
    r.LeagueNames = {"First League        ", "Second League"};
    for (int d = 0; d < 12; ++d) r.DivisionNames[static_cast<std::size_t>(d)] = "Div" + std::to_string(d + 1) + "   ";
    for (int t : {1, 2, 41}) {
      TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(t)];
      team.TeamInUse = 1;
      team.TeamCity = "Town" + std::to_string(t);
      team.TeamSeasonYear = 1990;
      team.ReplayWins = static_cast<std::int16_t>(t == 1 ? 5 : 3);
      team.ReplayLosses = 2;
      team.TeamBattingLines[TeamLineIndex(1, 2)].AtBats = 100;
      // Hits of 21, 22 and 61 in 100 at bats give averages of .210, .220 and .610, so team 41
      // leads the batting grid.
      team.TeamBattingLines[TeamLineIndex(1, 2)].BaseHits = static_cast<std::int16_t>(20 + t);
    }
  }
  // Must stay declared before p: members are initialised in this order, and p refers to the
  // program inside t.
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(LeagueCompareTest, TheTeamListNamesLeaguesAndDivisionsInListOrder) {
  // The first three positions match the choice of teams: 0 for all, 1 and 2 for the leagues.
  // Divisions 9 and 10 belong to the first league, 11 and 12 to the second, hence the jumps after
  // Div4 and Div8.
  const std::vector<std::string> want = {
      "All Teams",         "First League",       "Second League",      "First League-Div1", "First League-Div2",
      "First League-Div3", "First League-Div4",  "First League-Div9",  "First League-Div10",
      "Second League-Div5", "Second League-Div6", "Second League-Div7", "Second League-Div8",
      "Second League-Div11", "Second League-Div12"};
  EXPECT_EQ(LeagueListEntries(p), want);
}

TEST_F(LeagueCompareTest, LoadShowsReplayBattingAndViewPrintWritesTheLeagueReport) {
  test::RecordingReportPresenter* shown = test::RecordReports(p);
  LeagueReportsState s;
  LoadLeagueReports(p, s);
  EXPECT_EQ(s.choice.statistics, 1);
  ASSERT_EQ(s.Grid.Rows(), 4);
  EXPECT_EQ(Trim(s.Grid.Cell(1, 0)), "Town41");  // the best average first
  EXPECT_EQ(Trim(s.FooterGrid.Cell(0, 0)), "Average");
  s.choice.teams = 2;  // the second league: team 41 alone
  // The grid is filled again for the new choice, which leaves the heading and one team.
  ASSERT_TRUE(DisplayLeagueGrid(p, s));
  EXPECT_EQ(s.Grid.Rows(), 2);
  ViewPrintTeamCompare(p, s);
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "LEAGUE");
  const std::string& text = shown->presented[0].text;
  // A search backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with the heading.
  EXPECT_EQ(text.rfind("Batting", 0), 0u);
  EXPECT_NE(text.find("Town41"), std::string::npos);
  EXPECT_NE(text.find("\r\n\r\nAverage"), std::string::npos);
}

TEST_F(LeagueCompareTest, PlayoffsAreRefusedWhileAGameIsInProgress) {
  LeagueReportsState s;
  LoadLeagueReports(p, s);
  // The refused display must leave the earlier grid standing, so its row count is kept for
  // comparison.
  const int rows = s.Grid.Rows();
  p.session.GameInProgress = "Y";
  s.choice.playoffs = true;
  EXPECT_FALSE(DisplayLeagueGrid(p, s));
  EXPECT_EQ(s.Grid.Rows(), rows);
  EXPECT_EQ(t.prompts().Beeps(), 1);
}

TEST(LeagueCompareOnDisk, PlayoffsShowOnlyTeamsWithPlayoffGames) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeagueOf(p, {1, 2});
  // Only team 2 gets playoff games, 2 won and 1 lost, so its games column must show 3 and team 1
  // must drop out.
  p.directory->ManagerTable[2].PlayoffWins = 2;
  p.directory->ManagerTable[2].PlayoffLosses = 1;
  WriteManagerRecords(p, 2);
  // Copied before anything is loaded: showing the playoffs must leave the directory's teams with
  // the cities they had.
  const std::vector<TeamRecord> before = p.directory->TeamTable;
  LeagueReportsState s;
  LoadLeagueReports(p, s);
  ASSERT_EQ(s.Grid.Rows(), 3);
  s.choice.playoffs = true;
  s.choice.report = kLeagueGridPitching;
  ASSERT_TRUE(DisplayLeagueGrid(p, s));
  ASSERT_EQ(s.Grid.Rows(), 2);
  EXPECT_EQ(Trim(s.Grid.Cell(1, 1)), "3");  // the playoff games
  // The replay set is read: the starters' and relievers' ERA columns are shown.
  EXPECT_GT(s.Grid.columnWidths[21], 0);
  for (int team : {1, 2}) EXPECT_EQ(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity, before[static_cast<std::size_t>(team)].TeamCity);
}

}  // namespace
}  // namespace bb
