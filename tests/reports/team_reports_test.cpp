// The team reports: the batting and pitching grids by kind and statistics set, their
// total rows and sorts, the grid as report text with its totals line, the report
// run's eligibility and output, the team list and page, and the CSV grid.
#include "reports/team/team_reports.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "store/league/league_records.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Checks the report grids at two levels. The first fixture fills a report state in memory and
// calls the display, click and print functions on it; the second writes a five-team league to disk
// and goes through loading, activation and list clicks. In both, the choices are fields of the
// state or stored settings, a display call rebuilds the grids from them, and the tests read the
// cells back. The current team has to be set before a display, and a changed choice shows in the
// grid only after the next display or click.
constexpr int kTeam = 5;

// A player of team kTeam with a batting line of `atBats` at bats and `hits` hits in
// each split of `kind`, main position `position` (0: no fielding games).
TeamReportPlayer Batter(const std::string& last, int position, int kind, int atBats, int hits, char bats = 'R') {
  TeamReportPlayer pl;
  PlayerRecord& r = pl.player;
  r.LastName = last;
  r.FirstName = "Al";
  r.Bats = bats;
  r.Throws = 'R';
  r.PlayerTeamNumber = kTeam;
  // Position 0 leaves the player without games in the field; the roster kind then shows him as DH.
  if (position >= 1)
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition = 20;
  for (int split = 1; split <= 2; ++split) {
    StatLine& l = r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, kind))];
    l.AtBats = static_cast<std::int16_t>(atBats);
    l.BaseHits = static_cast<std::int16_t>(hits);
    // The walk makes plate appearances differ from at bats, and it keeps a player with no at bats
    // from having an empty line.
    l.BasesOnBalls = 1;
  }
  // The combined line holds both splits together: 20 at bats per split give 40.
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(2 * atBats);
  r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)].GamesPlayed = 10;
  return pl;
}

// Starts as a batter at position 1 without at bats and then gets pitching totals for the one set
// `kind`. Both splits receive the full number of outs as at bats and a quarter of it as hits, so
// 60 outs give 60 and 15 in each split.
TeamReportPlayer Pitcher(const std::string& last, int kind, int games, int outs, int earned, int wins, int losses) {
  TeamReportPlayer pl = Batter(last, 1, kind, 0, 0);
  // Drops the walk that Batter puts in each split, so a pitcher has no batting at all unless a
  // test adds some.
  for (int split = 1; split <= 2; ++split) pl.player.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, kind))] = {};
  PitchingTotalsLine& t = pl.player.PitchingTotals[static_cast<std::size_t>(kind - 1)];
  t.GamesPitched = static_cast<std::uint8_t>(games);
  t.OutsPitched = static_cast<std::int16_t>(outs);
  t.EarnedRuns = static_cast<std::int16_t>(earned);
  t.Wins = static_cast<std::uint8_t>(wins);
  t.Losses = static_cast<std::uint8_t>(losses);
  for (int split = 1; split <= 2; ++split) {
    StatLine& l = pl.player.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, kind))];
    l.AtBats = static_cast<std::int16_t>(outs);
    l.BaseHits = static_cast<std::int16_t>(outs / 4);
    l.BasesOnBalls = 2;
  }
  return pl;
}

class TeamGrids : public ::testing::Test {
 protected:
  void SetUp() override {
    TeamRecord& t = p.directory->TeamTable[kTeam];
    t.TeamCity = "Ashford";
    t.TeamNickname = "Hawks";
    t.TeamInUse = 1;
    // 12 wins and 8 losses give the 20 games that the total rows show for the replay set.
    t.ReplayWins = 12;
    t.ReplayLosses = 8;
    p.working->CurrentTeam = kTeam;
  }
  // The grid column headed `heading` (trimmed), -1 when there is none.
  static int ColumnOf(const TextGrid& g, const std::string& heading) {
    // Headings are padded to the column width, hence the trim. Column 0 is headed by the team's
    // city, not by a fixed word.
    for (int c = 0; c < g.Columns(); ++c)
      if (Trim(g.Cell(0, c)) == heading) return c;
    return -1;
  }
  static std::vector<std::string> Names(const TextGrid& g) {
    std::vector<std::string> names;
    // Row 0 is the heading, so names begin at row 1, in display order.
    for (int row = 1; row < g.Rows(); ++row) names.push_back(g.Cell(row, 0));
    return names;
  }
  test::TestProgram t;
  // Refers into `t`, so `t` has to stay declared before it.
  Program& p = t.p();
  TeamReportsState s;
};

