/*
 * Players' batting lines and the lines pitchers allowed are projected into another ballpark and
 * season, and the results are checked as factors, counts, ratios, grid rows and printed text. The
 * fixture fills small park and season tables with round numbers, so the expected values can be
 * worked out by hand. Most tests add players and set choices, then fill a grid that filters,
 * computes and formats in one pass; sorting and printing work on such a grid afterwards. Player,
 * park and season data must be in place before the grid is filled.
 */
#include "reports/league/what_if.h"

#include <gtest/gtest.h>

#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "store/catalog/ballparks.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "league_player_fixture.h"
#include "support/recording_report_presenter.h"
#include "support/stat_lines.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

constexpr int kOwnPark = 3, kTargetPark = 5;

// Each test starts with the same two parks and two seasons and adds its own players. The helpers
// turn results into plain lists and arrays, so a single comparison covers them and a failure shows
// all their values.
class WhatIfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The empty first entry makes the index equal the position number, so 6 is SS. The texts of
    // the fielding minimums are made from this table.
    p.settings->tables.PositionAbbreviations = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
    // A factor is stored as its excess over 100, so a blank record stands for 100 in each kind.
    // That is why the calls below pass 100 for a factor of 200 and 50 for 150.
    p.catalog->BallparkTable.assign(11, BallparkRecord{});
    // The own park: home runs 200 for left-handed batters; everything else 100.
    SetFactor(kOwnPark, kParkHomeRuns, 1, 100);
    // The target park: for left-handed batters hits 150, doubles 200; for right-handed
    // batters hits 125, home runs 300.
    SetFactor(kTargetPark, kParkHits, 1, 50);
    SetFactor(kTargetPark, kParkDoubles, 1, 100);
    SetFactor(kTargetPark, kParkHits, 2, 25);
    SetFactor(kTargetPark, kParkHomeRuns, 2, 200);
    EraRecord& own = p.era->EraTable(1, 1985);
    // One hundred games make the per-game minimums easy to follow: 360 plate appearances are 3.6 a
    // game and 250 innings are 2.5.
    own.EraSeasonGames = 100;
    own.EraHits = 200, own.EraDoubles = 40, own.EraTriples = 10, own.EraHomeRuns = 20;
    own.EraWalks = 80, own.EraStrikeouts = 150;
    EraRecord& target = p.era->EraTable(2, 1990);
    target.EraHits = 250, target.EraDoubles = 60, target.EraTriples = 5, target.EraHomeRuns = 30;
    target.EraWalks = 100, target.EraStrikeouts = 0;  // a missing rate leaves strikeouts alone
    p.directory->TeamTable[1].TeamAbbreviation = "BOS";
  }
  // Hand 1 is the left-handed batter and 2 the right-handed one. The factor is set at the place
  // the year 1985 gives and kept in one byte, so the stored value must lie between 0 and 255.
  void SetFactor(int park, ParkFactorKind kind, int hand, int stored) {
    p.catalog->BallparkTable[park].ParkYearFactors[kind][ParkFactorIndex(hand, 1985)] = static_cast<std::uint8_t>(stored);
  }
  // A batter of team 1 at the own park with a line against each hand.
  static PlayerRecord Batter(const std::string& name, char bats, const StatLine& left, const StatLine& right) {
    // The batter belongs to team 1, throws right and is listed with the batters. Block 1 holds the
    // line against left-handers and block 2 the one against right-handers; tests that need
    // something else change the record afterwards.
    PlayerRecord r = LeaguePlayer(name, 1);
    r.Bats = bats;
    r.Throws = 'R';
    r.StatParkNumber = kOwnPark;
    r.ListWithBatters = 1;
    BlockLine(r.SplitBattingLines, 1, kRealKind) = left;
    BlockLine(r.SplitBattingLines, 2, kRealKind) = right;
    return r;
  }
  // The whole path from team entry to grid is run, and the names are read from column 1. Row 0
  // holds the headings and is skipped, so the result is empty when no player passes the filters.
  std::vector<std::string> GridNames(const WhatIfChoices& c, int teamEntry = 0) {
    TextGrid g;
    FillWhatIfGrid(p, c, WhatIfTeamsOf(teamEntry), g);
    std::vector<std::string> names;
    for (int row = 1; row < g.Rows(); ++row) names.push_back(g.Cell(row, 1));
    return names;
  }

  // Factors are products of binary fractions here, so they compare exactly.
  static std::array<double, 6> Factors(const WhatIfFactors& f) {
    return {f.hits, f.doubles, f.triples, f.homeRuns, f.walks, f.strikeouts};
  }
  // The ratios are left out, so an expected line needs just its seven counts.
  static std::array<int, 7> Counts(const WhatIfLine& l) {
    return {l.atBats, l.hits, l.doubles, l.triples, l.homeRuns, l.walks, l.strikeouts};
  }

  TestProgram t;
  Program& p = t.p();
};

