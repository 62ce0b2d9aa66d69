/*
 * Checks how heading clicks sort the roster table and how that table becomes fixed-width printed
 * lines, using a fixture league with club 3 loaded into team slot 1. A click stores its sort
 * column and order in the settings record under the tab's index, and the next BuildRosterGrid
 * applies them, so the sort test clicks first and builds afterwards. The printout works from a
 * finished grid, so its lines follow the rows in the order the build left them. Tests edit the
 * loaded player records in the working set directly, which is why the team must be loaded before a
 * test body runs.
 */
#include "roster/roster_sort_print.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/roster_grid.h"
#include "roster/roster_screen_state.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class RosterSortPrintTest : public ::testing::Test {
 protected:
  static constexpr int kClub = 3;
  // The league has to be on disk before the directory is loaded from it. LoadTeam is given no team
  // number, so the slot and the club are put into the working set before the call.
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p());
    test::WriteFixtureLeagueOf(p(), {kClub, 4});
    LoadTeamDirectory(p());
    w().TeamSlot = 1;
    w().CurrentTeam = kClub;
    w().SlotTeamNumber[1] = kClub;
    LoadTeam(p());
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  PlayerRecord& Player(int index) { return w().PlayerTable[1][static_cast<std::size_t>(index)]; }
  RosterGridResult Build(int tab, const std::string& caption) {
    RosterGridInputs in;
    in.tabIndex = tab;
    in.tabCaption = caption;
    in.displayAll = true;
    in.fontSize = 8.3;
    return BuildRosterGrid(p(), screen, in);
  }
  test::TestProgram t;
  RosterScreenState screen;
};

TEST_F(RosterSortPrintTest, SortMachineTipAndSalaryByAmount) {
  SettingsRecord& s = p().settings->record;
  Set(s, setting::RosterSortColumn, 6, 0);
  Set(s, setting::RosterSortOrder, 6, 0);
  s.Set(setting::SortTipEdition, 0);
  p().rules->LeagueRules.SalaryValueRule = 1;
  w().PlayerExtraTable[1][1].Salary = 9500000;
  w().PlayerExtraTable[1][2].Salary = 950000;
  w().PlayerExtraTable[1][3].Salary = 20000000;
  // The first click remembers the column (the salary heading takes the plain
  // digits' column) and tells the tip once.
  t.prompts().ExpectMessage("You can left-click a roster heading to sort in descending order");
  ClickRosterHeading(p(), screen, 6, 14);
  EXPECT_EQ(Get(s, setting::RosterSortColumn, 6), 15);
  EXPECT_EQ(Get(s, setting::RosterSortOrder, 6), 0);
  EXPECT_EQ(s.Get(setting::SortTipEdition), p().session.EditionYear);
  // The second click on the same heading turns the order from 0 to 1. Only one tip message is
  // expected, so a tip repeated here would count as a failure.
  ClickRosterHeading(p(), screen, 6, 14);
  EXPECT_TRUE(t.prompts().Failures().empty());
  RosterGridResult g = Build(6, "Status");
  ASSERT_EQ(g.sortOrder, 1);
  // Column 15 holds bare digits, so atoll reads the full amount; in grouped text it would stop at
  // the first comma. Compared as text, 20000000 would come before 950000, so having 950000 in
  // front shows that the rows are ordered by amount.
  std::vector<long long> amounts;
  for (int row = 1; row < g.grid.Rows(); ++row)
    if (!g.grid.Cell(row, 15).empty() && g.grid.Cell(row, 15) != "0") amounts.push_back(std::atoll(g.grid.Cell(row, 15).c_str()));
  ASSERT_GE(amounts.size(), 3u);
  EXPECT_TRUE(std::is_sorted(amounts.begin(), amounts.end()));
  EXPECT_EQ(amounts.front(), 950000);
  // A remembered column past the view's last is reset to 0.
  Set(s, setting::RosterSortColumn, 10, 30);
  EXPECT_EQ(Build(10, "Notes").sortColumn, 0);
  EXPECT_EQ(Get(s, setting::RosterSortColumn, 10), 0);
}

TEST_F(RosterSortPrintTest, PrintoutWidthsByHeading) {
  struct Case {
    const char* heading;
    const char* caption;
    int previous, width;
  };
  // The caption matters as well as the heading: "  L" takes 3 characters in "Pitchers" but 2 in
  // "Career Pitching". The " Rp" row passes 7 as the previous width and expects 7 back. A width of
  // 0 keeps the column off the paper.
  const Case cases[] = {
      {" Rp", "Batting Real/Rep", 7, 7},  {"Hidden Salary so we sort by this one", "Status", 4, 0},
      {"Real Home Park", "Bio", 4, 25},   {"Start", "Status", 4, 10},
      {"     Salary", "Status", 4, 14},   {"  Avg", "Batters", 4, 6},
      {"WHIP", "Pitchers", 4, 7},         {"OPS/L", "Bat L/R", 4, 6},
      {"B", "Batters", 4, 3},             {"   G", "Batters", 4, 4},
      {" C", "Batters", 4, 2},            {"  L", "Pitchers", 4, 3},
      {"  L", "Career Pitching", 4, 2},   {"     IP", "Pitchers", 4, 6},
      {"Year", "Bio", 4, 5},              {"RBI", "Batters", 4, 4},
  };
  for (const Case& k : cases)
    EXPECT_EQ(PrintoutFieldWidth(k.heading, k.caption, k.previous), k.width) << k.heading << " " << k.caption;
}

TEST_F(RosterSortPrintTest, PrintoutLinesNamesAndColumns) {
  Player(1).LastName = "Abcdefghijklmnopqrstuvwxyz";
  Player(1).FirstName = "Al";
  RosterGridResult g = Build(1, "Pitchers");
  std::vector<std::string> lines = RosterPrintoutLines(p(), g.grid, "Pitchers");
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(g.grid.Rows() + 2));
  EXPECT_EQ(lines[0], std::string(TrimmedView(p().directory->TeamTable[kClub].TeamCity)));
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 20), "Pitchers            ");
  // T 3, W 3, L 3, ERA 6, G 4, GS 4, CG 4, Sv 3, IP 6, H/9 6, HR/9 4, W/9 6, K/9 7,
  // WHIP 7, Avg 6, EPC 4, then the four dates at 6.
  EXPECT_EQ(lines[2].size(), 20u + 3 + 3 + 3 + 6 + 4 + 4 + 4 + 3 + 6 + 6 + 4 + 6 + 7 + 7 + 6 + 4 + 4 * 6);

  g = Build(0, "Batters");
  lines = RosterPrintoutLines(p(), g.grid, "Batters");
  int row = -1;
  for (int r = 1; r < g.grid.Rows(); ++r)
    if (g.grid.Cell(r, 0) == "1") row = r;
  ASSERT_GT(row, 0);
  // The name field is 20 characters wide: the surname is cut to 19 letters so that the comma still
  // fits, which leaves no room for the first name.
  EXPECT_EQ(lines[static_cast<std::size_t>(row + 2)].substr(0, 20), "Abcdefghijklmnopqrs,");

  // The hidden salary column does not print; a heading row alone gives three lines.
  g = Build(6, "Status");
  lines = RosterPrintoutLines(p(), g.grid, "Status");
  EXPECT_EQ(lines[2].find("Hidden"), std::string::npos);
  TextGrid headings = g.grid;
  headings.cells.resize(1);
  EXPECT_EQ(RosterPrintoutLines(p(), headings, "Status").size(), 3u);
}

}  // namespace
}  // namespace bb
