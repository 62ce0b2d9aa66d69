/*
 * Builds a small fixture league on file and checks the roster totals drawn from it, then the
 * grids, the sorting and the report text made from those totals. The same totals are reached by a
 * tally over full team loads, by a light tally and by the table of the one club in the working
 * slot, and the tests hold these against each other. Tests that change salaries load club 42 into
 * slot 1, edit it there and save it before tallying.
 */
#include "roster/analysis/roster_analysis.h"

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/salary_value.h"
#include "store/team/team_io.h"
#include "store/team/team_totals.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Compares nine tables one by one, so a table added to the struct has to be added here too, or a
// difference in it goes unnoticed.
bool SameTables(const RosterAnalysisTables& a, const RosterAnalysisTables& b) {
  return a.RosterPlayerCount == b.RosterPlayerCount && a.RosterAgeSum == b.RosterAgeSum &&
         a.RosterStarterCount == b.RosterStarterCount && a.RosterStartsSum == b.RosterStartsSum &&
         a.RosterRelieverCount == b.RosterRelieverCount && a.RosterReliefGamesSum == b.RosterReliefGamesSum &&
         a.RosterPayroll == b.RosterPayroll && a.RosterPositionCount == b.RosterPositionCount &&
         a.RosterPositionGames == b.RosterPositionGames;
}

class RosterAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p());
    // The club numbers are out of order and have gaps, and the totals are indexed by these
    // numbers: club 205's count is at [205], not at [4].
    test::WriteFixtureLeagueOf(p(), {3, 1, 42, 205});
    LoadTeamDirectory(p());
    // The fixture's second club has no players on file: left out here.
    p().directory->TeamTable[2].TeamInUse = 0;
  }
  Program& p() { return t.p(); }
  test::TestProgram t;
};

TEST_F(RosterAnalysisTest, TheLightLoadTalliesAsLoadTeamDoes) {
  // One club's salaries are its players' own, written with the club.
  p().rules->LeagueRules.SalaryValueRule = 1;
  WorkingSet& w = *p().working;
  w.TeamSlot = 1;
  // The current team and the slot's team number are set together, before the load.
  w.CurrentTeam = w.SlotTeamNumber[1] = 42;
  LoadTeam(p());
  // Gives a different salary at each place, 100000 up to 2500000 for 25 players. They add up to
  // 100000 * 325 = 32,500,000, the payroll expected below.
  for (int place = 1; place <= test::kFixturePlayersPerTeam; ++place)
    w.PlayerExtraTable[1][static_cast<std::size_t>(place)].Salary = 100000 * place;
  SaveTeam(p());
  RosterAnalysisTables full, light;
  TallyLeagueRosterTotals(p(), full);
  TallyLeagueRosterTotalsLight(p(), light);
  EXPECT_TRUE(SameTables(full, light));
  EXPECT_EQ(light.RosterPlayerCount[205], 25);
  EXPECT_EQ(light.RosterPayroll[42], 100000 * (25 * 26 / 2));
  // Club 3 was given no salaries, so under the salary rule its payroll stays 0.
  EXPECT_EQ(light.RosterPayroll[3], 0);
  // Run again: counted afresh, not added.
  TallyLeagueRosterTotalsLight(p(), light);
  EXPECT_EQ(light.RosterPlayerCount[205], 25);
}