TEST_F(TeamGrids, StandardBattingListsActiveBattersMarksHandsAndKeepsPitchersInTheTotals) {
  s.ZlistIndex = 1;  // replay
  s.BattingIndex = kBatStandard;
  // The players are built with kind 2 because list index 1, the replay set, reads the lines of
  // kind 2.
  s.players = {Batter("Lefty", 7, 2, 20, 6, 'L'), Batter("Switch", 4, 2, 10, 5, 'S'), Pitcher("Arm", 2, 5, 60, 8, 2, 1),
               Batter("Idle", 8, 2, 0, 0), Batter("TwoWay", 1, 2, 100, 30)};
  s.players[2].player.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, 2))].AtBats = 4;
  s.players[2].player.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, 2))].BaseHits = 1;
  // With the walks of both splits cleared, Idle has no plate appearance left and must drop out of
  // the list.
  s.players[3].player.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, 2))].BasesOnBalls = 0;
  s.players[3].player.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, 2))].BasesOnBalls = 0;
  // More than 150 real at bats and fewer real outs than at bats: not a pitcher.
  s.players[4].player.CombinedBattingLine.AtBats = 200;
  s.players[4].player.PitchingTotals[0].OutsPitched = 30;
  DisplayBattingReport(p, s);
  const TextGrid& g = s.BatterGrid;
  ASSERT_EQ(g.Columns(), 23);
  EXPECT_EQ(g.Cell(0, 0), "Ashford");
  EXPECT_EQ(g.Cell(0, 1), "    G");
  EXPECT_EQ(g.Cell(0, 21), " OPS");
  EXPECT_EQ(Names(g), (std::vector<std::string>{"Lefty,Al*", "Switch,Al#", "TwoWay,Al"}));
  const int ab = ColumnOf(g, "AB");
  EXPECT_EQ(g.Cell(1, ab), " 40");
  // 40 at bats and one walk in each of the two splits.
  EXPECT_EQ(g.Cell(1, ColumnOf(g, "PA")), " 42");
  EXPECT_EQ(g.Cell(1, g.Columns() - 1), "1");  // the player behind the row
  // Row 3 is TwoWay, fifth in the player list, since Arm and Idle have no row. The number counts
  // from 1 and must not be taken for the row.
  EXPECT_EQ(GridRowPlayer(g, 3), 5);
  // The pitcher's 4 at bats and 1 hit stay in the total row.
  const TextGrid& f = s.BatterFooterGrid;
  // Lefty 40, Switch 20, Arm 4 and TwoWay 200 make 264 at bats. With 83 hits the average below is
  // 83/264, or .314.
  EXPECT_EQ(f.Cell(0, ab), std::to_string(40 + 20 + 4 + 200));
  EXPECT_EQ(f.Cell(0, ColumnOf(g, "H")), std::to_string(12 + 10 + 1 + 60));
  EXPECT_EQ(f.Cell(0, 1), " 20");  // replay wins and losses
  EXPECT_EQ(f.Cell(0, ColumnOf(g, "Avg")), FormatNumber(83.0 / 264.0, "#.000"));

  // Now the pitcher's own row appears as well, while Idle stays out: the switch does not bring in
  // players without batting.
  s.PitcherBatting = true;
  DisplayBattingReport(p, s);
  // Sorted by name, the stored column of a new settings record.
  EXPECT_EQ(Names(s.BatterGrid), (std::vector<std::string>{"Arm,Al", "Lefty,Al*", "Switch,Al#", "TwoWay,Al"}));
}

TEST_F(TeamGrids, CandidatesBySetAndTheValueKind) {
  s.players = {Batter("Now", 2, 1, 10, 3), Batter("Gone", 3, 1, 10, 3), Batter("Odd", 4, 1, 10, 3)};
  // Batter filled only kind 1, so the at bats of the replay set are added here; without them the
  // second case would have nobody to list.
  for (TeamReportPlayer& pl : s.players) pl.player.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, 2))].AtBats = 5;
  // 105 is the team number plus 100, the mark of a former player. Neither he nor the player
  // numbered 222 is listed in the real set, but both are in the replay set.
  s.players[1].player.PlayerTeamNumber = kTeam + 100;
  s.players[2].player.PlayerTeamNumber = 222;
  s.players[0].value = 125;
  struct Case {
    int zlist;
    std::vector<std::string> names;
  };
  for (const Case& c : {Case{0, {"Now,Al"}}, Case{1, {"Gone,Al", "Now,Al", "Odd,Al"}}}) {
    s.ZlistIndex = c.zlist;
    s.BattingIndex = kBatRoster;
    DisplayBattingReport(p, s);
    EXPECT_EQ(Names(s.BatterGrid), c.names) << c.zlist;
  }
  s.ZlistIndex = 1;
  s.BattingIndex = kBatValue;
  s.players.push_back(Batter("Rich", 5, 1, 1, 0));
  s.players.back().value = 300;
  // Column 1 holds the formatted amount. Sorting text with commas would not follow the size, so
  // the display moves the stored choice to column 2, the plain number, as checked below.
  Set(p.settings->record, setting::TeamReportBattingSortColumns, kBatValue, 1);
  DisplayBattingReport(p, s);
  const TextGrid& g = s.BatterGrid;
  // Sorted by the plain value behind the formatted one, largest first.
  EXPECT_EQ(Names(g), (std::vector<std::string>{"Rich,Al", "Now,Al", "Gone,Al", "Odd,Al"}));
  EXPECT_EQ(Get(p.settings->record, setting::TeamReportBattingSortColumns, kBatValue), 2);
  // The value counts in units of 10,000: 300 gives 3,000,000 and 125 would give 1,250,000.
  EXPECT_EQ(g.Cell(1, 1), "3,000,000");
  EXPECT_EQ(g.Cell(1, 2), "3000000");
  // A value of 0 shows as dashes in both columns, and such players come after those with a value.
  EXPECT_EQ(g.Cell(3, 1), "------");
  EXPECT_EQ(g.Cell(4, 2), "------");
  EXPECT_EQ(s.BatterFooterGrid.Cell(0, 1), "");

  // The real salary instead of the value.
  p.rules->LeagueRules.SalaryValueRule = 1;
  // The salary is a plain amount and is not multiplied: 450000 becomes 450,000. A player whose
  // salary was left at its default shows 0,000, not the dashes of a missing value.
  s.players[0].extra.Salary = 450000;
  DisplayBattingReport(p, s);
  EXPECT_EQ(s.BatterGrid.Cell(1, 1), "450,000");
  EXPECT_EQ(s.BatterGrid.Cell(2, 1), "0,000");
}

