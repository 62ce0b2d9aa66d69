// The league report grid: which teams each choice shows, the four column sets,
// the repairs of out-of-range counts, the footer rules over empty divisors, and
// the sorts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "reports/league/league_grid.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Grid width passed to every FillLeagueGrid call below. The expected column widths are worked out
// from it, so changing it changes them all: 12000 × 9 % = 1080, × 1.03 = 1112 for the team column.
constexpr int kWidth = 12000;

// Builds 241 records so that a team number is its own index, 0 to 240, with element 0 left unused.
// Only the listed teams get the in-use mark, a city and a season year; the others keep their
// defaults and must stay out of the reports.
std::vector<TeamRecord> Teams(std::initializer_list<int> inUse) {
  std::vector<TeamRecord> teams(241);
  for (int t : inUse) {
    teams[static_cast<std::size_t>(t)].TeamInUse = 1;
    teams[static_cast<std::size_t>(t)].TeamCity = "City" + std::to_string(t);
    teams[static_cast<std::size_t>(t)].TeamSeasonYear = 1990;
  }
  return teams;
}

// Turns the per-team flags of LeagueTeamSelection into a list of team numbers. The list follows
// the order of AllTeamNumbers, so the comparisons below check the order as well as the members.
std::vector<int> Selected(const std::vector<TeamRecord>& teams, int choice) {
  std::vector<int> out;
  const auto on = LeagueTeamSelection(teams, choice);
  for (int t : AllTeamNumbers())
    if (on[static_cast<std::size_t>(t)]) out.push_back(t);
  return out;
}

// Both ends are included: Range(1, 10) gives ten numbers.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int t = from; t <= to; ++t) v.push_back(t);
  return v;
}

// The first list is taken by value, so appending to it leaves the caller's list alone.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Looks a team up by its displayed name, because the sort decides which row it lands on. The
// search starts at row 1 since row 0 holds the headings; -1 means the team is not shown.
int Find(const TextGrid& g, const std::string& team) {
  for (int r = 1; r < g.Rows(); ++r)
    if (g.Cell(r, 0) == team) return r;
  return -1;
}

TEST(LeagueGridSelection, EachListEntryNamesItsTeams) {
  std::vector<TeamRecord> teams(241);
  // With every team in use, the outcome depends on the choice alone.
  for (int t : AllTeamNumbers()) teams[static_cast<std::size_t>(t)].TeamInUse = 1;
  const std::vector<int> all = Join(Range(1, 80), Range(201, 240));
  // Pairs a list entry with the exact teams it must show. Where a league has a run of groups of
  // ten, the table checks its first and last group, such as entries 3 and 6 for teams 1..10 and
  // 31..40.
  struct Case {
    int choice;
    std::vector<int> want;
  } cases[] = {
      {0, all},
      {1, Join(Range(1, 40), Range(201, 240))},  // with the second league's 221..240
      {2, Join(Range(41, 80), Range(221, 240))},
      {3, Range(1, 10)},    {6, Range(31, 40)},   {7, Range(201, 210)}, {8, Range(211, 220)},
      {9, Range(41, 50)},   {12, Range(71, 80)},  {13, Range(221, 230)}, {14, Range(231, 240)},
  };
  for (const Case& c : cases) EXPECT_EQ(Selected(teams, c.choice), c.want) << "entry " << c.choice;
}

TEST(LeagueGridSelection, TeamsNotInUseAreLeftOut) {
  std::vector<TeamRecord> teams = Teams({2, 5, 205});
  teams[5].TeamInUse = 2;  // only 1 marks a team in use
  EXPECT_EQ(Selected(teams, 0), (std::vector<int>{2, 205}));
  EXPECT_EQ(Selected(teams, 3), (std::vector<int>{2}));
  EXPECT_EQ(Selected(teams, 1), (std::vector<int>{2, 205}));
  // Entry 2 covers 41..80 and 221..240, and none of 2, 5 and 205 falls there, so an empty
  // selection is a valid answer.
  EXPECT_EQ(Selected(teams, 2), (std::vector<int>{}));
}

