/*
 * Builds small leagues of player records in memory, draws them as a free agent list, and compares
 * the grid, labels, report lines and saved settings with worked-out values. A test fills the
 * player table through Pool, sets filters in the shared draft state and on the screen object, then
 * calls DisplayAgents, which writes into the list object the assertions read. Row 0 of the grid is
 * the header and column 1 holds the name as "Last,First". The list keeps its sort order and rows
 * from one drawing to the next, so the order of calls within a test matters.
 */
#include "roster/draft/free_agent_list.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "program/rules_state.h"
#include "program/settings_state.h"
#include "roster/draft/draft_fixture.h"
#include "roster/draft/free_agent_pool.h"
#include "store/settings/settings.h"
#include "support/recording_report_presenter.h"

namespace bb {
namespace {

using test::DraftPlayer;
using test::MakeBatter;
using test::MakePitcher;

// gtest builds a new fixture for each test, so list and screen start from their defaults there,
// but inside one test they carry their state from drawing to drawing.
class FreeAgentListTest : public ::testing::Test, public test::DraftLeague {
 protected:
  // Bounds in pairs of minimum and maximum, set wide open so that eligibility drops nobody unless
  // a test narrows it. The first pair limits batters' plate appearances, the second pitchers'
  // innings.
  void SetUp() override { p().rules->LeagueRules.DraftEligibility = {0, 9999, 0, 9999, 0, 99, 0, 9999}; }
  // Runs after each test, so a failure recorded by the prompts fails a test whose own checks all
  // passed.
  void TearDown() override { EXPECT_TRUE(prompts().Failures().empty()); }
  // The pool in memory (as LoadAgents leaves it) without the file.
  void Pool(const std::vector<PlayerRecord>& players) {
    auto& table = p().working->LeaguePlayerTable;
    // The table is indexed by record number and slot 0 stays blank, hence the extra element.
    // Record numbers must therefore run from 1 to players.size(); the count set below leaves slot
    // 0 out.
    table.assign(players.size() + 1, PlayerRecord{});
    for (const PlayerRecord& r : players) table[static_cast<std::size_t>(r.PlayerRecordNumber)] = r;
    p().working->DraftPool.LeaguePlayerCount = static_cast<int>(players.size());
  }
  // Returns a set, so comparisons ignore the sort order, and a name listed twice would not show
  // up. Tests that care about order read the cells directly.
  std::set<std::string> Names() {
    std::set<std::string> out;
    for (int row = 1; row < list.Grid.Rows(); ++row) out.insert(list.Grid.Cell(row, 1));
    return out;
  }
  // A reference to the live state that DisplayAgents reads, so assigning to its fields sets the
  // filters for the next drawing.
  DraftStateRecord& draft() { return p().rules->DraftLog.State; }
  FreeAgentList list;
  FreeAgentScreen screen;
};

// A varied pool: batters at several positions, a starter, a reliever, hands and ages.
std::vector<PlayerRecord> VariedPool() {
  std::vector<PlayerRecord> v;
  // Numbers each record by its place, so v[0] is record 1 and v[2] is record 3. Pool and the tests
  // that pick a player by number depend on this.
  auto add = [&](const std::string& last, int team, auto make) {
    PlayerRecord r = DraftPlayer(static_cast<int>(v.size()) + 1, team, last);
    make(r);
    v.push_back(r);
  };
  // The numbers after the record are position, games, at-bats, hits and walks. Adams thus has 420
  // + 40 = 460 plate appearances, which keeps him out of both the 500 at-bat filter and the 500
  // plate appearance rule.
  add("Adams", 99, [](PlayerRecord& r) { MakeBatter(r, 2, 120, 420, 110, 40); r.Bats = 'L'; });
  add("Brown", 99, [](PlayerRecord& r) { MakeBatter(r, 3, 150, 560, 170, 60); r.Throws = 'L'; });
  add("Clark", 99, [](PlayerRecord& r) { MakeBatter(r, 8, 140, 520, 140, 50); r.Bats = 'S'; });
  add("Davis", 99, [](PlayerRecord& r) { MakeBatter(r, 9, 60, 150, 40, 10); r.StatYear = 1990; });
  // For pitchers they begin with games, starts, outs and earned runs. 660 outs are 220 innings,
  // enough for the 200 inning filter, while Foster's 210 outs make only 70.
  add("Evans", 99, [](PlayerRecord& r) { MakePitcher(r, 32, 32, 660, 80, 800); r.Throws = 'L'; });
  add("Foster", 99, [](PlayerRecord& r) { MakePitcher(r, 60, 0, 210, 25, 250); });
  add("Green", 5, [](PlayerRecord& r) { MakeBatter(r, 6, 150, 600, 180, 60); });   // on a team
  add("Hill", 0, [](PlayerRecord& r) { MakeBatter(r, 6, 150, 600, 180, 60); });    // deleted
  add("Irwin", 99, [](PlayerRecord& r) { MakeBatter(r, 6, 150, 600, 180, 60); r.StatLeague = 21; });  // impossible
  // Jones covers the overlap: he is expected under pitchers, relievers and first basemen, but not
  // under batters.
  add("Jones", 99, [](PlayerRecord& r) {  // more games at first than at pitcher, but 4 games pitched
    MakeBatter(r, 3, 40, 120, 30, 10);
    MakePitcher(r, 4, 0, 12, 2, 15);
  });
  return v;
}

TEST_F(FreeAgentListTest, EachFilterNarrowsTheList) {
  Pool(VariedPool());
  struct Case {
    const char* name;
    std::function<void(DraftStateRecord&, FreeAgentScreen&)> set;
    std::set<std::string> expected;
  };
  // Seven of the ten records. Green, Hill and Irwin must stay out whatever the filter, so they
  // appear in no expected set.
  const std::set<std::string> all = {"Adams,Joe", "Brown,Joe", "Clark,Joe", "Davis,Joe", "Evans,Joe", "Foster,Joe", "Jones,Joe"};
  // Position filters are the fielding position plus 3: catcher 2 gives 5, first base 3 gives 6,
  // centre field 8 gives 11; 13 takes the outfield as a whole. Name searches ignore case and match
  // from the start of "Last,First", so a text longer than the name finds nobody.
  const std::vector<Case> cases = {
      {"all", [](auto&, auto&) {}, all},
      {"batters", [](auto& d, auto&) { d.DraftPlayerFilter = 1; }, {"Adams,Joe", "Brown,Joe", "Clark,Joe", "Davis,Joe"}},
      {"pitchers", [](auto& d, auto&) { d.DraftPlayerFilter = 2; }, {"Evans,Joe", "Foster,Joe", "Jones,Joe"}},
      {"starters", [](auto& d, auto&) { d.DraftPlayerFilter = 3; }, {"Evans,Joe"}},
      {"relievers", [](auto& d, auto&) { d.DraftPlayerFilter = 4; }, {"Foster,Joe", "Jones,Joe"}},
      {"catchers", [](auto& d, auto&) { d.DraftPlayerFilter = 5; }, {"Adams,Joe"}},
      {"first basemen", [](auto& d, auto&) { d.DraftPlayerFilter = 6; }, {"Brown,Joe", "Jones,Joe"}},
      {"centre fielders", [](auto& d, auto&) { d.DraftPlayerFilter = 11; }, {"Clark,Joe"}},
      {"outfielders", [](auto& d, auto&) { d.DraftPlayerFilter = 13; }, {"Clark,Joe", "Davis,Joe"}},
      {"bats left", [](auto& d, auto&) { d.DraftBatsFilter = 1; }, {"Adams,Joe"}},
      {"bats both", [](auto& d, auto&) { d.DraftBatsFilter = 3; }, {"Clark,Joe"}},
      {"throws left", [](auto& d, auto&) { d.DraftThrowsFilter = 1; }, {"Brown,Joe", "Evans,Joe"}},
      {"ab 500", [](auto& d, auto&) { d.DraftAtBatMinimum = 5; }, {"Brown,Joe", "Clark,Joe"}},
      {"ip 200", [](auto& d, auto&) { d.DraftInningsMinimum = 8; }, {"Evans,Joe"}},
      {"name", [](auto&, auto& s) { s.SearchText = "cla"; }, {"Clark,Joe"}},
      {"name and first", [](auto&, auto& s) { s.SearchText = "DAVIS,J"; }, {"Davis,Joe"}},
      {"name too long", [](auto&, auto& s) { s.SearchText = "Davis,Joey"; }, {}},
      {"first year", [](auto&, auto& s) { s.FirstYearText = "1986"; }, {"Davis,Joe"}},
      {"last year", [](auto&, auto& s) { s.LastYearText = "1985"; }, {"Adams,Joe", "Brown,Joe", "Clark,Joe", "Evans,Joe", "Foster,Joe", "Jones,Joe"}},
      {"year out of range is ignored", [](auto&, auto& s) { s.FirstYearText = "1800"; }, all},
  };
  for (const Case& c : cases) {
    // Filters and screen go back to defaults before each case, so that one case cannot narrow the
    // next. The list is kept, which also checks that a normal drawing replaces the earlier rows.
    draft() = DraftStateRecord{};
    screen = FreeAgentScreen{};
    c.set(draft(), screen);
    // Asserted rather than expected: after a skipped drawing the grid would still hold the
    // previous case's names, and the comparison below would mean nothing.
    ASSERT_TRUE(DisplayAgents(p(), list, screen)) << c.name;
    EXPECT_EQ(Names(), c.expected) << c.name;
  }
}

TEST_F(FreeAgentListTest, OriginalTeamAndEligibilityFilters) {
  std::vector<PlayerRecord> pool = VariedPool();
  pool[0].OriginalTeam = "NYA";
  pool[0].OriginalTeamMarker = 99;
  pool[1].OriginalTeam = "NYN";
  pool[1].OriginalTeamMarker = 99;
  Pool(pool);
  // The leading space and the lower case must not matter, and two letters match as the start of
  // both NYA and NYN.
  screen.AbbrevText = " ny";
  DisplayAgents(p(), list, screen);
  EXPECT_EQ(Names(), (std::set<std::string>{"Adams,Joe", "Brown,Joe"}));
  EXPECT_EQ(list.Grid.Cell(1, 2), "NYA");
  screen.AbbrevText = "nya";
  DisplayAgents(p(), list, screen);
  EXPECT_EQ(Names(), (std::set<std::string>{"Adams,Joe"}));
  // Cleared so that the next result comes from the eligibility limits alone.
  screen.AbbrevText.clear();
  // Batters need 500..9999 plate appearances, pitchers 100..9999 innings.
  p().rules->LeagueRules.DraftEligibility = {500, 9999, 100, 9999, 0, 150, 0, 9999};
  DisplayAgents(p(), list, screen);
  // Brown has 560 + 60 = 620 plate appearances and Clark 520 + 50 = 570, while Adams with 460 and
  // Davis with 160 fall short. Evans passes with 220 innings; Foster's 70 and Jones's 4 do not.
  EXPECT_EQ(Names(), (std::set<std::string>{"Brown,Joe", "Clark,Joe", "Evans,Joe"}));
}

TEST_F(FreeAgentListTest, EachViewFillsItsColumns) {
  PlayerRecord b = DraftPlayer(1, 99, "Ortiz", "David");
  MakeBatter(b, 3, 150, 500, 150, 80);
  // A reference into the record, so the assignments below must come before Pool copies the player
  // into the table.
  StatLine& s = BlockLine(b.SplitBattingLines, 2, kRealKind);
  s.Doubles = 30;
  s.Triples = 2;
  s.HomeRuns = 40;
  s.HitByPitch = 5;
  s.SacrificeFlies = 5;
  s.RunsBattedIn = 120;
  s.Strikeouts = 100;
  b.BattingExtrasByKind[0].BatterRuns = 95;
  b.BattingExtrasByKind[0].StolenBases = 3;
  // The array is indexed by position minus 1, so first base, position 3, is element 2.
  b.FieldingRange[2] = 4;   // first base
  b.FieldingRange[5] = 7;   // shortstop: no games, shown 0
  PlayerRecord pi = DraftPlayer(2, 99, "Pettitte", "Andy");
  MakePitcher(pi, 33, 33, 370, 80, 800);
  PitchingTotalsLine& t = pi.PitchingTotals[0];
  t.Wins = 17;
  t.Losses = 9;
  StatLine& a = BlockLine(pi.SplitPitchingLines, 2, kRealKind);
  a.BaseHits = 200;
  a.HomeRuns = 20;
  a.BasesOnBalls = 60;
  a.Strikeouts = 150;
  PlayerRecord two = DraftPlayer(3, 99, "Two", "Outs");
  MakePitcher(two, 1, 0, 2, 1, 3);
  PlayerRecord none = DraftPlayer(4, 99, "No", "Outs");
  // With no outs the rates would divide by zero, so a third of an inning is counted instead: 3
  // hits * 9 / (1/3) = 81.0.
  MakePitcher(none, 1, 0, 0, 2, 0);
  BlockLine(none.SplitPitchingLines, 2, kRealKind).BaseHits = 3;
  Pool({b, pi, two, none});
  // Finds the row by name, so the checks do not depend on the sort order. The result is a copy,
  // which the batting check can shorten without touching the grid.
  auto row = [&](const std::string& name) {
    for (int r = 1; r < list.Grid.Rows(); ++r) {
      if (list.Grid.Cell(r, 1) == name) return list.Grid.cells[static_cast<std::size_t>(r)];
    }
    return std::vector<std::string>{};
  };
  draft().DraftDisplayView = 0;
  DisplayAgents(p(), list, screen);
  ASSERT_EQ(list.Grid.Columns(), 29 + 2);
  // On base is (150 + 80 + 5) / (500 + 80 + 5 + 5) = .398. Total bases are 150 + 30 + 2 * 2 + 3 *
  // 40 = 304, so slugging is 304 / 500 = .608, and the two add up to 1.006. The last eight cells
  // are the ranges of positions 2 to 9.
  const std::vector<std::string> expectedBatting = {"1", "Ortiz,David", "", "1B", "28", "150", "500", "150", "30", "2",
                                                    "40", "95", "120", "80", "100", "3", "0", ".300", ".398", ".608",
                                                    "1.006", "0", "4", "0", "0", "0", "0", "0", "0"};
  std::vector<std::string> batting = row("Ortiz,David");
  // Drops the two value columns at the end, which are checked separately below.
  batting.resize(29);
  EXPECT_EQ(batting, expectedBatting);
  EXPECT_EQ(list.Grid.Cell(0, 5), "     G");
  EXPECT_EQ(list.Grid.Cell(0, 1), "All Players");
  draft().DraftDisplayView = 1;
  DisplayAgents(p(), list, screen);
  ASSERT_EQ(list.Grid.Columns(), 22 + 2);
  std::vector<std::string> pitching = row("Pettitte,Andy");
  // ERA 80 * 9 / 123.33, IP 123.1, rates per nine of 123.33 innings.
  const std::vector<std::string> expectedPitching = {"5.84", "17", "9", "0", "33", "33", "123.1", "200", "20", "60",
                                                     "150", "14.6", "1.5", "4.4", "10.9", "2.108"};
  // Skips the five leading cells (number, name, team, position, age) and compares the next
  // sixteen. 370 outs are 123 innings and one out, written 123.1, but the rates divide by 123.33:
  // 200 * 9 / 123.33 = 14.6.
  EXPECT_EQ(std::vector<std::string>(pitching.begin() + 5, pitching.begin() + 21), expectedPitching);
  EXPECT_EQ(pitching[3], "  P");
  EXPECT_EQ(row("Two,Outs")[11], "0.2");
  EXPECT_EQ(row("Two,Outs")[16], "0.0");   // no hits over two thirds of an inning
  EXPECT_EQ(row("No,Outs")[16], "81.0");   // 3 hits over the third of an inning a pitcher without outs counts
  draft().DraftDisplayView = 2;
  DisplayAgents(p(), list, screen);
  ASSERT_EQ(list.Grid.Columns(), 17 + 2);
  const std::vector<std::string> general = row("Pettitte,Andy");
  EXPECT_EQ(general[5], "33");
  EXPECT_EQ(general[7], "123.1");
  EXPECT_EQ(list.Grid.Cell(0, 16), "        Rating");
  // The value columns come last: the raw value hidden, the shown one only with "Value".
  const int last = list.Grid.Columns() - 1;
  EXPECT_TRUE(list.Grid.ColumnHidden(last - 1));
  EXPECT_TRUE(list.Grid.ColumnHidden(last));
  const auto& values = p().working->LeaguePlayerValue;
  // Values are indexed by record number, so Pettitte's is element 2; the size is asserted first
  // because that element is read next.
  ASSERT_GT(values.size(), 2u);
  EXPECT_EQ(general[static_cast<std::size_t>(last - 1)], std::to_string(values[2]));
}

TEST_F(FreeAgentListTest, ColumnWidthsFollowTheChecksScaled) {
  Pool(VariedPool());
  screen.AgeCheck = false;
  screen.OriginalTeamCheck = false;
  screen.SalaryCheck = true;
  // The column numbers checked below belong to the pitching view.
  draft().DraftDisplayView = 1;
  DisplayAgents(p(), list, screen);
  const auto& w = list.Grid.columnWidths;
  EXPECT_EQ(w[0], 0);
  EXPECT_EQ(w[1], 1815);  // 1500 * 1.21
  EXPECT_EQ(w[2], 0);
  EXPECT_EQ(w[3], 387);   // 320 * 1.21 = 387.2
  EXPECT_EQ(w[4], 0);
  EXPECT_TRUE(list.Grid.ColumnHidden(4));
  // 550 * 1.21 = 665.5 gives 666 and 320 * 1.21 = 387.2 gives 387, so scaled widths are rounded to
  // the nearest unit, not cut off.
  EXPECT_EQ(w[5], 666);   // "  ERA" 550
  EXPECT_EQ(w[11], 726);  // "     IP" 600
  EXPECT_EQ(w[6], 575);   // 475 * 1.21 = 574.75
  EXPECT_EQ(w[static_cast<std::size_t>(list.Grid.Columns() - 1)], 1210);
  EXPECT_FALSE(list.Grid.ColumnHidden(list.Grid.Columns() - 1));
}

// `count` free agents, those from `lowFrom` on with less than 100 of either activity.
std::vector<PlayerRecord> ManyAgents(int count, int lowFrom) {
  std::vector<PlayerRecord> v;
  v.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    PlayerRecord r = DraftPlayer(n, 99, "P" + std::to_string(n));
    // Low players have 60 at-bats and 5 walks, under a floor of 100 by either count; the others
    // have 300 and 5, which pass a floor of 300 but not one of 400.
    MakeBatter(r, 6, 50, n >= lowFrom ? 60 : 300, 20, 5);
    v.push_back(r);
  }
  return v;
}

TEST_F(FreeAgentListTest, TheActivityFloorRisesOnlyWhenTheListReachesItsLimit) {
  struct Case {
    int agents, lowFrom;
    int rows, floor;
    bool label;
    const char* text;
  };
  // With 5000 agents a floor of 100 drops numbers 4000 to 5000 and leaves 3999. With 5200 it
  // leaves 5099, still too many, and so do 200 and 300; 400 then removes everybody, hence 0 rows.
  // At 4998 and 4999 the floor stays 0, so even low players are listed.
  const Case cases[] = {
      {4998, 1, 4998, 0, true, " 4998 Free Agents Found. "},
      {4999, 1, 4999, 0, false, ""},
      {5000, 4000, 3999, 100, true, " Narrow your search, not all free agents displayed. Maximum display is 5000 players. "},
      {5200, 5100, 0, 400, true, " Narrow your search, not all free agents displayed. Maximum display is 5000 players. "},
  };
  for (const Case& c : cases) {
    Pool(ManyAgents(c.agents, c.lowFrom));
    // A new list, so that the floor and label of the previous case cannot carry over.
    list = FreeAgentList{};
    DisplayAgents(p(), list, screen);
    EXPECT_EQ(list.Grid.Rows() - 1, c.rows) << c.agents;
    EXPECT_EQ(list.DisplayActivityFloor, c.floor) << c.agents;
    EXPECT_EQ(list.LabelVisible, c.label) << c.agents;
    if (c.label) { EXPECT_EQ(list.NotAllPlayersDisplayedLabel, c.text) << c.agents; }
  }
}

TEST_F(FreeAgentListTest, ComboSearchRedrawsOnlyOnRefreshAndKeepsEarlierRows) {
  Pool(VariedPool());
  draft().DraftPlayerFilter = 5;  // catchers
  DisplayAgents(p(), list, screen);
  EXPECT_EQ(Names(), (std::set<std::string>{"Adams,Joe"}));
  screen.ComboSearchCheck = true;
  draft().DraftPlayerFilter = 3;  // starters
  // With the combo check on, a plain drawing returns false and leaves the grid alone, so filters
  // can be changed without losing what was found.
  EXPECT_FALSE(DisplayAgents(p(), list, screen));
  EXPECT_EQ(Names(), (std::set<std::string>{"Adams,Joe"}));
  EXPECT_TRUE(RefreshAgents(p(), list, screen));
  // Evans comes from the starter filter; Adams no longer matches it and is there because the
  // earlier rows are kept.
  EXPECT_EQ(Names(), (std::set<std::string>{"Adams,Joe", "Evans,Joe"}));
  EXPECT_EQ(list.RefreshRequested, 0);
  // A hold skips one drawing; a hidden screen draws nothing.
  screen.ComboSearchCheck = false;
  list.DraftDisplayHold = "Y";
  EXPECT_FALSE(DisplayAgents(p(), list, screen));
  // The hold is used up by the call it skips. It has to be gone before the next check, so that the
  // false there is due to the hidden screen.
  EXPECT_EQ(list.DraftDisplayHold, "N");
  screen.Visible = false;
  EXPECT_FALSE(DisplayAgents(p(), list, screen));
}

TEST_F(FreeAgentListTest, SortingTogglesAndSortsSalaryByItsHiddenValue) {
  Pool(VariedPool());
  screen.SalaryCheck = true;
  DisplayAgents(p(), list, screen);
  // The first drawing sorts by name; order 1 is ascending and 2 descending.
  EXPECT_EQ(list.GridSortColumn, 1);
  EXPECT_EQ(list.GridSortOrder, 1);
  EXPECT_EQ(list.Grid.Cell(1, 1), "Adams,Joe");
  const int salary = list.Grid.Columns() - 1;
  const int raw = salary - 1;
  // Values whose texts sort otherwise than their numbers.
  const char* rawValues[] = {"90", "1000", "5"};
  for (int r = 1; r < list.Grid.Rows(); ++r) {
    list.Grid.Cell(r, raw) = rawValues[(r - 1) % 3];
    list.Grid.Cell(r, salary) = "$" + std::string(rawValues[(r - 1) % 3]);
  }
  // A click on the shown salary sorts by the hidden raw column beside it. As text, descending
  // order would put 90 first; as numbers it is 1000, 90, 5.
  SortAgentsByHeader(list, salary);
  EXPECT_EQ(list.GridSortColumn, raw);
  EXPECT_EQ(list.GridSortOrder, 2);  // a new column sorts descending first
  EXPECT_EQ(list.Grid.Cell(1, raw), "1000");
  EXPECT_EQ(list.Grid.Cell(list.Grid.Rows() - 1, raw), "5");
  SortAgentsByHeader(list, salary);
  EXPECT_EQ(list.GridSortOrder, 1);
  EXPECT_EQ(list.Grid.Cell(1, raw), "5");
  SortAgentsByHeader(list, 1);
  EXPECT_EQ(list.GridSortOrder, 2);
  EXPECT_EQ(list.Grid.Cell(1, 1), "Jones,Joe");
  // A later drawing keeps the column and its order.
  DisplayAgents(p(), list, screen);
  // A drawing that fell back to the default order would put Adams first.
  EXPECT_EQ(list.Grid.Cell(1, 1), "Jones,Joe");
}

TEST_F(FreeAgentListTest, ThePlayerFrameShowsHandsAgeAndMainPosition) {
  std::vector<PlayerRecord> pool = VariedPool();
  pool[2].FieldingRange[7] = 8;
  Pool(pool);
  // Pool bypasses LoadAgents, so the primary positions are set by hand, again by record number
  // with slot 0 unused.
  p().working->DraftPool.DraftPrimaryPosition.assign(pool.size() + 1, 0);
  p().working->DraftPool.DraftPrimaryPosition[3] = 8;
  const FreeAgentFrame f = DisplayPlayer(p(), 3);
  EXPECT_EQ(f.Caption, "Joe Clark CF");
  EXPECT_EQ(f.BatsLabel, "Bats: S");
  EXPECT_EQ(f.ThrowsLabel, "Throws: R");
  EXPECT_EQ(f.AgeLabel, "Age: 28");
  EXPECT_EQ(f.PositionLabel, "Center Fielder(8)");
  // Evans has 0 in the primary position table, yet the label still says Pitcher.
  EXPECT_EQ(DisplayPlayer(p(), 5).PositionLabel, "Pitcher");
  PlayerRecord idle = DraftPlayer(1, 99, "Idle");
  Pool({idle});
  EXPECT_EQ(DisplayPlayer(p(), 1).PositionLabel, "Designated Hitter");
}

TEST_F(FreeAgentListTest, TheReportCutsEachColumnToTheWidthOfItsHeader) {
  TextGrid g;
  g.Reset(2, 8);
  // A width of 0 keeps a column out of the report, so columns 0 and 3 must not appear in the
  // lines.
  g.columnWidths = {0, 100, 100, 0, 100, 100, 100, 100};
  const std::vector<std::string> header = {"", "All Players", "  ERA", "hidden", " Whip", "      L", "         Salary", "  Zed"};
  const std::vector<std::string> row = {"9", "Longlastname-Abcdefgh,Bob", "12345.67", "x", "1.2", "12", "1,234,567,890,123,456", "7"};
  g.cells = {header, row};
  const std::vector<std::string> lines = FreeAgentReportLines(g);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "All Players        " "   ERA" "   Whip" "  L" "         Salary" "  Zed");
  // The name is cut on the right to 19 characters. The other columns are aligned right and lose
  // their leading characters, so 12345.67 in six places becomes 345.67.
  EXPECT_EQ(lines[1], "Longlastname-Abcdef" "345.67" "    1.2" " 12" "567,890,123,456" "    7");
}

TEST_F(FreeAgentListTest, ViewPrintPresentsTheGridAsALeagueReportAndSavesTheChecks) {
  t.SaveSettingsForThisLeague();
  LoadSetupFile(p());
  // Installed before the report is made, so that its kind, text and file can be read back here.
  auto* recorder = test::RecordReports(p());
  Pool(VariedPool());
  DisplayAgents(p(), list, screen);
  // Ticked after the drawing, so it is ViewPrintFreeAgents that has to carry the check into the
  // setting read at the end.
  screen.SalaryCheck = true;
  ViewPrintFreeAgents(p(), list, screen);
  ASSERT_EQ(recorder->presented.size(), 1u);
  EXPECT_EQ(recorder->presented[0].kind, "LEAGUE");
  EXPECT_NE(recorder->presented[0].text.find("Adams,Joe"), std::string::npos);
  EXPECT_EQ(recorder->presented[0].file.filename(), "VPC.txt");
  EXPECT_EQ(p().settings->record.Get(setting::DraftValueColumn), 1);
}

}  // namespace
}  // namespace bb