TEST_F(TeamGrids, HiddenRealStatisticsShowReplayAndEmptyRatingsAndValues) {
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  s.ZlistIndex = 0;
  // Index 0 would normally mean set 1; the rule turns it into set 2, and the grids read their
  // lines by this answer.
  EXPECT_EQ(TeamReportStatSet(p, s), 2);
  s.players = {Batter("Only", 6, 2, 10, 4)};
  // The rating and the value are set to something other than 0, so the empty cells below come from
  // the rule and not from missing data.
  s.players[0].player.BaseRunningRating = 7;
  s.players[0].value = 50;
  s.BattingIndex = kBatRoster;
  DisplayBattingReport(p, s);
  EXPECT_EQ(s.BatterGrid.Cell(1, 6), "");
  EXPECT_EQ(s.BatterGrid.Cell(1, 10), " 20");  // the replay at bats
  s.BattingIndex = kBatValue;
  DisplayBattingReport(p, s);
  // Blank, not the dashes of a zero value: the player has a value of 50 that is withheld.
  EXPECT_EQ(s.BatterGrid.Cell(1, 1), "");
  EXPECT_EQ(s.BatterGrid.Cell(1, 2), "");
}

TEST_F(TeamGrids, RosterKindGroupsByPositionAndFillsOnlyWhatThePlayerDid) {
  s.ZlistIndex = 1;
  s.BattingIndex = kBatRoster;
  s.players = {Batter("Nofield", 0, 2, 10, 3), Pitcher("Starter", 2, 4, 61, 7, 2, 0)};
  s.players[0].player.Age = 27;
  s.players[0].player.BuntSacRating = 105;
  s.players[0].player.Durability = 40;
  DisplayBattingReport(p, s);
  const TextGrid& g = s.BatterGrid;
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.Cell(1, 1), "INofield,Al");
  EXPECT_EQ(g.Cell(1, 2), "DH");
  EXPECT_EQ(g.Cell(1, 5), " 27");
  // The stored rating of 105 is shown without its hundred.
  EXPECT_EQ(g.Cell(1, 7), " 5");
  EXPECT_EQ(g.Cell(1, 9), " 40");
  EXPECT_EQ(g.Cell(1, 14), "");  // no games pitched
  EXPECT_EQ(g.Cell(2, 1), "JStarter,Al");
  EXPECT_EQ(g.Cell(2, 10), "");  // no at bats
  // 61 outs are 20 full innings and one out; the digit after the point counts outs, not tenths.
  EXPECT_EQ(g.Cell(2, 16), "20.1");
  EXPECT_EQ(g.Cell(2, 17), " 2");
  // The league's durability for everyone.
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kUniversalDurability] = 60;
  // The player's own 40 is still stored; the league's 60 replaces it only in the display.
  DisplayBattingReport(p, s);
  EXPECT_EQ(s.BatterGrid.Cell(1, 9), " 60");
  // The total row of the roster kind shows only the games.
  EXPECT_EQ(s.BatterFooterGrid.Cell(0, 10), "");
  EXPECT_EQ(s.BatterFooterGrid.Cell(0, 14), " 20");
}