// Team 1: 100 AB, 30 H in the real set (split 1 60/20, split 2 40/10); team 2: 50 AB, 10 H.
std::vector<TeamRecord> BattingLeague() {
  std::vector<TeamRecord> teams = Teams({1, 2});
  TeamRecord& a = teams[1];
  // The games column is wins plus losses, here 6 + 4 = 10; team 2 gets 2 + 3 = 5.
  a.RealWins = 6, a.RealLosses = 4;
  // Elements 0 and 2 are the two splits of the real set; elements 1 and 3 are those of the replay
  // set. The grid shows the splits added together: 60 + 40 at-bats and 20 + 10 hits.
  a.TeamBattingLines[0] = {60, 2, 1, 3, 20, 5, 9, 11, 1, 1, 2, 1};
  a.TeamBattingLines[2] = {40, 1, 0, 2, 10, 3, 6, 4, 0, 1, 0, 1};
  a.TeamRunTotals[0] = {10, 15, 3, 1, 1, 4};
  TeamRecord& b = teams[2];
  b.RealWins = 2, b.RealLosses = 3;
  b.TeamBattingLines[0] = {50, 0, 0, 1, 10, 2, 7, 3, 0, 0, 1, 0};
  b.TeamRunTotals[0] = {5, 4, 0, 0, 0, 2};
  return teams;
}

TEST(LeagueGrid, BattingRowsFooterAndSort) {
  std::vector<TeamRecord> teams = BattingLeague();
  LeagueGridChoice choice;
  TextGrid grid, footer;
  // Asserted rather than expected, because a refused fill would leave no cells for the checks that
  // follow to read.
  ASSERT_TRUE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  ASSERT_EQ(grid.Columns(), 23);
  // One heading row and two teams.
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cell(0, 19), "    Avg");
  // Sorted by average, highest first: team 1 (.300) before team 2 (.200).
  EXPECT_EQ(grid.Cell(1, 0), "City1");
  EXPECT_EQ(grid.Cell(2, 0), "City2");
  const std::vector<std::string> row1 = {"City1", "10", "100", "30", "5", "1", "3", "15", "15", "8", "15", "2",
                                         "2",     "2",  "3",   "1",  "75.0", "1", "4", ".300", ".357", ".460",
                                         ".817"};
  // Comparing the whole row also fixes the column order. The steal rate of 75.0 is 3 steals in 3 +
  // 1 attempts.
  EXPECT_EQ(grid.cells[1], row1);
  // OB (30 + 8 + 2) / (100 + 8 + 2 + 2), Slg (30 + 5 + 2 × 1 + 3 × 3) / 100, OPS their sum.
  EXPECT_EQ(footer.Cell(0, 0), "Average");
  EXPECT_EQ(footer.Cell(0, 1), "8");     // (10 + 5) / 2 = 7.5, rounded
  EXPECT_EQ(footer.Cell(0, 19), ".267");  // 40 / 150
  EXPECT_EQ(footer.Cell(0, 16), "75.0");  // 3 / (3 + 1)
  // Widths: team column 9 % of the grid, G 4.1 %, 2B 3.1 %, then everything × 1.03.
  EXPECT_EQ(grid.columnWidths[0], 1112);
  EXPECT_EQ(grid.columnWidths[1], 507);
  EXPECT_EQ(grid.columnWidths[4], 383);
  // The footer is a grid of its own, so its columns line up with the rows above only while both
  // carry the same widths.
  EXPECT_EQ(footer.columnWidths, grid.columnWidths);

  choice.totals = 1;
  // The true argument puts the season year before the city and makes the team column wider to hold
  // it. The same two grids are filled again, so the second fill must replace everything the first
  // one left.
  ASSERT_TRUE(FillLeagueGrid(teams, choice, true, kWidth, grid, footer));
  EXPECT_EQ(footer.Cell(0, 0), "Total");
  EXPECT_EQ(footer.Cell(0, 1), "15");
  EXPECT_EQ(footer.Cell(0, 2), "150");
  EXPECT_EQ(footer.Cell(0, 19), ".267");  // rates stay league rates
  EXPECT_EQ(grid.Cell(1, 0), "1990 City1");
  EXPECT_EQ(grid.columnWidths[0], 1421);  // (9 % + 2.5 %) × 1.03
}