// The payroll is each player's computed value under the value rule (the value a
// team's load gives him) and his own salary under the salary rule, in the league's
// table (light loads or full ones) and in the club's.
TEST_F(RosterAnalysisTest, PayrollCountsUnderEitherValueRule) {
  WorkingSet& w = *p().working;
  w.TeamSlot = 1;
  w.CurrentTeam = w.SlotTeamNumber[1] = 42;
  // The team as a league holds it after its first opening: its first load corrects
  // its players' figures after their values are worked out, and the save keeps them.
  LoadTeam(p());
  SaveTeam(p());
  LoadTeam(p());
  long long values = 0, salaries = 0;
  for (int place = 1; place <= test::kFixturePlayersPerTeam; ++place) {
    const auto k = static_cast<std::size_t>(place);
    values += w.PlayerValueTable[1][k];
    // The value worked out afresh from the player's record must match the one the load put in the
    // table, or the sum gathered here would be no measure for the tallies.
    EXPECT_EQ(SalaryValueOf(p(), w.PlayerTable[1][k]), w.PlayerValueTable[1][k]) << place;
    w.PlayerExtraTable[1][k].Salary = 100000 * place;
    salaries += 100000 * place;
  }
  // If all values were 0, a tally that skipped them would still pass the rule 0 case.
  ASSERT_GT(values, 0);
  SaveTeam(p());
  const struct Case {
    int rule;
    // A value point counts as 10000 in the payroll, so values adding up to 300 would give
    // 3,000,000. Salaries are added as they stand.
    long long payroll;
  } cases[] = {{0, values * 10000}, {1, salaries}};
  for (const Case& c : cases) {
    p().rules->LeagueRules.SalaryValueRule = static_cast<std::uint8_t>(c.rule);
    RosterAnalysisTables light, full, club;
    TallyLeagueRosterTotalsLight(p(), light);
    TallyLeagueRosterTotals(p(), full);
    EXPECT_EQ(light.RosterPayroll[42], c.payroll) << "rule " << c.rule;
    EXPECT_EQ(full.RosterPayroll[42], c.payroll) << "rule " << c.rule;
    // Slot and team are set again so that the club's table does not depend on what the two league
    // tallies left in the working set. The load then runs under the rule of this case.
    w.TeamSlot = 1;
    w.CurrentTeam = w.SlotTeamNumber[1] = 42;
    LoadTeam(p());
    TeamRosterAnalysisGrid(p(), club, 6000);
    EXPECT_EQ(club.RosterPayroll[42], c.payroll) << "rule " << c.rule;
  }
}

TEST_F(RosterAnalysisTest, LeagueGridListsTheClubsInUseByCity) {
  RosterAnalysisTables tables;
  TallyLeagueRosterTotalsLight(p(), tables);
  // The city changes after the tally, so the grid must take names from the directory. The new name
  // puts club 3 ahead of club 1, which shows that the order goes by city and not by number.
  p().directory->TeamTable[3].TeamCity = "Aardvark       ";
  p().directory->TeamTable[205].TeamInUse = 0;
  tables.RosterPlayerCount[1] = 0;  // a club without players
  tables.RosterPayroll[1] = 0;
  tables.RosterPayroll[3] = 1234567;
  const TextGrid g = LeagueRosterAnalysisGrid(p(), tables, 15000);
  // One heading row and three clubs, since 205 was taken out of use although its totals are still
  // in the tables.
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cell(1, 0), "Aardvark       ");
  EXPECT_EQ(g.Cell(2, 0), "Town1          ");
  EXPECT_EQ(g.Cell(3, 0), "Town42         ");
  EXPECT_EQ(g.Cell(0, 4), "           C");
  EXPECT_EQ(g.Cell(0, 13), "         Payroll");
  EXPECT_EQ(g.Cell(1, 1), "25");
  EXPECT_EQ(g.Cell(1, 2), "5 / " + std::to_string(tables.RosterStartsSum[3]));
  // The average age is shown with one decimal, even when it is whole.
  EXPECT_EQ(g.Cell(1, 12), "28.0");
  EXPECT_EQ(g.Cell(1, 13), "1,234,567");
  // Payroll per player, rounded to a whole number: 1,234,567 / 25 = 49,382.68, shown as 49,383.
  EXPECT_EQ(g.Cell(1, 14), "49,383");
  // Without players: 0, no age or average, and a payroll of 0 shows empty.
  EXPECT_EQ(g.Cell(2, 1), "0");
  EXPECT_EQ(g.Cell(2, 12), "");
  EXPECT_EQ(g.Cell(2, 13), "");
  EXPECT_EQ(g.Cell(2, 14), "");
  EXPECT_EQ(g.columnWidths[0], 1650);
}