TEST_F(TeamGrids, PitchingGridInningsPercentagesTotalsAndSorts) {
  s.ZlistIndex = 1;
  s.PitchingIndex = kPitchStandard;
  // The outs are chosen for the innings format: 455 is 151.2, 2 is 0.2 and 3 is 1.0. Together they
  // make 460, or 153.1, a total that adding the printed figures as decimals would miss.
  s.players = {Pitcher("Ace", 2, 10, 455, 40, 9, 0), Pitcher("Mop", 2, 3, 2, 1, 0, 0), Pitcher("Mid", 2, 5, 3, 0, 1, 2),
               Batter("Bat", 5, 2, 10, 3)};
  DisplayPitchingReport(p, s);
  const TextGrid& g = s.PitcherGrid;
  ASSERT_EQ(g.Rows(), 4);  // the batter is not listed
  const int ip = ColumnOf(g, "IP"), pct = ColumnOf(g, "Pct"), era = ColumnOf(g, "ERA");
  std::map<std::string, int> row;
  // Rows are looked up by name because their order depends on the stored sort column. A name that
  // is absent would give 0, the heading row, and the comparison would then fail.
  for (int r = 1; r < g.Rows(); ++r) row[g.Cell(r, 0)] = r;
  EXPECT_EQ(g.Cell(row["Mop,Al"], ip), "0.2");
  EXPECT_EQ(g.Cell(row["Ace,Al"], pct), "1.000");
  // Without a win or a loss the percentage is written as .000; there is nothing to divide by.
  EXPECT_EQ(g.Cell(row["Mop,Al"], pct), ".000");
  const TextGrid& f = s.PitcherFooterGrid;
  EXPECT_EQ(f.Cell(0, ip), "153.1");  // 460 outs
  EXPECT_EQ(f.Cell(0, pct), FormatNumber(10.0 / 12.0, "#.000"));
  // 40, 1 and 0 earned runs over 460 outs give 27 * 41 / 460, or 2.41. The total comes from summed
  // runs and outs, not from averaging the pitchers' figures.
  EXPECT_EQ(f.Cell(0, era), FormatNumber(27.0 * 41 / 460, "#####0.00"));
  EXPECT_EQ(f.Cell(0, 1), " 20");

  struct Case {
    std::string heading;
    std::vector<std::string> order;
  };
  // The direction depends on the column. ERA runs upward (Mid 0.00, Ace 2.37, Mop 13.50), games
  // run downward (10, 5, 3) and names run from A on.
  for (const Case& c : {Case{"ERA", {"Mid,Al", "Ace,Al", "Mop,Al"}}, Case{"G", {"Ace,Al", "Mid,Al", "Mop,Al"}},
                        Case{"Ace,Al", {"Ace,Al", "Mid,Al", "Mop,Al"}}}) {
    // The name column is headed by the city, so it cannot be found by a heading and the case
    // stands for column 0.
    const int column = c.heading == "Ace,Al" ? 0 : ColumnOf(g, c.heading);
    PitcherGridClick(p, s, 0, column);
    EXPECT_EQ(Names(s.PitcherGrid), c.order) << c.heading;
    EXPECT_EQ(Get(p.settings->record, setting::TeamReportPitchingSortColumns, kPitchStandard), column);
  }
  // A click below the first data row sorts nothing and stores nothing.
  PitcherGridClick(p, s, 3, ip);
  // Still the 0 left by the last case of the loop, the name column.
  EXPECT_EQ(Get(p.settings->record, setting::TeamReportPitchingSortColumns, kPitchStandard), 0);
  // The stored column is used at the next display.
  PitcherGridClick(p, s, 1, era);
  DisplayPitchingReport(p, s);
  EXPECT_EQ(Names(s.PitcherGrid).front(), "Mid,Al");
  // The web-site builder lists by name.
  p.session.WebSiteBuilderShown = true;
  // The stored column is still ERA, which would put Mid first, so the name order can only come
  // from the flag.
  DisplayPitchingReport(p, s);
  EXPECT_EQ(Names(s.PitcherGrid), (std::vector<std::string>{"Ace,Al", "Mid,Al", "Mop,Al"}));
}

TEST_F(TeamGrids, EmptySetsGiveTheHeadingRowAndZeroTotals) {
  s.ZlistIndex = 2;  // playoffs: nobody played
  // Both players have figures for the replay set only, so the playoff set finds nothing to list
  // for either of them.
  s.players = {Pitcher("Ace", 2, 10, 455, 40, 9, 0), Batter("Bat", 5, 2, 10, 3)};
  s.BattingIndex = kBatStandard;
  DisplayReport(p, s);
  EXPECT_EQ(s.BatterGrid.Rows(), 1);
  EXPECT_EQ(s.PitcherGrid.Rows(), 1);
  EXPECT_EQ(s.BatterFooterGrid.Cell(0, 1), "");  // games of the playoff set
  EXPECT_EQ(s.BatterFooterGrid.Cell(0, 3), "0");
  // Rates over zero at bats or zero outs must come out as plain zeros, as must the 0.00 of the
  // pitching totals below.
  EXPECT_EQ(s.BatterFooterGrid.Cell(0, 18), ".000");
  EXPECT_EQ(s.PitcherFooterGrid.Cell(0, 1), "");
  EXPECT_EQ(s.PitcherFooterGrid.Cell(0, 4), "0");
  EXPECT_EQ(s.PitcherFooterGrid.Cell(0, 21), "0.00");
  // The playoff record lists the player; a pitcher who batted in the playoffs stays
  // listed there, "Include Pitcher Batting" or not.
  s.players[1].playoff.PlayoffBattingLines[0].AtBats = 7;
  s.players[1].playoff.PlayoffBattingLines[0].BaseHits = 2;
  // At bats in the second playoff line are enough to be listed; the first one stays empty for this
  // player.
  s.players[0].playoff.PlayoffBattingLines[1].AtBats = 3;
  DisplayBattingReport(p, s);
  ASSERT_EQ(s.BatterGrid.Rows(), 3);
  EXPECT_EQ(Names(s.BatterGrid), (std::vector<std::string>{"Ace,Al", "Bat,Al"}));
  // 2 hits in 7 at bats are .2857, shown below as .286 with a leading blank.
  EXPECT_EQ(s.BatterGrid.Cell(2, 3), " 7");
  // The playoff average as the rate statistics leave it.
  EXPECT_EQ(s.BatterGrid.Cell(2, 18), " .286");
}

TEST_F(TeamGrids, MoreThanAHundredPlayersAreAllListed) {
  s.ZlistIndex = 1;
  s.BattingIndex = kBatRoster;
  // Numbers from 1000 to 1104 keep the names equally long, so sorting them as text gives the
  // numeric order and row 105 must be the last player added.
  for (int i = 0; i < 105; ++i) s.players.push_back(Batter("P" + std::to_string(1000 + i), 2, 2, 1, 0));
  DisplayBattingReport(p, s);
  ASSERT_EQ(s.BatterGrid.Rows(), 106);
  EXPECT_EQ(s.BatterGrid.Cell(105, 0), "P1104,Al");
  EXPECT_EQ(GridRowPlayer(s.BatterGrid, 105), 105);
  EXPECT_EQ(s.BatterFooterGrid.Cell(0, 14), " 20");
}