TEST(LeagueGrid, OutOfRangeCountsAreRepairedInTheRecords) {
  std::vector<TeamRecord> teams = BattingLeague();
  // 300 wins is out of range and becomes 0 while the 4 losses stay, so the games column shows 4.
  teams[1].RealWins = 300;
  // The steal count is out of range, but the caught-stealing count of 1 beside it is not. Both are
  // cleared together, as the zeros in columns 14 and 15 show.
  teams[1].TeamRunTotals[0].StolenBases = 1500;
  LeagueGridChoice choice;
  TextGrid grid, footer;
  ASSERT_TRUE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  const int row = Find(grid, "City1");
  EXPECT_EQ(grid.Cell(row, 1), "4");
  EXPECT_EQ(grid.Cell(row, 14), "0");
  EXPECT_EQ(grid.Cell(row, 15), "0");
  // The repair is written back to the caller's records, not only to the cells, so FillLeagueGrid
  // needs a vector it may change.
  EXPECT_EQ(teams[1].RealWins, 0);
  EXPECT_EQ(teams[1].TeamRunTotals[0].CaughtStealing, 0);
  // Team 2 has no attempts either, so the divisor is 0 and the footer must print a zero rate
  // instead of dividing.
  EXPECT_EQ(footer.Cell(0, 16), "0.0");  // no steal attempts left in the league
}

TEST(LeagueGrid, NoChoiceYetLeavesTheGrid) {
  std::vector<TeamRecord> teams = BattingLeague();
  LeagueGridChoice choice;
  choice.statistics = -1;
  TextGrid grid, footer;
  // Gives the grid a known shape first. A fill that refuses must return before it resets the grid,
  // so the two rows have to survive.
  grid.Reset(2, 2);
  EXPECT_FALSE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  EXPECT_EQ(grid.Rows(), 2);
}

