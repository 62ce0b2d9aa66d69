/*
 * Tests the sort keys, the player and team grids, and the leader lists, tables and no-hitter texts
 * of the opening page. The fixture keeps two teams and a small table of players, and most tests
 * change those records, fill the grids and read the cells back as text. The grids are snapshots,
 * so a changed record or setting shows after the next fill. In the grids row 0 holds the headings
 * and data starts at row 1. Player rows are found by record number, because sorting moves them.
 */
#include "page/page_grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/text/league_report_texts.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/leader_lists.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "support/test_program.h"

namespace bb {
namespace {

using namespace page_col;

// Player records are numbered from 1 in the order in which a test adds them, and the expected ids
// below rely on that.
class PageGrids : public ::testing::Test {
 protected:
  // Tests with a case table call this again before each case to empty the player table. It also
  // puts the stat set and the season scale back to 1, so a case must set its own values
  // afterwards. It does not touch LeagueListIndex, ShowRealStandings, the combo texts or a team's
  // wins and losses.
  void SetUp() override {
    for (TeamRecord& team : p.directory->TeamTable) team.TeamInUse = 0;
    UseTeam(1, "ABC", 1990);
    UseTeam(45, "XYZ", 1990);
    // Entry 0 is a filler, which makes a player's index in the table equal to his record number.
    // Both tables must stay the same length.
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.working->LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
    // Season lengths set the qualifying limits: 100 games ask 310 plate appearances of a batter
    // and 300 outs of a pitcher.
    p.era->EraTable(1, 1990).EraSeasonGames = 100;
    p.era->EraTable(1, 2020).EraSeasonGames = 60;
    p.era->EraTable(1, 1991).EraSeasonGames = 70;
    s().PageStatSet = 1;
    p.directory->ShortSeasonScale = 1;
  }
  PageState& s() { return *p.page; }
  void UseTeam(int team, const std::string& abbreviation, int year) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    t.TeamInUse = 1;
    t.TeamAbbreviation = abbreviation;
    t.TeamCity = "City" + std::to_string(team);
    t.TeamSeasonYear = static_cast<std::int16_t>(year);
  }
  // A player of `team` (real season 1990 of league 1) with `pa` plate appearances
  // (at-bats only) and `hits` hits, split over both hands.
  PlayerRecord& AddBatter(int team, int atBats, int hits, const std::string& last = "Last") {
    // The returned reference points into the player table. Finish with it before adding another
    // player, since a growing table may move its records.
    PlayerRecord r;
    r.LastName = last;
    r.FirstName = "First";
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.StatYear = 1990;
    r.StatLeague = 1;
    r.LayoutMarker = 251;
    // The second hand gets the remainder, so odd totals survive: 309 at-bats become 154 and 155.
    // The hits all go on the first hand's line.
    BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = static_cast<std::int16_t>(atBats / 2);
    BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = static_cast<std::int16_t>(atBats - atBats / 2);
    BlockLine(r.SplitBattingLines, 1, kRealKind).BaseHits = static_cast<std::int16_t>(hits);
    r.BattingExtrasByKind[0].GamesPlayed = 100;
    return Push(r);
  }
  // A pitcher is a batter record with no at-bats plus pitching totals, so he takes the next number
  // in the same table. ERA follows from the arguments: 600 outs and 70 earned runs give 70 x 27 /
  // 600 = 3.15.
  PlayerRecord& AddPitcher(int team, int outs, int earnedRuns) {
    PlayerRecord& r = AddBatter(team, 0, 0, "Arm");
    r.PitchingTotals[0].GamesPitched = 30;
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(outs);
    r.PitchingTotals[0].EarnedRuns = static_cast<std::int16_t>(earnedRuns);
    // 75 hits in 300 at-bats make an opponent average of .250, which is not zero, so a "0" in that
    // column means the figure was withheld.
    BlockLine(r.SplitPitchingLines, 1, kRealKind).AtBats = 300;
    BlockLine(r.SplitPitchingLines, 1, kRealKind).BaseHits = 75;
    return r;
  }
  PlayerRecord& Push(const PlayerRecord& r) {
    p.working->LeaguePlayerTable.push_back(r);
    p.working->LeaguePlayerExtraTable.emplace_back();
    // The filler at index 0 is not counted. FilePlayerCount follows the table here, so a test that
    // wants entries beyond the file's own players must lower it after its last Push.
    p.working->LeaguePlayerCount = static_cast<std::int64_t>(p.working->LeaguePlayerTable.size()) - 1;
    s().FilePlayerCount = p.working->LeaguePlayerCount;
    return p.working->LeaguePlayerTable.back();
  }
  // Call this after the records and settings are in place, and again after changing them.
  void Build() {
    SetUpPlayerGrids(s());
    FillPlayerGrids(p, s());
  }
  // The grid's row of record r, or -1.
  static int RowOf(const TextGrid& g, int r) {
    // Row 0 is skipped because it holds the headings. A row whose id was overwritten is not found
    // either, which the blanking test uses.
    for (int row = 1; row < g.Rows(); ++row)
      if (g.Cell(row, kPlayerId) == std::to_string(r)) return row;
    return -1;
  }
  // t must stay declared before p: members are initialised in declaration order, and p refers to
  // the program that t owns.
  test::TestProgram t;
  Program& p = t.p();
};

// A count key is the count times 100000 plus the record number, the wide form times 1000000: 12
// and 345 give 1200345 and 12000345.
TEST(PageKeys, CountKeysCarryTheRecordNumberAndDecimalKeysReadBackExactly) {
  EXPECT_EQ(CountKey(12, 345), "1200345");
  EXPECT_EQ(WideCountKey(12, 345), "12000345");
  EXPECT_EQ(DecimalKey(3500007), "3500007");
  // Default stream formatting would turn the first value into 9.96667e+08 and lose digits. The key
  // has to be written without an exponent and still read back as the identical double.
  for (double v : {996666671.6666666, 0.1, 99999998.5, 123456.789}) {
    const std::string text = DecimalKey(v);
    EXPECT_EQ(text.find('e'), std::string::npos) << text;
    EXPECT_EQ(std::stod(text), v) << text;
  }
}

// Records 1 and 2 are the batters, 3 and 4 the pitchers. With equal counts the record number
// inside the key decides, and in this descending sort the higher number comes first, for ERA too.
TEST_F(PageGrids, EveryKeyColumnBreaksATieByRecordNumber) {
  // Two batters and two pitchers equal in every count.
  for (int k = 0; k < 2; ++k) {
    PlayerRecord& b = AddBatter(1, 400, 120);
    StatLine& l = BlockLine(b.SplitBattingLines, 2, kRealKind);
    l.Doubles = 20, l.Triples = 3, l.HomeRuns = 15, l.RunsBattedIn = 70, l.BasesOnBalls = 40, l.HitByPitch = 4,
    l.SacrificeHits = 2;
    BattingExtraLine& x = b.BattingExtrasByKind[0];
    x.BatterRuns = 60, x.StolenBases = 9, x.CaughtStealing = 3, x.GroundedIntoDoublePlays = 8, x.GrandSlams = 1;
  }
  for (int k = 0; k < 2; ++k) {
    PlayerRecord& a = AddPitcher(1, 600, 70);
    PitchingTotalsLine& pt = a.PitchingTotals[0];
    pt.Wins = 12, pt.Saves = 2, pt.Losses = 8, pt.CompleteGames = 3, pt.WildPitches = 5;
    StatLine& l = BlockLine(a.SplitPitchingLines, 2, kRealKind);
    l.Strikeouts = 150, l.BasesOnBalls = 50, l.HomeRuns = 18;
  }
  Build();
  const int batterColumns[] = {kDoubles, kTriples, kHomeRuns, kRbi, kRuns, kStolenBases, kWalks,
                               kHitByPitch, kSacrificeHits, kCaughtStealing, kGidp, kGrandSlams};
  for (int column : batterColumns) {
    // Each pass sorts the same grid again, so the order left by the previous column must not
    // matter.
    s().BatterGrid.SortGeneric(column, false);
    EXPECT_EQ(s().BatterGrid.Cell(1, kPlayerId), "2") << column;
    EXPECT_EQ(s().BatterGrid.Cell(2, kPlayerId), "1") << column;
  }
  const int pitcherColumns[] = {kEra, kWins, kSaves, kStrikeouts, kOpponentAverage, kLosses,
                                kWalksAllowed, kCompleteGames, kHomeRunsAllowed, kWildPitches};
  for (int column : pitcherColumns) {
    s().PitcherGrid.SortGeneric(column, false);
    EXPECT_EQ(s().PitcherGrid.Cell(1, kPlayerId), "4") << column;
    EXPECT_EQ(s().PitcherGrid.Cell(2, kPlayerId), "3") << column;
  }
  // The counts come back from the keys.
  const int row = RowOf(s().BatterGrid, 1);
  // Integer division drops the record number: 15 home runs of record 1 are stored as 1500001.
  // Double plays use the wide key, 8000001, hence the larger divisor.
  EXPECT_EQ(std::stoll(s().BatterGrid.Cell(row, kHomeRuns)) / 100000, 15);
  EXPECT_EQ(std::stoll(s().BatterGrid.Cell(row, kGidp)) / 1000000, 8);
  // WHIP carries no record number: the two keys are equal.
  EXPECT_EQ(s().PitcherGrid.Cell(1, kWhip), s().PitcherGrid.Cell(2, kWhip));
}

TEST_F(PageGrids, BattersQualifyAtTheirPlateAppearancesAndOpsAsksForMore) {
  // The limit is 3.1 x season games x scale. Reaching it sets the flag and fills OB% and SLUG%,
  // while OPS needs more than the limit: with 100 games, 310 gives the first two and 311 gives all
  // three.
  struct Case {
    double scale;
    int statYear;
    int atBats;
    const char* qualified;
    bool rates;  // OB% and SLUG% have values
    bool ops;
  } cases[] = {
      {1, 1990, 310, "1", true, false},   // exactly 3.1 x 100
      {1, 1990, 309, "0", false, false},  // one under
      {1, 1990, 311, "1", true, true},    // strictly above
      {1, 1991, 217, "1", true, false},   // 3.1 x 70 is a hair above 217 in binary
      {2.7, 2020, 502, "0", false, false},  // 3.1 x 60 x 2.7 = 502.2
      {2.7, 2020, 503, "1", true, true},
  };
  for (const Case& c : cases) {
    // Must come before the scale is set, because it resets the scale to 1. It also makes the
    // batter record 1 again, in row 1.
    SetUp();
    p.directory->ShortSeasonScale = c.scale;
    PlayerRecord& r = AddBatter(1, c.atBats, c.atBats / 4);
    r.StatYear = static_cast<std::int16_t>(c.statYear);
    Build();
    ASSERT_EQ(s().BatterGrid.Rows(), 2) << c.atBats;
    const TextGrid& g = s().BatterGrid;
    EXPECT_EQ(g.Cell(1, kQualified), c.qualified) << c.atBats;
    EXPECT_EQ(g.Cell(1, kOnBase) != ".000", c.rates) << c.atBats << " " << g.Cell(1, kOnBase);
    EXPECT_EQ(g.Cell(1, kSlugging) != ".000", c.rates) << c.atBats;
    EXPECT_EQ(g.Cell(1, kOps) != ".000", c.ops) << c.atBats << " " << g.Cell(1, kOps);
    // The games column shows the season's own length. The 2.7 scale enters the limit but not this
    // cell.
    EXPECT_EQ(g.Cell(1, kTeamGames), c.statYear == 2020 ? "60" : c.statYear == 1991 ? "70" : "100");
  }
  // In the replay set the scale is not applied and the team's replay games count.
  SetUp();
  p.directory->ShortSeasonScale = 2.7;
  p.directory->TeamTable[1].ReplayWins = 6;
  // 6 wins and 4 losses make 10 replay games, so the limit is 31 plate appearances. With the 2.7
  // scale it would be 83.7 and the batter below would fail.
  p.directory->TeamTable[1].ReplayLosses = 4;
  s().PageStatSet = 2;
  PlayerRecord& r = AddBatter(1, 0, 0);
  BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats = 31;
  Build();
  EXPECT_EQ(s().BatterGrid.Cell(1, kTeamGames), "10");
  EXPECT_EQ(s().BatterGrid.Cell(1, kQualified), "1");
}

TEST_F(PageGrids, PitchersQualifyOnOutsAndTheRateColumnsLeaveTheScaleOut) {
  // The flag asks three outs per scaled game: 60 x 2.7 = 162 innings, or 486 outs. Opponent
  // average and WHIP ask three outs per unscaled game, 180, so 485 outs fill them without the
  // flag. Batters differ: their rates follow the scaled limit.
  struct Case {
    double scale;
    int outs;
    const char* qualified;
    bool rates;  // OPPONENT AVG and WHIP have keys
  } cases[] = {
      {1, 300, "1", true}, {1, 299, "0", false}, {2.7, 486, "1", true},  // 162 innings of a 60-game season
      {2.7, 485, "0", true},  // the rate boards ask only 180 outs
      {2.7, 179, "0", false},
  };
  for (const Case& c : cases) {
    SetUp();
    p.directory->ShortSeasonScale = c.scale;
    PlayerRecord& r = AddPitcher(1, c.outs, 40);
    // The scaled cases move to 2020 because their limits are worked out from its 60 games.
    if (c.scale != 1) r.StatYear = 2020;
    Build();
    ASSERT_EQ(s().PitcherGrid.Rows(), 2);
    const TextGrid& g = s().PitcherGrid;
    EXPECT_EQ(g.Cell(1, kQualified), c.qualified) << c.outs;
    EXPECT_EQ(g.Cell(1, kOpponentAverage) != "0", c.rates) << c.outs;
    EXPECT_EQ(g.Cell(1, kWhip) != "0", c.rates) << c.outs;
    EXPECT_NE(g.Cell(1, kEra), "0");
  }
  // The real games started show in either set; no outs leaves ERA at 0.
  SetUp();
  s().PageStatSet = 2;
  PlayerRecord& r = AddPitcher(1, 0, 0);
  // Index 0 holds the real totals and index 1 the replay totals. The two starts differ so that the
  // cell reveals its source: 25, not 2, although the replay set is chosen.
  r.PitchingTotals[0].GamesStarted = 25;
  r.PitchingTotals[1].GamesPitched = 3;
  r.PitchingTotals[1].GamesStarted = 2;
  Build();
  EXPECT_EQ(s().PitcherGrid.Cell(1, kGamesStarted), "25");
  EXPECT_EQ(s().PitcherGrid.Cell(1, kEra), "0");
}

// The number after each line is the record number, which the expected lists below use.
TEST_F(PageGrids, WhoGetsARow) {
  AddBatter(1, 100, 30);                           // 1: a league player
  AddBatter(99, 100, 30);                          // 2: a free agent
  AddBatter(1, 100, 30).ExcludedFromLists = 1;     // 3: kept off the lists
  AddBatter(45, 100, 30);                          // 4: league 2
  AddBatter(1, 100, 30).StatYear = 1875;           // 5: before the era table
  AddBatter(120, 100, 30);                         // 6: a former player: totals only
  p.directory->TeamTable[46].TeamInUse = 0;
  AddBatter(46, 100, 30);                          // 7: a team not in use
  PlayerRecord& combined = AddBatter(701, 100, 30);  // 8: a combined entry of two teams
  (void)combined;
  AddBatter(777, 100, 30);                         // 9: a combined entry naming one team twice
  // The texts are indexed by record number, so ten entries cover records 0 to 9.
  p.reports->ComboTeamsText.assign(10, "");
  p.reports->ComboTeamsText[8] = "ABC-DEF";
  p.reports->ComboTeamsText[9] = "ABC-ABC";
  // Push has raised the count to 9. Lowering it to 7 places records 8 and 9 beyond the file's own
  // players, where the combined entries belong.
  s().FilePlayerCount = 7;
  Build();
  std::vector<int> rows;
  for (int r = 1; r <= 9; ++r)
    if (RowOf(s().BatterGrid, r) > 0) rows.push_back(r);
  EXPECT_EQ(rows, (std::vector<int>{1, 4, 8}));

  // The league filter keeps league 1 and the combined entries with their text.
  s().LeagueListIndex = 1;
  // Record 4 drops out because of its team, 45: AddBatter gives him StatLeague 1 like the others,
  // so that field cannot be what the filter compares.
  Build();
  rows.clear();
  for (int r = 1; r <= 9; ++r)
    if (RowOf(s().BatterGrid, r) > 0) rows.push_back(r);
  EXPECT_EQ(rows, (std::vector<int>{1, 8}));

  // The look-up grid lists league players and free agents by name and tag.
  FillOpeningPlayerGrid(p, s());
  bool freeAgent = false;
  for (int row = 1; row < s().OpeningPlayerGrid.Rows(); ++row) {
    EXPECT_NE(s().OpeningPlayerGrid.Cell(row, 0), "6");
    if (s().OpeningPlayerGrid.Cell(row, 0) == "2") {
      freeAgent = true;
      EXPECT_EQ(s().OpeningPlayerGrid.Cell(row, 1), "Last,First  FA");
    }
  }
  EXPECT_TRUE(freeAgent);
  // The league filter is still 1, yet record 4 counts here, as does record 3, which is kept off
  // the lists. The combined entries 8 and 9 are absent.
  EXPECT_EQ(s().OpeningPlayerGrid.Rows(), 1 + 6);  // records 1, 2, 3, 4, 5, 7
}

TEST_F(PageGrids, ShortLeaderListsAndBlankedStints) {
  // The averages are .250, .2525 and .255 for records 1 to 3, and .500 for record 4, whose 100
  // at-bats fall short of the 310 asked.
  for (int k = 0; k < 3; ++k) AddBatter(1, 400, 100 + k);  // qualified
  AddBatter(1, 100, 50);                                   // not qualified, best average
  BlockLine(p.working->LeaguePlayerTable[2].SplitBattingLines, 1, kRealKind).HomeRuns = 30;
  Build();
  FillLeaderListsFromGrid(p, s());
  const auto& average = LeaderListOf(p, LeaderListKind::Average);
  ASSERT_EQ(average.size(), kLeaderListPlaces);
  // Unfilled places hold 0, which is no player's record number, so the list keeps its full length
  // with three qualified batters.
  EXPECT_EQ(std::vector<int>(average.begin(), average.begin() + 4), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(average.back(), 0);
  const auto& homeRuns = LeaderListOf(p, LeaderListKind::HomeRuns);
  // Home runs ask for no qualification, so record 4 appears. After record 2 with his 30, the
  // others tie at none and stand by descending record number.
  EXPECT_EQ(std::vector<int>(homeRuns.begin(), homeRuns.begin() + 5), (std::vector<int>{2, 4, 3, 1, 0}));
  // The grid is left sorted by batting average.
  EXPECT_EQ(s().BatterGrid.Cell(1, kPlayerId), "4");

  // The flags are indexed by record number. Record 3 is marked as one part of a combined entry.
  p.reports->ComboPartFlags.assign(5, 0);
  p.reports->ComboPartFlags[3] = 1;
  BlankCombinedStints(p, s());
  const int row = RowOf(s().BatterGrid, 1);
  EXPECT_GT(row, 0);
  int zeros = 0;
  for (int r = 1; r < s().BatterGrid.Rows(); ++r)
    if (s().BatterGrid.cells[static_cast<std::size_t>(r)] == std::vector<std::string>(kPlayerColumns, "0")) ++zeros;
  // Blanking writes "0" into every cell but leaves the row in the grid. The id is lost with the
  // rest, so RowOf no longer finds record 3.
  EXPECT_EQ(zeros, 1);
  EXPECT_EQ(RowOf(s().BatterGrid, 3), -1);

  // The leader tables skip the blanked row and keep the rest.
  FillOpeningPageLeaderTables(p, s());
  const LeaderTables& tables = OpeningPageLeaderTables(p);
  EXPECT_EQ(tables.batters.size(), 3u);
  EXPECT_EQ(tables.statSet, 1);
  for (const LeaderTableRow& r : tables.batters) {
    EXPECT_EQ(r.qualified, r.player != 4) << r.player;
    ASSERT_EQ(r.columns.size(), static_cast<std::size_t>(kPlayerColumns));
    // The cells read back as the numbers they show; the name reads as 0.
    if (r.player == 1) { EXPECT_DOUBLE_EQ(r.columns[kBattingAverage], 0.25); }
    // The number read back is still the sort key: 30 x 100000 + 2.
    if (r.player == 2) { EXPECT_DOUBLE_EQ(r.columns[kHomeRuns], 3000002); }
    EXPECT_EQ(r.columns[kPlayerName], 0);
    EXPECT_EQ(r.columns[kPlayerId], r.player);
  }
}

TEST_F(PageGrids, NoHitterTextsAroundTheirCut) {
  struct Case {
    int pitchers;
    const char* line;
  } cases[] = {
      {0, ""},
      {1, "P1-ABC"},
      {3, "P1-ABC, P2-ABC(2), P3"},
      {4, "P1-ABC, P2-ABC(2), P3 ...<click>"},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int k = 1; k <= c.pitchers; ++k) {
      // Pitcher 3 plays for team 99, a free agent's number, so his name carries no team tag.
      // Pitcher 2 has two no-hitters, which brings the "(2)".
      AddBatter(k == 3 ? 99 : 1, 0, 0, "P" + std::to_string(k));
      p.working->LeaguePlayerExtraTable.back().NoHitters = static_cast<std::uint8_t>(k == 2 ? 2 : 1);
    }
    // A player without a no-hitter must add nothing to either text.
    AddBatter(1, 0, 0, "None");
    BuildNoHitterTexts(p, s());
    EXPECT_EQ(s().NoHittersLine, c.line) << c.pitchers;
    std::size_t returns = 0;
    // The full list ends each pitcher with a carriage return and is not cut: four pitchers give
    // four returns, though the line stops after three names.
    for (char ch : s().NoHittersList) returns += ch == '\r';
    EXPECT_EQ(returns, static_cast<std::size_t>(c.pitchers));
  }
}

// Team 45 leads at first with 100-62 (.617) against 90-72 (.556).
TEST_F(PageGrids, TeamRowsComeFromCopiesAndSortByPercentage) {
  TeamRecord& a = p.directory->TeamTable[1];
  a.RealWins = 90, a.RealLosses = 72;
  a.TeamPitchingTotals[0].EarnedRuns = 3000;  // cannot be a season's
  a.TeamPitchingTotals[0].OutsPitched = 4300;
  a.TeamFieldingTotals[0].Errors = 100;
  a.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(1, 1))].AtBats = 2000;
  a.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(1, 1))].BaseHits = 500;
  TeamRecord& b = p.directory->TeamTable[45];
  b.RealWins = 100, b.RealLosses = 62;
  b.TeamPitchingTotals[0].StarterBullpenMarker = 99;
  b.TeamPitchingTotals[0].StarterOuts = 3000;
  b.TeamPitchingTotals[0].StarterEarnedRuns = 400;
  b.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(1, 1))].AtBats = 1000;
  b.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(1, 1))].BaseHits = 250;
  // Copied before the fill, to show that dropping the impossible figures from the display leaves
  // the team's own record unchanged.
  const TeamRecord kept = a;
  FillTeamGrid(p, s());
  const TextGrid& g = s().TeamGrid;
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.Cell(1, kTeamId), "45");
  EXPECT_EQ(g.Cell(2, kTeamId), "1");
  // Team 1's impossible earned runs are shown as none, as are its figures against.
  EXPECT_EQ(g.Cell(2, kTeamEra), "1");
  // Team 1's pitching line, 500 hits in 2000 at-bats, would give .250. The zero shows that the bad
  // earned runs discard these figures as well. The ERA key above is 0 plus team number 1.
  EXPECT_EQ(g.Cell(2, kOpponentAverageTeam), ".000");
  EXPECT_EQ(g.Cell(2, kStarterEra), "0.00");
  const TeamRecord& after = p.directory->TeamTable[1];
  EXPECT_TRUE(after.TeamPitchingTotals == kept.TeamPitchingTotals);
  EXPECT_TRUE(after.TeamFieldingTotals == kept.TeamFieldingTotals);
  EXPECT_TRUE(after.TeamPitchingLines == kept.TeamPitchingLines);
  // 400 earned runs x 27 / 3000 outs = 3.60.
  EXPECT_EQ(g.Cell(1, kStarterEra), "3.60");
  // The average is scaled by a million and the team number added: .250 for team 45 gives 250045.
  // The on-base cell below is plain text without a team number.
  EXPECT_EQ(g.Cell(1, kTeamBattingAverage), DecimalKey(0.25 * 1000000 + 45));
  EXPECT_EQ(g.Cell(1, kTeamOnBase), ".250");
  EXPECT_EQ(g.Cell(1, kOppRunsPerGame), "");
  EXPECT_EQ(g.Cell(1, kPower), "");
  // With replay games the percentage follows the replay standings, unless the real
  // standings are asked for.
  b.ReplayWins = 1, a.ReplayWins = 3;
  // Team 1 at 3-0 is expected ahead of team 45 at 1-0, although neither has a replay loss.
  FillTeamGrid(p, s());
  EXPECT_EQ(s().TeamGrid.Cell(1, kTeamId), "1");
  s().ShowRealStandings = 1;
  FillTeamGrid(p, s());
  EXPECT_EQ(s().TeamGrid.Cell(1, kTeamId), "45");
}

// The batter gives the batter and look-up grids a row to lose. The team grid is never filled here,
// yet its heading must still be present after the cut.
TEST_F(PageGrids, ALeagueWithoutTeamsKeepsOnlyHeadings) {
  AddBatter(1, 400, 100);
  Build();
  FillOpeningPlayerGrid(p, s());
  CutPageGridsToHeadings(s());
  for (const TextGrid* g : {&s().BatterGrid, &s().PitcherGrid, &s().TeamGrid, &s().OpeningPlayerGrid})
    EXPECT_EQ(g->Rows(), 1);
  EXPECT_EQ(s().BatterGrid.Cell(0, kQualified), "QUALIFIED BATTER");
  EXPECT_EQ(s().PitcherGrid.Cell(0, kQualified), "QUALIFIED PITCHER");
  EXPECT_EQ(s().TeamGrid.Cell(0, kTeamOps), "TEAM OPS");
}

}  // namespace
}  // namespace bb