TEST_F(TeamGrids, BattingSortsByClickedHeadingNamesAscending) {
  s.ZlistIndex = 1;
  s.BattingIndex = kBatStandard;
  s.players = {Batter("Beta", 2, 2, 10, 3), Batter("Alpha", 3, 2, 30, 9), Batter("Gamma", 4, 2, 20, 2)};
  DisplayBattingReport(p, s);
  // At bats count both splits: Alpha 60, Gamma 40, Beta 20, largest first.
  BatterGridClick(p, s, 0, ColumnOf(s.BatterGrid, "AB"));
  EXPECT_EQ(Names(s.BatterGrid), (std::vector<std::string>{"Alpha,Al", "Gamma,Al", "Beta,Al"}));
  BatterGridClick(p, s, 1, 0);
  EXPECT_EQ(Names(s.BatterGrid), (std::vector<std::string>{"Alpha,Al", "Beta,Al", "Gamma,Al"}));
  EXPECT_EQ(Get(p.settings->record, setting::TeamReportBattingSortColumns, kBatStandard), 0);
  // Each kind keeps its own column.
  s.BattingIndex = kBatLR;
  // The grid still holds the standard kind here; the column is stored under the kind selected at
  // the moment of the click.
  BatterGridClick(p, s, 0, 2);
  EXPECT_EQ(Get(p.settings->record, setting::TeamReportBattingSortColumns, kBatLR), 2);
  EXPECT_EQ(Get(p.settings->record, setting::TeamReportBattingSortColumns, kBatStandard), 0);
}

TEST_F(TeamGrids, PrintGridWritesFixedWidthsAndTheTotalsLine) {
  s.ZlistIndex = 1;
  // The last name has 17 characters, one more than the printed name field, so its last character
  // and the first name with its mark are cut off.
  s.players = {Batter("Longlastnamehere2", 2, 2, 10, 3, 'L')};
  s.players[0].player.Throws = 'L';
  TeamRecord& t = p.directory->TeamTable[kTeam];
  // The printed totals come from the team's own record, not from the players listed: the one
  // player has 20 at bats, the team 300 + 100.
  t.TeamBattingLines[TeamLineIndex(1, 2)].AtBats = 300;
  t.TeamBattingLines[TeamLineIndex(2, 2)].AtBats = 100;
  t.TeamBattingLines[TeamLineIndex(1, 2)].BaseHits = 100;
  t.TeamRunTotals[1].RunsScored = 55;
  s.BattingIndex = kBatRoster;
  DisplayBattingReport(p, s);
  s.ReportIndex = kTeamRoster;
  std::vector<std::string> lines = PrintGrid(p, s);
  ASSERT_EQ(lines.size(), 2u);  // no totals line for the roster
  // Name cut to 16, a blank, then the cells from column 18 on: "HIDDEN" and the
  // position column (5 wide), "B" and "T" 2 wide, age 4 ...
  EXPECT_EQ(lines[0].substr(0, 17), "Ashford          ");
  EXPECT_EQ(lines[1].substr(0, 17), "Longlastnamehere ");
  // The position is right-aligned in 5 places, then the batting and throwing hands take 2 each.
  EXPECT_EQ(lines[1].substr(17, 5 + 2 + 2), "    C L L");
  EXPECT_EQ(lines[0].find("HIDDEN"), std::string::npos);

  s.BattingIndex = kBatStandard;
  DisplayBattingReport(p, s);
  s.ReportIndex = kTeamBatting;
  lines = PrintGrid(p, s);
  ASSERT_EQ(lines.size(), 3u);
  const std::string& totals = lines.back();
  EXPECT_EQ(totals.substr(0, 17), std::string(17, ' '));
  EXPECT_EQ(totals.substr(17, 5), "   20");  // games: replay wins + losses
  EXPECT_EQ(totals.substr(27, 5), "  400");  // at bats of both splits
  EXPECT_EQ(totals.substr(32, 5), "  100");
  // 100 hits in 400 at bats. The field is counted from the end of the line, so columns added after
  // it would move this check.
  EXPECT_EQ(totals.substr(totals.size() - 25, 6), "  .250");
  // The table in memory is left as posting keeps it.
  EXPECT_EQ(p.directory->TeamTable[kTeam].TeamBattingLines[TeamLineIndex(1, 2)].AtBats, 300);

  // The playoff set writes no totals line.
  s.ZlistIndex = 2;
  // Gives the player a playoff line so that he is listed; the two lines expected are then the
  // heading and his row.
  s.players[0].playoff.PlayoffBattingLines[0].AtBats = 3;
  DisplayBattingReport(p, s);
  EXPECT_EQ(PrintGrid(p, s).size(), 2u);

  // Pitching totals start at column 19.
  s.ZlistIndex = 1;
  s.players.push_back(Pitcher("Ace", 2, 4, 30, 3, 1, 1));
  // Index 1 is the replay set, one less than its kind number. 30 outs and 3 earned runs give 27 *
  // 3 / 30 = 2.70.
  t.TeamPitchingTotals[1].OutsPitched = 30;
  t.TeamPitchingTotals[1].EarnedRuns = 3;
  DisplayPitchingReport(p, s);
  s.ReportIndex = kTeamPitching;
  lines = PrintGrid(p, s);
  EXPECT_EQ(lines.back().substr(0, 18), std::string(18, ' '));
  EXPECT_EQ(lines.back().substr(lines.back().size() - 6), "  2.70");
}