TEST(LeagueGrid, BattingPlusReadsReplayAndSkipsTeamsWithoutDecisions) {
  std::vector<TeamRecord> teams = Teams({1, 2, 3});
  teams[1].ReplayWins = 1;
  // Replay at-bats are 10 + 30 = 40 with 4 + 6 = 10 hits, hence .250 overall, 4 / 10 = .400
  // against left and 6 / 30 = .200 against right.
  teams[1].TeamBattingLines[1] = {10, 1, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0};  // vs left
  teams[1].TeamBattingLines[3] = {30, 2, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};  // vs right
  // Only the home part is stored. The road figures are what remains of the total: (10 - 6) hits in
  // (40 - 20) at-bats is .200, and 3 - 2 leaves 1 road homer.
  teams[1].TeamHomeBattingLine = {20, 2, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
  teams[2].ReplayLosses = 2;
  // With no home line, all 10 at-bats of team 2 count as road at-bats. This is where the footer's
  // road rate of (4 + 1) / (20 + 10) comes from.
  teams[2].TeamBattingLines[3] = {10, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  teams[3].TeamBattingLines[1] = {99, 9, 0, 0, 99, 0, 0, 0, 0, 0, 0, 0};  // no replay decisions
  LeagueGridChoice choice;
  choice.report = kLeagueGridBattingPlus;
  TextGrid grid, footer;
  ASSERT_TRUE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  // This report switches the caller's choice to statistics 1, the replay set, whatever was chosen
  // before.
  EXPECT_EQ(choice.statistics, 1);
  // Headings, team 1 and team 2. Team 3 has batting numbers but neither a replay win nor a loss,
  // so it gets no row and its 99 hits stay out of the footer.
  ASSERT_EQ(grid.Rows(), 3);
  const std::vector<std::string> row1 = {"City1", ".250", ".400", ".200", ".300", ".200", ".000", ".000",
                                         "",      "3",    "1",    "2",    "2",    "1",    "0",    "0"};
  EXPECT_EQ(grid.cells[1], row1);
  EXPECT_EQ(grid.Cell(2, 0), "City2");
  EXPECT_EQ(footer.Cell(0, 1), ".220");  // 11 / 50
  EXPECT_EQ(footer.Cell(0, 4), ".300");  // home 6 / 20
  EXPECT_EQ(footer.Cell(0, 5), ".167");  // road 5 / 30
  EXPECT_EQ(footer.Cell(0, 6), ".000");  // no pinch at-bats
  EXPECT_EQ(footer.Cell(0, 8), "");
  EXPECT_EQ(footer.Cell(0, 9), "2");  // 3 / 2 homers a team
}

TEST(LeagueGrid, PitchingColumnsRepairsAndEmptyDivisors) {
  std::vector<TeamRecord> teams = Teams({1, 2});
  // Fills the real and the replay set alike, so the same team can be shown under either choice.
  // The set number is one-based, the arrays zero-based.
  for (int set = 1; set <= 2; ++set) {
    TeamPitchingTotals& p = teams[1].TeamPitchingTotals[static_cast<std::size_t>(set - 1)];
    // Saves exceed save opportunities on purpose: the fill must raise the opportunities to the
    // saves, from 1 to 2. The 3 earned runs in 27 outs give 27 × 3 / 27 = 3.00.
    p.OutsPitched = 27, p.EarnedRuns = 3, p.Saves = 2, p.SaveOpportunities = 1, p.BattersFaced = 40;
    p.StarterBullpenMarker = 99, p.StarterOuts = 18, p.StarterEarnedRuns = 2, p.RelieverOuts = 9, p.RelieverEarnedRuns = 1;
    teams[1].TeamPitchingLines[static_cast<std::size_t>(set - 1)] = {30, 1, 0, 2, 9, 3, 8, 0, 1, 1, 1, 0};
  }
  teams[1].ReplayWins = teams[1].ReplayLosses = 1;
  // Team 2 has pitched no outs and carries a bad starter count.
  teams[2].TeamPitchingTotals[1] = {};
  // Earned runs without outs would divide by zero. One inning, 3 outs, is put in as the divisor,
  // so the ERA is 27 × 2 / 3 = 18.00.
  teams[2].TeamPitchingTotals[1].EarnedRuns = 2;
  teams[2].TeamPitchingTotals[1].StarterBullpenMarker = 99;
  teams[2].TeamPitchingTotals[1].StarterEarnedRuns = 2500;
  // A plausible count in itself, but it is cleared together with the starter's out-of-range earned
  // runs, which leaves a starter ERA of 0.00.
  teams[2].TeamPitchingTotals[1].StarterOuts = 9;
  LeagueGridChoice choice;
  choice.report = kLeagueGridPitching;
  TextGrid grid, footer;
  ASSERT_TRUE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  // With the real statistics the starter and reliever ERA columns are hidden by a width of 0,
  // although the record holds those numbers.
  EXPECT_EQ(grid.columnWidths[21], 0);
  EXPECT_EQ(grid.columnWidths[22], 0);
  EXPECT_TRUE(grid.ColumnHidden(21));

  choice.statistics = 1;
  ASSERT_TRUE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  EXPECT_EQ(grid.columnWidths[21], 705);  // 5.7 % × 1.03
  // ERA ascending: team 1 (3.00) before team 2 (2 earned runs over the one inning that stands for none).
  ASSERT_EQ(grid.Rows(), 3);
  const std::vector<std::string> row1 = {"City1", "2", "0", "9",    "40",   "9",    "0",    "3",
                                         "1",     "3", "1", "8",    "1",    "0",    "0",    "0",
                                         "2",     "0", ".300", ".382", ".467", "3.00", "3.00", "3.00"};
  // The opponents' rates come from the pitching line: 9 / 30 is .300, (9 + 3 + 1) / (30 + 3 + 1)
  // is .382 and (9 + 2 + 3 × 1) / 30 is .467.
  EXPECT_EQ(grid.cells[1], row1);
  EXPECT_EQ(teams[1].TeamPitchingTotals[1].SaveOpportunities, 2);
  EXPECT_EQ(grid.Cell(2, 23), "18.00");
  EXPECT_EQ(grid.Cell(2, 21), "0.00");
  EXPECT_EQ(teams[2].TeamPitchingTotals[1].StarterOuts, 0);
  // Team 2 adds its earned runs but no outs: the inning that stands in for its missing outs is
  // used in its own row only, not in the league's sum.
  EXPECT_EQ(footer.Cell(0, 23), "5.00");  // 27 × 5 earned runs / 27 outs: the league's outs, not the rows' ERAs
  EXPECT_EQ(footer.Cell(0, 21), "3.00");  // 27 × 2 / 18
}

TEST(LeagueGrid, PitchingFooterWithNoBattersOrOuts) {
  std::vector<TeamRecord> teams = Teams({1});
  LeagueGridChoice choice;
  choice.report = kLeagueGridPitching;
  choice.statistics = 1;
  TextGrid grid, footer;
  // A team without any numbers still counts as shown, so the fill succeeds and every footer rate
  // has a zero divisor.
  ASSERT_TRUE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  for (int k : {18, 19, 20}) EXPECT_EQ(footer.Cell(0, k), ".000") << k;
  for (int k : {21, 22, 23}) EXPECT_EQ(footer.Cell(0, k), "0.00") << k;
  EXPECT_EQ(footer.Cell(0, 3), "0");
}

TEST(LeagueGrid, FieldingRowsAndFooter) {
  std::vector<TeamRecord> teams = Teams({1, 2});
  TeamRecord& a = teams[1];
  a.RealWins = 1;
  // Chances are putouts, assists and errors together, 30 + 10 + 2 = 42, which column 6 shows.
  a.TeamFieldingTotals[0] = {0, 30, 10, 2, 3, 1, 5};
  a.OutfieldAssists[0] = 1, a.TeamPassedBalls[0] = 2, a.StolenBasesAllowed[0] = 3, a.RunnersCaughtStealing[0] = 1;
  a.TeamTriplePlays[0] = 1;
  LeagueGridChoice choice;
  choice.report = kLeagueGridFielding;
  TextGrid grid, footer;
  ASSERT_TRUE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  ASSERT_EQ(grid.Rows(), 3);
  const std::vector<std::string> row1 = {"City1", "1", "30", "10", "1", "2", "42", "3",
                                         "1",     "",  "",   "2",  "3", "1", "75.0", ".952"};
  EXPECT_EQ(grid.cells[1], row1);
  EXPECT_EQ(grid.Cell(2, 15), ".000");  // team 2 has no chances
  EXPECT_EQ(grid.Cell(2, 14), "0.0");
  EXPECT_EQ(footer.Cell(0, 15), ".952");  // (42 - 2) / 42
  EXPECT_EQ(footer.Cell(0, 14), "75.0");

  // Empties the one team that had numbers and fills again. Both footer divisors, chances and steal
  // attempts, are now zero for the whole league.
  teams[1].TeamFieldingTotals[0] = {};
  teams[1].StolenBasesAllowed[0] = teams[1].RunnersCaughtStealing[0] = 0;
  ASSERT_TRUE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  EXPECT_EQ(footer.Cell(0, 15), ".000");
  EXPECT_EQ(footer.Cell(0, 14), "0.0");
}

TEST(LeagueGrid, PlayoffGamesComeFromTheSecondRunTotals) {
  std::vector<TeamRecord> teams = Teams({1});
  teams[1].ReplayWins = 50, teams[1].ReplayLosses = 40;
  // Set apart from the 50 + 40 replay decisions, so the games column tells which source was read:
  // 7 in the playoffs, 90 for the replay season.
  teams[1].TeamRunTotals[1].GamesPlayed = 7;
  LeagueGridChoice choice;
  choice.playoffs = true;
  choice.report = kLeagueGridFielding;
  TextGrid grid, footer;
  ASSERT_TRUE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  EXPECT_EQ(grid.Cell(1, 1), "7");
  choice.playoffs = false;
  choice.statistics = 1;
  ASSERT_TRUE(FillLeagueGrid(teams, choice, false, kWidth, grid, footer));
  EXPECT_EQ(grid.Cell(1, 1), "90");
}

// A two-team league on disk in which team 1 has played four playoff games and two
// of its players carry playoff lines; team 2 has none.
class PlayoffGridTest : public ::testing::Test {
 protected:
  // Prepares both teams through slot 1, one after the other. The team number has to be set before
  // each LoadTeam, and each SaveTeam has to come before the slot is given to the other team, or
  // the edits would be lost.
  PlayoffGridTest() {
    test::WriteFixtureLeagueOf(p, {1, 2});
    WorkingSet& w = *p.working;
    w.TeamSlot = 1;
    w.SlotTeamNumber[1] = 1;
    w.CurrentTeam = 1;
    LoadTeam(p);
    // The two players bat in different splits, so the team totals must both add up players and
    // keep the splits apart.
    StatLine& a = w.PlayerPlayoffTable[1][1].PlayoffBattingLines[0];
    a.AtBats = 10, a.BaseHits = 4, a.HomeRuns = 1;
    StatLine& b = w.PlayerPlayoffTable[1][2].PlayoffBattingLines[1];
    b.AtBats = 7, b.BaseHits = 2;
    // Playoff games come from the manager's wins and losses, 3 + 1 = 4.
    p.directory->ManagerTable[1].PlayoffWins = 3;
    p.directory->ManagerTable[1].PlayoffLosses = 1;
    SaveTeam(p);
    // Team 2's player has playoff lines but the team no playoff games.
    w.SlotTeamNumber[1] = 2;
    w.CurrentTeam = 2;
    LoadTeam(p);
    w.PlayerPlayoffTable[1][1].PlayoffBattingLines[0].AtBats = 50;
    SaveTeam(p);
    w.CurrentTeam = 1;
  }
  // Declared before the reference below it, since members are initialised in that order and the
  // reference must bind to a program that exists.
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(PlayoffGridTest, TotalsFromThePlayersAndTheTeamTableUntouched) {
  // Edits not yet saved, which the team loads would read over from the disk.
  p.directory->TeamTable[2].TeamNickname = "Edited";
  p.directory->ManagerTable[2].TeamSavedMarker = '?';
  // The records are compared in their encoded form, so a change to any stored field shows up.
  std::vector<Bytes> before;
  for (const TeamRecord& r : p.directory->TeamTable) before.push_back(EncodeTeamRecord(r));
  const Bytes managerBefore = EncodeManager(p.directory->ManagerTable[2]);
  const std::optional<std::vector<TeamRecord>> teams = PlayoffGridTeams(p, 0, true);
  ASSERT_TRUE(teams.has_value());
  std::vector<Bytes> after;
  for (const TeamRecord& r : p.directory->TeamTable) after.push_back(EncodeTeamRecord(r));
  EXPECT_EQ(after, before);
  EXPECT_EQ(EncodeManager(p.directory->ManagerTable[2]), managerBefore);
  EXPECT_EQ(p.working->TeamSlot, 1);
  EXPECT_EQ(p.working->CurrentTeam, 1);

  // The result is const, while filling the grid may repair counts in the records, so the grid gets
  // a copy.
  std::vector<TeamRecord> shown = *teams;
  LeagueGridChoice choice;
  choice.playoffs = true;
  TextGrid grid, footer;
  ASSERT_TRUE(FillLeagueGrid(shown, choice, true, kWidth, grid, footer));
  ASSERT_EQ(grid.Rows(), 2);  // team 2 played no playoff game
  const std::string name = std::to_string(p.directory->TeamTable[1].TeamSeasonYear) + " " +
                           p.directory->TeamTable[1].TeamCity.substr(0, 15);
  EXPECT_EQ(grid.Cell(1, 0), name);
  EXPECT_EQ(grid.Cell(1, 1), "4");
  EXPECT_EQ(grid.Cell(1, 2), "17");  // 10 + 7
  EXPECT_EQ(grid.Cell(1, 3), "6");
  EXPECT_EQ(grid.Cell(1, 6), "1");

  // The scratch file holds the playoff record of each shown team.
  const Bytes file = ReadWholeFile(p.folders.ActiveLeagueFolder / kPlayoffGridFileName);
  // The slice below needs one whole record; a shorter file must stop the test here.
  ASSERT_GE(file.size(), kTeamRecordLength);
  const TeamRecord stored = DecodeTeamRecord(Bytes(file.begin(), file.begin() + kTeamRecordLength));
  // The stored city already begins with the displayed name, season year included, compared over at
  // most 15 characters.
  EXPECT_EQ(stored.TeamCity.substr(0, name.size() < 15 ? name.size() : 15), name.substr(0, 15));
  EXPECT_EQ(stored.TeamInUse, 1);
  EXPECT_EQ(stored.TeamRunTotals[1].GamesPlayed, 4);
  EXPECT_EQ(stored.TeamPitchingTotals[1].Games, 4);
  EXPECT_EQ(stored.TeamBattingLines[TeamLineIndex(1, 2)].AtBats, 10);
  EXPECT_EQ(stored.TeamBattingLines[TeamLineIndex(2, 2)].AtBats, 7);
  // Records lie one after another by team number. The file may end after team 1; if it does reach
  // team 2, that record must read as not in use.
  if (file.size() >= 2 * kTeamRecordLength) {
    const TeamRecord second = DecodeTeamRecord(Bytes(file.begin() + kTeamRecordLength, file.begin() + 2 * kTeamRecordLength));
    EXPECT_EQ(second.TeamInUse, 0);  // never written
  }
}

TEST_F(PlayoffGridTest, RefusedWhileAGameIsInProgress) {
  p.session.GameInProgress = "Y";
  // The same league succeeds in the test above, so the refusal is due to the game in progress. It
  // costs one beep and must come before anything is written to the scratch file.
  EXPECT_FALSE(PlayoffGridTeams(p, 0, false).has_value());
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_TRUE(ReadWholeFile(p.folders.ActiveLeagueFolder / kPlayoffGridFileName).empty());
}

}  // namespace
}  // namespace bb