TEST_F(RosterAnalysisTest, ClicksOnTheFirstRowsSortUpThenDown) {
  RosterAnalysisTables tables;
  TallyLeagueRosterTotalsLight(p(), tables);
  // With 30, 20 and the fixture's 25 players, the first row alone tells which way the grid is
  // sorted.
  tables.RosterPlayerCount[1] = 30;
  tables.RosterPlayerCount[42] = 20;
  TextGrid g = LeagueRosterAnalysisGrid(p(), tables, 15000);
  // The caller keeps the sort order between clicks: 0 before the first one, 1 after sorting up, 2
  // after sorting down.
  int order = 0;
  ClickRosterAnalysisGrid(g, order, 1, 1);
  EXPECT_EQ(order, 1);
  EXPECT_EQ(g.Cell(1, 1), "20");
  ClickRosterAnalysisGrid(g, order, 0, 1);
  EXPECT_EQ(order, 2);
  EXPECT_EQ(g.Cell(1, 1), "30");
  ClickRosterAnalysisGrid(g, order, 2, 0);  // a later row: nothing
  EXPECT_EQ(order, 2);
  EXPECT_EQ(g.Cell(1, 1), "30");
}

TEST_F(RosterAnalysisTest, TheReportHasFixedWidthsAndCutsLongCells) {
  TextGrid g;
  g.Reset(2, 15);
  g.Cell(0, 0) = "Team";
  g.Cell(1, 0) = "A city name longer than seventeen";
  g.Cell(1, 1) = "   25";
  g.Cell(1, 13) = "1,234,567,890,123";
  const auto lines = RosterAnalysisReportLines(g);
  ASSERT_EQ(lines.size(), 2u);
  // The widths are 17 for the team, eleven columns of 9, two of 13 and a last one of 9, 151 in
  // all. Empty cells are padded too, so the heading line is as long as any other.
  EXPECT_EQ(lines[0].size(), 17u + 11 * 9 + 13 + 13 + 9);
  // The name is cut at 17 characters with no gap before the next column. The count loses its
  // leading blanks and is padded on the right to 9.
  EXPECT_EQ(lines[1].substr(0, 26), "A city name longe25       ");
  EXPECT_EQ(lines[1].substr(17 + 11 * 9 + 13, 13), "1,234,567,890");
  test::RecordingReportPresenter* shown = test::RecordReports(p());
  PrintRosterAnalysis(p(), g);
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "DAILY");
  // Each line ends in CR LF, the last one included.
  EXPECT_EQ(shown->presented[0].text, lines[0] + "\r\n" + lines[1] + "\r\n");
}

TEST_F(RosterAnalysisTest, TheClubTableCountsTheClubInTheWorkingSlot) {
  WorkingSet& w = *p().working;
  w.TeamSlot = 1;
  w.CurrentTeam = w.SlotTeamNumber[1] = 42;
  LoadTeam(p());
  RosterAnalysisTables tables;
  const TextGrid g = TeamRosterAnalysisGrid(p(), tables, 6000);
  // This table has no heading row: row 0 is already the player count.
  ASSERT_EQ(g.Rows(), 14);
  EXPECT_EQ(g.Cell(0, 0), "Players");
  EXPECT_EQ(g.Cell(0, 1), "25");
  EXPECT_EQ(g.Cell(4, 0), "1B          ");
  EXPECT_EQ(g.Cell(11, 0), "Age");
  EXPECT_EQ(g.Cell(11, 1), "28.0");
  // Three men have caught, 160 games between them: 140 by the catcher and 10 by each of the other
  // two.
  EXPECT_EQ(g.Cell(3, 1), "3 / 160");  // the catcher and two bench players who caught 10 games each
  EXPECT_EQ(tables.RosterPlayerCount[42], 25);
  EXPECT_EQ(tables.RosterPlayerCount[1], 0);
}

}  // namespace
}  // namespace bb