TEST_F(TeamGrids, PlayoffEligibilityNeedsASeriesWithAWin) {
  s.ZlistIndex = 2;
  PlayoffStateRecord& r = p.calendar->PlayoffTable[3];
  // The team stands in only one series, so the wins set below decide the answer for the whole
  // table.
  r.SeriesHomeTeam[4] = kTeam;
  r.SeriesOtherTeam[4] = 9;
  struct Case {
    int homeWins, otherWins;
    bool eligible;
  };
  // A win by either side counts, since it shows that the series has been played: 0 to 1 makes the
  // team eligible although it has won nothing.
  for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{2, 0, true}}) {
    r.SeriesHomeWins[4] = static_cast<std::uint8_t>(c.homeWins);
    r.SeriesOtherWins[4] = static_cast<std::uint8_t>(c.otherWins);
    EXPECT_EQ(TeamReportEligible(p, s, kTeamBatting), c.eligible) << c.homeWins << c.otherWins;
    // The roster needs no games, so it is allowed in each of the three cases.
    EXPECT_TRUE(TeamReportEligible(p, s, kTeamRoster));
  }
  s.ZlistIndex = 1;
  // Both win counts go back to 0, which would refuse the playoff set; the replay set must not look
  // at the series.
  r.SeriesHomeWins[4] = 0;
  r.SeriesOtherWins[4] = 0;
  EXPECT_TRUE(TeamReportEligible(p, s, kTeamPitching));
}

// ---- Through the league's files ----

class TeamReportsLeague : public ::testing::Test {
 protected:
  // Two pairs of teams share a city so that the order among equals can be checked. The cities are
  // changed in the files first and the directory is read after that, before the reports are loaded
  // from it.
  void SetUp() override {
    shown = test::RecordReports(p);
    test::WriteFixtureLeagueOf(p, {1, 2, 3, 4, 201});
    const char* cities[] = {"Beta", "Alpha", "Beta", "Alpha", "Delta"};
    const int teams[] = {1, 2, 3, 4, 201};
    for (int i = 0; i < 5; ++i) {
      // The whole record is read and written back, so the rest of what the fixture league stored
      // stays as it was.
      TeamRecord r = ReadTeamRecord(p, teams[i]);
      r.TeamCity = cities[i];
      WriteTeamRecord(p, teams[i], r);
    }
    t.SaveSettingsForThisLeague();
    LoadTeamDirectory(p);
    LoadTeamReports(p, s);
  }
  test::TestProgram t;
  Program& p = t.p();
  test::RecordingReportPresenter* shown = nullptr;
  TeamReportsState s;
};

// From 1 Beta, 2 Alpha, 3 Beta, 4 Alpha, the sort exchanges 2 with 1 and then 4 with 1, which
// leaves 2, 4, 3, 1. A stable sort would give 2, 4, 1, 3, so replacing the sort changes which team
// a list index means in the tests below.
TEST_F(TeamReportsLeague, ActivateListsTeamsByCityWithTheExchangeSortAndShowsTheFirst) {
  ASSERT_TRUE(ActivateTeamReports(p, s));
  // Equal cities keep the order the exchange sort leaves: 2, 4, then 3 before 1.
  EXPECT_EQ(s.TeamOrder, (std::vector<int>{2, 4, 3, 1, 201}));
  EXPECT_EQ(s.TeamListLines.front(), "Alpha");
  // Activation also selects the first line: its team becomes the current one and fills slot 1.
  EXPECT_EQ(p.working->CurrentTeam, 2);
  EXPECT_EQ(p.working->SlotTeamNumber[1], 2);
  EXPECT_GT(s.BatterGrid.Rows(), 1);
  // A stored statistics set of 0 reads as real and is saved so.
  EXPECT_EQ(p.settings->record.Get(setting::TeamReportStatSet), 1);
  // The list index is one less than the stored set number, so index 0 goes with the stored 1.
  EXPECT_EQ(s.ZlistIndex, 0);
}