TEST_F(WhatIfTest, ProjectsEachKindOfPlayerIntoTheTargetParkAndSeason) {
  const StatLine left = Line(200, 60, 10, 4, 8, 20, 40, 2, 0, 0, 2);
  const StatLine right = Line(200, 40, 10, 2, 6, 20, 30, 0, 0, 0, 0);
  WhatIfChoices park;
  park.targetPark = kTargetPark;
  // The season choice is copied from the park choice, so its factors are the products of a park
  // ratio and a season ratio: hits 1.5 * 1.25.
  WhatIfChoices season = park;
  season.useYearLeague = true;
  // The entry counts from 0 while the season table's leagues count from 1, so entry 1 reads the
  // target rates stored for league 2.
  season.leagueEntry = 1;
  season.year = 1990;
  // The league and year stay set here, but their switch is off. They must then have no effect, and
  // with the player's own park each factor is 1.
  WhatIfChoices ownPark = season;
  ownPark.targetPark = kOwnPark;
  ownPark.useYearLeague = false;
  WhatIfChoices parkZero;  // no park: every stored factor reads 0
  parkZero.targetPark = 0;

  PlayerRecord pitcher = Batter("Hurler", 'R', {}, {});
  // Allowed: 100 plate appearances to left-handed batters, 300 to right-handed ones.
  BlockLine(pitcher.SplitPitchingLines, 1, kRealKind) = Line(90, 30, 4, 0, 4, 10, 20);
  // The weights follow plate appearances, 90 + 10 = 100 against 280 + 16 + 4 = 300, and not
  // at-bats, which would give uneven fractions.
  BlockLine(pitcher.SplitPitchingLines, 2, kRealKind) = Line(280, 40, 8, 0, 8, 16, 60, 4);

  struct Case {
    const char* what;
    PlayerRecord player;
    WhatIfChoices choices;
    WhatIfFactors factors;
    // Counts are cut and not rounded. The pitcher's home runs come to 12 * 2.375 = 28.5 and give
    // 28, and the left batter's hits in the other season come to 100 * 1.875 = 187.5 and give 187.
    WhatIfLine projected;  // counts only
  };
  const Case cases[] = {
      // Left-handed: hand-1 ratios 150/100, 200/100, 100/100, 100/200.
      {"left batter", Batter("Lefty", 'L', left, right), park, {1.5, 2.0, 1.0, 0.5, 1, 1},
       {400, 150, 40, 6, 7, 40, 70}},
      // Right-handed: hand-2 ratios 125/100, 1, 1, 300/100.
      {"right batter", Batter("Righty", 'R', left, right), park, {1.25, 1.0, 1.0, 3.0, 1, 1},
       {400, 125, 20, 6, 42, 40, 70}},
      // Switch: as many plate appearances against either hand, weights one half each.
      {"switch batter", Batter("Switch", 'S', right, right), park, {1.375, 1.5, 1.0, 1.75, 1, 1},
       {400, 110, 30, 4, 21, 40, 60}},
      // Pitcher: weights 100 / 400 and 300 / 400 from the lines allowed.
      {"pitcher", pitcher, [&] { WhatIfChoices c = park; c.pitching = true; return c; }(),
       {0.25 * 1.5 + 0.75 * 1.25, 0.25 * 2.0 + 0.75 * 1.0, 1.0, 0.25 * 0.5 + 0.75 * 3.0, 1, 1},
       {370, 91, 15, 0, 28, 26, 80}},
      // Season: rates 250/200, 60/40, 5/10, 30/20, walks 100/80; strikeouts' zero rate gives 1.
      {"left batter, other season", Batter("Lefty", 'L', left, right), season,
       {1.5 * 1.25, 2.0 * 1.5, 0.5, 0.5 * 1.5, 1.25, 1},
       {400, 187, 60, 3, 10, 50, 70}},
      {"own park", Batter("Lefty", 'L', left, right), ownPark, {1, 1, 1, 1, 1, 1}, {400, 100, 20, 6, 14, 40, 70}},
      // Park 0 against the own park's hand-1 home runs of 200.
      {"park zero", Batter("Lefty", 'L', left, right), parkZero, {1, 1, 1, 0.5, 1, 1}, {400, 100, 20, 6, 7, 40, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WhatIfFactors f = WhatIfProjectionFactors(p, c.player, c.choices);
    EXPECT_EQ(Factors(f), Factors(c.factors));
    // For a pitcher the factors are applied to the lines he allowed, so the block must be chosen
    // by the same switch the factors were computed with.
    const StatBlock& block = c.choices.pitching ? c.player.SplitPitchingLines : c.player.SplitBattingLines;
    EXPECT_EQ(Counts(WhatIfProjectedLine(BlockLine(block, 1, kRealKind), BlockLine(block, 2, kRealKind), f)),
              Counts(c.projected));
  }
}

TEST_F(WhatIfTest, RatiosCutEachLineBeforeDividing) {
  // Left: Int(1.5 * 5 + 1 + 1.5 * 3) = 13 on base of 1 + 10 + Int(7.5) + 1 = 19; right: Int(1.5 * 3 + 0 + 1.5 * 1) = 6
  // of 10 + Int(4.5) = 14. Bases: Int(1.5 * 3 + 2 * 1 + 0 + 0) = 6 and Int(1.5 * 1) = 1.
  const StatLine left = Line(10, 3, 1, 0, 0, 5, 0, 1, 0, 0, 1);
  const StatLine right = Line(10, 1, 0, 0, 0, 3, 0);
  const WhatIfFactors f{1.5, 2.0, 1.0, 1.0, 1.5, 1.0};
  const WhatIfLine l = WhatIfProjectedLine(left, right, f);
  // The counts are cut after both lines are added: 1.5 * 4 = 6. Cutting each line as the ratios do
  // would give 4 + 1 = 5.
  EXPECT_EQ(l.hits, 6);
  EXPECT_DOUBLE_EQ(l.average, 6.0 / 20);
  EXPECT_DOUBLE_EQ(l.onBase, 19.0 / 33);
  // The total bases 6 + 1 = 7 are divided by the unchanged 20 at-bats.
  EXPECT_DOUBLE_EQ(l.slugging, 7.0 / 20);
  const WhatIfLine real = WhatIfRealLine(left, right);
  // The eighth figure of the line counts on both sides of the fraction and the last one just below
  // it: 4 + 8 + 1 = 13 over 30.
  EXPECT_DOUBLE_EQ(real.onBase, (4.0 + 8 + 1) / (20 + 8 + 1 + 1));
  EXPECT_DOUBLE_EQ(real.slugging, (4.0 + 1) / 20);
  // Two empty lines have no at-bats, and the average must then be 0 instead of a division by zero.
  EXPECT_EQ(WhatIfRealLine({}, {}).average, 0.0);
}

TEST_F(WhatIfTest, FiltersAndMinimums) {
  // Each player starts as the same right-handed batter with 400 at-bats and 460 plate appearances
  // and is changed in one respect before being added. A filter can then be seen to act on that
  // respect alone.
  auto add = [&](const std::string& name, auto change) {
    PlayerRecord r = Batter(name, 'R', Line(300, 80, 10, 1, 5, 40, 50, 0, 0, 5, 5), Line(100, 20, 2, 0, 1, 10, 20));
    change(r);
    AddLeaguePlayer(p, r);
  };
  auto none = [](PlayerRecord&) {};
  add("Plain", none);                                                 // PA 460
  // Team 99 marks a free agent. He appears for the free agents' entry and stays out of the lists
  // for all teams.
  add("Agent", [](PlayerRecord& r) { r.PlayerTeamNumber = 99; });
  add("Further", [](PlayerRecord& r) { r.PlayerTeamNumber = 201; });
  add("Lefty", [](PlayerRecord& r) { r.Bats = 'L', r.Throws = 'L'; });
  add("Thrower", [](PlayerRecord& r) {
    r.ListWithBatters = 0, r.ListWithPitchers = 1;
    BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = 10;  // PA 80
    BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = 10;
    // Innings are kept as outs, so 750 outs are exactly the 250 innings of the highest pitching
    // minimum used below.
    r.PitchingTotals[0].OutsPitched = 750;  // 250 innings
    r.FieldingByPosition[FieldingIndex(kRealKind, 1)].GamesAtPosition = 150;
  });
  add("Short", [](PlayerRecord& r) {
    // The 360 plate appearances fall between two minimums: he is missing from the default list,
    // which takes 460, but meets 3.1 a game.
    BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = 200;  // PA 360: 3.6 a game
    r.FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition = 100;
  });
  // With 99 games he counts as a shortstop but just misses the minimum of 100.
  add("Fielder", [](PlayerRecord& r) { r.FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition = 99; });
  // The year lies far outside the seasons, and he is expected in none of the lists, even with
  // every view and no minimum.
  add("Oldtimer", [](PlayerRecord& r) { r.StatYear = 1799; });
  using Names = std::vector<std::string>;
  struct Case {
    const char* what;
    void (*set)(WhatIfChoices&);
    int teamEntry;
    Names listed;
  };
  // The fielding minimums come in groups of four for each position, counted from 1. The third of a
  // group is 100 games and the fourth 150, so shortstop's 100 is 5 * 4 + 3 = 23 and the pitcher's
  // 150 is 4. The designated hitters are the batters without games at a position, which leaves out
  // Short and Fielder. The 500 at-bats drop everyone, since the highest number here is 400.
  const Case cases[] = {
      {"defaults", [](WhatIfChoices&) {}, 0, {"Plain,Al", "Lefty,Al", "Fielder,Al"}},
      {"free agents only", [](WhatIfChoices&) {}, kWhatIfFreeAgentEntry, {"Agent,Al"}},
      {"further division", [](WhatIfChoices& c) { c.battingMinimum = 0; }, 7, {}},
      {"all views, no minimum", [](WhatIfChoices& c) { c.view = 2, c.battingMinimum = 0; }, 0,
       {"Plain,Al", "Lefty,Al", "Thrower,Al", "Short,Al", "Fielder,Al"}},
      {"pitchers still meet the batting minimum", [](WhatIfChoices& c) { c.view = 1, c.pitching = true; }, 0, {}},
      {"250 innings", [](WhatIfChoices& c) { c.view = 2, c.battingMinimum = 0, c.pitchingMinimum = 6; }, 0,
       {"Thrower,Al"}},
      {"1 inning a game", [](WhatIfChoices& c) { c.view = 2, c.battingMinimum = 0, c.pitchingMinimum = 1; }, 0,
       {"Thrower,Al"}},
      {"3.1 PA a game", [](WhatIfChoices& c) { c.battingMinimum = 5; }, 0,
       {"Plain,Al", "Lefty,Al", "Short,Al", "Fielder,Al"}},
      {"500 AB", [](WhatIfChoices& c) { c.battingMinimum = 10; }, 0, {}},
      {"left bats", [](WhatIfChoices& c) { c.bats = 1; }, 0, {"Lefty,Al"}},
      {"right throws", [](WhatIfChoices& c) { c.throws = 2; }, 0, {"Plain,Al", "Fielder,Al"}},
      {"shortstops", [](WhatIfChoices& c) { c.position = 6, c.battingMinimum = 0; }, 0, {"Short,Al", "Fielder,Al"}},
      {"designated hitters", [](WhatIfChoices& c) { c.position = 10, c.battingMinimum = 0; }, 0,
       {"Plain,Al", "Lefty,Al"}},
      {"100 games at SS", [](WhatIfChoices& c) { c.fieldingMinimum = 5 * 4 + 3, c.battingMinimum = 0; }, 0,
       {"Short,Al"}},
      {"150 games at P", [](WhatIfChoices& c) { c.view = 2, c.fieldingMinimum = 4, c.battingMinimum = 0; }, 0,
       {"Thrower,Al"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The choices are made anew for each case, so a case that sets no batting minimum keeps the
    // default one. The names are expected in the order the players were added.
    WhatIfChoices choices;
    choices.targetPark = kTargetPark;
    c.set(choices);
    EXPECT_EQ(GridNames(choices, c.teamEntry), c.listed);
  }
  // These texts tie the entry numbers used above to what the list shows for them.
  EXPECT_EQ(WhatIfFieldingMinimumList(p)[23], "100 Games at SS");
  EXPECT_EQ(WhatIfFieldingMinimumList(p)[4], "150 Games at P");
  EXPECT_EQ(WhatIfBattingMinimumList()[10], "500 AB");
}

TEST_F(WhatIfTest, GridRowsAndHeadings) {
  // The trailing blanks of the name must be gone in the grid, where "Lefty,Al" is expected.
  AddLeaguePlayer(p, Batter("Lefty  ", 'L', Line(200, 60, 10, 4, 8, 20, 40, 2, 0, 0, 2), Line(200, 40, 10, 2, 6, 20, 30)));
  p.working->StatSet = 2;
  WhatIfChoices c;
  c.targetPark = kTargetPark;
  TextGrid g;
  FillWhatIfGrid(p, c, WhatIfTeamsOf(0), g);
  // Filling the grid sets the working statistics to 1 and leaves them there, so code that needs
  // the earlier value must save it first.
  EXPECT_EQ(p.working->StatSet, 1);
  ASSERT_EQ(g.Rows(), 2);
  ASSERT_EQ(g.Columns(), kWhatIfColumns);
  EXPECT_EQ(g.Cell(0, 1), "Batting");
  EXPECT_EQ(g.Cell(0, 3), "       AB");
  EXPECT_EQ(g.columnWidths[3], 600);
  EXPECT_EQ(g.columnWidths[11], 460);
  EXPECT_EQ(g.columnWidths[22], 500);
  EXPECT_EQ(g.columnWidths[13], 385);
  // Columns 3 to 12 hold the real figures, 13 is an empty divider and 14 to 23 hold the projected
  // ones. The real on-base figure is 142 / 444 = .320 and the slugging 174 / 400 = .435; the
  // projected on-base figure is 192 / 444 = .432.
  const std::vector<std::string> row = {"1",  "Lefty,Al", "BOS", "400", "100", "20", "6",    "14",   "40",   "70",  ".250", ".320",
                                        ".435", "",       "400", "150", "40", "6",  "7",    "40",   "70",   ".375", ".432",
                                        FormatNumber(223.0 / 400, "#.000")};
  // The last ratio, .5575, lies at the edge between two roundings, so the expected text was left
  // to FormatNumber instead of being written out.
  EXPECT_EQ(g.cells[1], row);
  c.pitching = true;
  // The same grid is filled a second time, so the headings must be replaced and not added to.
  FillWhatIfGrid(p, c, WhatIfTeamsOf(0), g);
  EXPECT_EQ(g.Cell(0, 1), "Pitching");
  EXPECT_EQ(g.Cell(0, 23), "  Slg");
}

TEST_F(WhatIfTest, TeamListAndSelections) {
  p.rules->LeagueRules.LeagueNames = {"National  ", "American"};
  for (int n = 1; n <= 12; ++n) p.rules->LeagueRules.DivisionNames[n - 1] = "D" + std::to_string(n) + " ";
  const std::vector<std::string> expected = {
      "All Teams",       "National",        "American",        "1 National-D1",  "2 National-D2",   "3 National-D3",
      "4 National-D4",   "5 National-D9",   "6 National-D10",  "9 American-D5",  "10 American-D6",  "11 American-D7",
      "12 American-D8",  "11 American-D11", "12 American-D12", "Free Agents Only"};
  EXPECT_EQ(WhatIfTeamList(p), expected);
  struct Case {
    int entry, team;
    bool selected;
  };
  // A division takes ten team numbers. Entry 6 is the fourth division and starts at team 31, so 30
  // falls outside it. Divisions 9 and up start at 201, which puts entry 13 at 221 and leaves 231
  // out. The free agents' entry selects no team, not even team 1.
  for (const Case& c : {Case{0, 240, true}, Case{0, 99, true}, Case{1, 40, true}, Case{1, 41, false}, Case{1, 220, true},
                        Case{2, 221, true}, Case{6, 31, true}, Case{6, 30, false}, Case{8, 211, true},
                        Case{12, 71, true}, Case{13, 221, true}, Case{13, 231, false}, Case{15, 1, false}}) {
    EXPECT_EQ(WhatIfTeamsOf(c.entry).teams[c.team] == 1, c.selected) << c.entry << " " << c.team;
  }
  EXPECT_EQ(WhatIfTeamsOf(0).freeAgents, 0);
  // Free agents are chosen by this flag and not by a team number: entry 0 has team 99 selected and
  // still leaves the flag at 0.
  EXPECT_EQ(WhatIfTeamsOf(15).freeAgents, 1);
}


TEST_F(WhatIfTest, ParkListInNameOrder) {
  p.catalog->BallparkTable.assign(1001, BallparkRecord{});
  p.catalog->BallparkTable[1].ParkName = "Zeta Field";
  p.catalog->BallparkTable[7].ParkName = "Beta Park";
  p.catalog->BallparkTable[9].ParkName = "Alpha Grounds";
  // The list and the lookup below both follow this name order, so the sort must run after the
  // names are set and before either is read.
  SortBallparksByName(p);
  const std::vector<std::string> list = WhatIfParkList(p);
  // Entry 0 of the table is no park, so 1001 entries give a list of 1000.
  ASSERT_EQ(list.size(), 1000u);
  EXPECT_EQ(list[0], "Zeta Field");  // park 1 always leads
  EXPECT_EQ(list[1], "Alpha Grounds");
  EXPECT_EQ(list[2], "Beta Park");
  EXPECT_EQ(list[999], "");  // blank names stay in the list
  EXPECT_EQ(WhatIfParkOf(p, 1), 9);
  EXPECT_EQ(WhatIfParkOf(p, 2), 7);
  // The last list place is 999, so 1000 lies one past the end and gives park 0.
  EXPECT_EQ(WhatIfParkOf(p, 1000), 0);
}

// A grid of three players with their AB in column 3 and a name in column 1.
TextGrid SortGrid() {
  TextGrid g;
  g.Reset(1, kWhatIfColumns);
  g.Cell(0, 3) = "       AB";
  const char* names[] = {"Bee,Al", "Cee,Al", "Ay,Al"};
  // The numbers have different lengths on purpose. Compared as text, "1000" would come before
  // "400" and "90", so a sort that ignored their values would be noticed.
  const char* atBats[] = {"400", "90", "1000"};
  for (int k = 0; k < 3; ++k) {
    const int row = g.AddRow();
    g.Cell(row, 0) = std::to_string(row);
    g.Cell(row, 1) = names[k];
    g.Cell(row, 3) = atBats[k];
  }
  return g;
}

std::vector<std::string> Column(const TextGrid& g, int column) {
  std::vector<std::string> texts;
  for (int row = 1; row < g.Rows(); ++row) texts.push_back(g.Cell(row, column));
  return texts;
}

TEST(WhatIfSort, HeadingClicksAlternateAndRenumber) {
  using Texts = std::vector<std::string>;
  TextGrid g = SortGrid();
  // Both start at 0, which stands for no sort yet. The caller keeps them between clicks, and each
  // click that sorts updates them.
  int column = 0, direction = 0;
  WhatIfHeadingSort(g, 0, 3, column, direction);  // no sort yet: ascending, by number
  EXPECT_EQ(Column(g, 3), (Texts{"90", "400", "1000"}));
  EXPECT_EQ(Column(g, 0), (Texts{"1", "2", "3"}));
  EXPECT_EQ(column, 3);
  EXPECT_EQ(direction, 1);
  // The direction turns with each sort, even when another column is clicked, so the first sort of
  // the names is already descending.
  WhatIfHeadingSort(g, 1, 1, column, direction);  // after an ascending sort: descending
  EXPECT_EQ(Column(g, 1), (Texts{"Cee,Al", "Bee,Al", "Ay,Al"}));
  EXPECT_EQ(direction, 2);
  EXPECT_EQ(column, 1);
  // The changed number shows that a click which sorts nothing still numbers the rows again: the
  // "x" is expected back as "1", while the order, column and direction stay.
  g.Cell(1, 0) = "x";
  WhatIfHeadingSort(g, 2, 3, column, direction);  // a lower current row sorts nothing
  EXPECT_EQ(Column(g, 1), (Texts{"Cee,Al", "Bee,Al", "Ay,Al"}));
  EXPECT_EQ(Column(g, 0), (Texts{"1", "2", "3"}));
  EXPECT_EQ(column, 1);
  EXPECT_EQ(direction, 2);
}

TEST_F(WhatIfTest, PrintedLinesAndTheirMaximum) {
  AddLeaguePlayer(p, Batter("Averyveryverylongname", 'L', Line(200, 60, 10, 4, 8, 20, 40), Line(200, 40, 10, 2, 6, 20, 30)));
  for (const char* name : {"Second", "Third"}) AddLeaguePlayer(p, Batter(name, 'R', Line(400, 90, 0, 0, 0, 0, 0), {}));
  WhatIfChoices c;
  // In the player's own park the projected figures equal the real ones, so one expected text
  // serves for both halves of the line.
  c.targetPark = kOwnPark;
  TextGrid g;
  FillWhatIfGrid(p, c, WhatIfTeamsOf(0), g);
  ASSERT_EQ(g.Rows(), 4);
  const std::vector<std::string> all = WhatIfPrintLines(g, "All");
  ASSERT_EQ(all.size(), 4u);
  // Number, name cut to 17 from column 4, team from column 23, the figures from column 30:
  // AB, H, BB, K four wide, 2B, 3B, HR and the empty column three wide, the ratios six.
  const std::string stats = " 400 100 20  6 14  40  70  .250  .318  .435   " " 400 100 20  6 14  40  70  .250  .318  .435";
  // Three columns of number, 17 of name and two blanks put the team at column 23, and four blanks
  // after "BOS" put the figures at column 30.
  EXPECT_EQ(all[1], " 1 Averyveryverylong  BOS    " + stats);
  EXPECT_EQ(all[0].substr(0, 29), "   Batting" + std::string(19, ' '));
  EXPECT_EQ(all[0].substr(29, 16), "  AB   H 2B 3B H");
  // The maximum counts players and not lines, so 2 gives three lines with the heading. A maximum
  // above the number of players, such as 500, prints them all.
  EXPECT_EQ(WhatIfPrintLines(g, "2").size(), 3u);
  EXPECT_EQ(WhatIfPrintLines(g, "500").size(), 4u);

  // The recorder must be in place before the view runs, since it keeps the report for the checks
  // below. Finding the last printed line in it shows that a maximum of 10 cut nothing from three
  // players.
  auto* shown = RecordReports(p);
  WhatIfView(p, g, "10");
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented.back().kind, "DATABASE");
  EXPECT_NE(shown->presented.back().text.find(all[3]), std::string::npos);
}

}  // namespace
}  // namespace bb::test