TEST_F(TeamReportsLeague, ATeamClickReadsNoFileAndListsFormerPlayersWithoutValue) {
  ASSERT_TRUE(ActivateTeamReports(p, s));
  // One of team 3's players released: kept as a former player of team 3.
  auto& table = p.working->LeaguePlayerTable;
  int former = 0;
  // Records count from 1, and the first one found is kept.
  for (std::size_t r = 1; r < table.size(); ++r)
    if (table[r].PlayerTeamNumber == 3 && former == 0) former = static_cast<int>(r);
  ASSERT_GT(former, 0);
  PlayerRecord released = table[static_cast<std::size_t>(former)];
  // 103 is 3 + 100: he no longer belongs to team 3 but remains tied to it.
  released.PlayerTeamNumber = 103;
  WritePlayerRecord(p, released);
  // The change went to the file only by way of the copied record, so the state is emptied and
  // loaded anew before the list is built again.
  s = TeamReportsState{};
  LoadTeamReports(p, s);
  ASSERT_TRUE(ActivateTeamReports(p, s));
  // With the player file gone, the click below can succeed only from what loading already holds in
  // memory.
  std::filesystem::remove(p.LeagueFile(kPlayerFileName));
  TeamListClick(p, s, 2);  // team 3
  EXPECT_EQ(p.working->CurrentTeam, 3);
  ASSERT_FALSE(s.players.empty());
  // The former player comes first in the list and takes the first place of slot 1 as well. His
  // value is 0, unlike a player still under the team's number.
  EXPECT_EQ(s.players.front().record, former);
  EXPECT_EQ(s.players.front().value, 0);
  EXPECT_EQ(p.working->PlayerTable[1][1].PlayerTeamNumber, 103);
  // Listed for the replay set, not the real one.
  const std::string name = Trim(released.LastName) + "," + Trim(released.FirstName);
  const auto listed = [&] {
    // Compares only the beginning of the cell, because a mark for the batting hand may follow the
    // name.
    for (int row = 1; row < s.BatterGrid.Rows(); ++row)
      if (s.BatterGrid.Cell(row, 0).rfind(name, 0) == 0) return true;
    return false;
  };
  s.BattingIndex = kBatRoster;
  StatisticsListClick(p, s, 0);
  EXPECT_FALSE(listed());
  StatisticsListClick(p, s, 1);
  EXPECT_TRUE(listed());
  EXPECT_EQ(p.settings->record.Get(setting::TeamReportStatSet), 2);
}

TEST_F(TeamReportsLeague, TheReportRunWritesTheTickedKindsAndReturnsToTheTeamShown) {
  ASSERT_TRUE(ActivateTeamReports(p, s));
  // Known values for the two game flags, compared again at the end to show that the run leaves
  // them as they were.
  p.session.GameInProgress = "N";
  p.game->PlayoffGameFlag = "N";
  // No box ticked: an empty report, presented.
  s.IncludeChecks = {};
  RunTeamReport(p, s);
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented.back().kind, "TEAM");
  EXPECT_EQ(shown->presented.back().text, "");
  // The header is filled even though the report has no lines.
  EXPECT_EQ(p.reports->TeamHeader.teamCaption, s.page.TeamLabel[0]);
  EXPECT_TRUE(p.reports->TeamHeader.oneTeam);
  // The next activation does nothing at all.
  EXPECT_FALSE(ActivateTeamReports(p, s));
  EXPECT_EQ(s.TeamReportPrinted, 0);

  TeamListClick(p, s, 1);  // team 4
  // The first two boxes are the roster and the batting report. Include index 1 widens the run from
  // the team shown to all teams, and the report kind becomes "TEAM(S)".
  s.IncludeChecks = {1, 1, 0, 0, 0, 0, 0, 0, 0};
  s.IncludeIndex = 1;
  s.BattingIndex = kBatLR;
  RunTeamReport(p, s);
  ASSERT_EQ(shown->presented.size(), 2u);
  EXPECT_EQ(shown->presented.back().kind, "TEAM(S)");
  const std::string& text = shown->presented.back().text;
  for (const char* city : {"Alpha", "Beta", "Delta"}) EXPECT_NE(text.find(std::string(city) + "  "), std::string::npos);
  // Five teams, two kinds each: the batting grid's headings once per team and kind.
  std::size_t headings = 0;
  // Counts only headings that begin a new line. Two Alpha teams with two grids each make four, and
  // the very first has no line break before it, which leaves three.
  for (std::size_t at = text.find("\r\nAlpha"); at != std::string::npos; at = text.find("\r\nAlpha", at + 1)) ++headings;
  EXPECT_EQ(headings, 3u);  // teams 2 and 4: roster once after the first line, batting twice
  // The run goes through five teams and must come back to team 4 with the slot, the list index and
  // the batting kind as they were, or the window would show one team and work on another.
  EXPECT_EQ(p.working->CurrentTeam, 4);
  EXPECT_EQ(p.working->SlotTeamNumber[1], 4);
  EXPECT_EQ(s.TeamListIndex, 1);
  EXPECT_EQ(s.BattingIndex, kBatLR);
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.game->PlayoffGameFlag, "N");
  EXPECT_EQ(p.reports->SkipTeamReportsRefresh, "Y");
}

TEST_F(TeamReportsLeague, APlayerCardFromTheGridKeepsThePageOnReturn) {
  ASSERT_TRUE(ActivateTeamReports(p, s));
  TeamListClick(p, s, 2);  // team 3
  // 0 means that no card opens; the heading row has no player behind it.
  EXPECT_EQ(PrepareGridPlayerCard(p, s.BatterGrid, 0), 0);  // the heading row
  const int place = GridRowPlayer(s.BatterGrid, 1);
  ASSERT_GE(place, 1);
  // Empties the slot's team number so that the next call has to set it again from the current
  // team.
  p.working->SlotTeamNumber[1] = 0;
  EXPECT_EQ(PrepareGridPlayerCard(p, s.BatterGrid, 1), place);
  EXPECT_EQ(p.working->SlotTeamNumber[1], 3);
  EXPECT_EQ(p.working->RosterIndex, place);
  EXPECT_EQ(p.reports->SkipTeamReportsRefresh, "Y");
  // Coming back: the statistics set is read again, the list and the page stay.
  const auto cells = s.BatterGrid.cells;
  // The Y set by the card is used up here: the activation returns false without rebuilding the
  // list and puts the flag back to N, so only one return is skipped.
  EXPECT_FALSE(ActivateTeamReports(p, s));
  EXPECT_EQ(p.reports->SkipTeamReportsRefresh, "N");
  EXPECT_EQ(p.working->CurrentTeam, 3);
  EXPECT_EQ(s.TeamListIndex, 2);
  EXPECT_EQ(s.BatterGrid.cells, cells);
  // A place past the slot's 100 opens no card.
  TextGrid far = s.BatterGrid;
  // The last column carries the player's place as text; 101 is the first number beyond the limit.
  far.Cell(1, far.Columns() - 1) = "101";
  EXPECT_EQ(PrepareGridPlayerCard(p, far, 1), 0);
}

TEST_F(TeamReportsLeague, TheCsvGridOfAllTeamsHoldsEveryTeamsRowsUnderOneHeading) {
  ASSERT_TRUE(ActivateTeamReports(p, s));
  s.BattingIndex = kBatRoster;
  TeamListClick(p, s, 3);  // team 1
  // For a single team the result equals the grid on display, heading row included.
  const TextGrid one = TeamReportCsvGrid(p, s);
  EXPECT_EQ(one.cells, s.BatterGrid.cells);
  const int perTeam = one.Rows() - 1;
  s.IncludeIndex = 1;
  const TextGrid all = TeamReportCsvGrid(p, s);
  // One heading and five equal blocks of rows. This relies on the fixture giving each team the
  // same number of listed players.
  EXPECT_EQ(all.Rows(), 1 + 5 * perTeam);
  EXPECT_EQ(all.Columns(), s.BatterGrid.Columns());
  // Building the grid for all teams passes through the other four, so the current team, its slot
  // and the displayed grid must be back on team 1 afterwards.
  EXPECT_EQ(p.working->CurrentTeam, 1);
  EXPECT_EQ(p.working->SlotTeamNumber[1], 1);
  EXPECT_EQ(s.BatterGrid.Cell(0, 0), "Beta");
}

TEST_F(TeamReportsLeague, TheTeamPageShowsReplayFiguresAndZerosWithoutGames) {
  ASSERT_TRUE(ActivateTeamReports(p, s));
  EXPECT_EQ(s.page.TeamLabel[3], "Record 0-0");
  EXPECT_EQ(s.page.TeamLabel[4], "Avg    .000");
  EXPECT_EQ(s.page.TeamLabel[5], "Era    0.00");
  // Team 2 is the one shown after activation. The figures are changed directly in the table, and
  // the click below draws the page again from there.
  TeamRecord& team = p.directory->TeamTable[2];
  team.ReplayWins = 3;
  team.ReplayLosses = 1;
  // 27 hits in 80 + 20 at bats give .270; the 99 hits under kind 1 would spoil this if they were
  // counted.
  team.TeamBattingLines[TeamLineIndex(1, 2)].AtBats = 80;
  team.TeamBattingLines[TeamLineIndex(2, 2)].AtBats = 20;
  team.TeamBattingLines[TeamLineIndex(1, 2)].BaseHits = 27;
  team.TeamBattingLines[TeamLineIndex(1, 1)].BaseHits = 99;  // real: not shown
  team.TeamPitchingTotals[1].OutsPitched = 108;
  // 27 * 14 / 108 = 3.50.
  team.TeamPitchingTotals[1].EarnedRuns = 14;
  // Index 0 selects the real set for the grids, yet the page goes on showing replay figures.
  StatisticsListClick(p, s, 0);
  EXPECT_EQ(s.page.TeamLabel[0], Trim(team.TeamNickname));
  EXPECT_EQ(s.page.TeamLabel[3], "Record 3-1");
  EXPECT_EQ(s.page.TeamLabel[4], "Avg    .270");
  EXPECT_EQ(s.page.TeamLabel[5], "Era    3.50");
  EXPECT_FALSE(s.page.logo.has_value());
}

TEST_F(TeamReportsLeague, StoredChoicesAreRepairedAndTheHideRealRuleStoresReplay) {
  // 7 is not a valid state for a box and must be read as 0, while the valid 1 beside it must
  // survive.
  Set(p.settings->record, setting::TeamReportIncludeFlags, 3, 7);
  Set(p.settings->record, setting::TeamReportIncludeFlags, 2, 1);
  // 9 is outside the known sets and falls back to 1, the real set.
  p.settings->record.Set(setting::TeamReportStatSet, std::uint8_t{9});
  SaveSetupFile(p);
  ASSERT_TRUE(ActivateTeamReports(p, s));
  EXPECT_EQ(s.IncludeChecks[3], 0);
  EXPECT_EQ(s.IncludeChecks[2], 1);
  EXPECT_EQ(p.settings->record.Get(setting::TeamReportStatSet), 1);
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  // Index 0 would be stored as 1; under the rule the set in effect, 2, is stored instead.
  StatisticsListClick(p, s, 0);
  EXPECT_EQ(p.settings->record.Get(setting::TeamReportStatSet), 2);
  IncludeCheckChanged(p, s, 5, 1);
  ExitTeamReports(p, s);
  // Reads the settings back from the file, so the two checks that follow show that leaving the
  // window saved them and did not only change them in memory.
  LoadSetupFile(p);
  EXPECT_EQ(Get(p.settings->record, setting::TeamReportIncludeFlags, 5), 1);
  EXPECT_EQ(p.settings->record.Get(setting::TeamReportStatSet), 2);
}

}  // namespace
}  // namespace bb
