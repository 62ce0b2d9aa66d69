// The second window's game tab: line score blocks and cells, the capped count on
// screen only, lineup rows with a designated hitter and a batting pitcher, who the
// bench and the bullpen list and in which order, the panels, and nothing while zoomed.
#include "game/dual/dual_game_tab.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_fixture.h"
#include "engine/session/game_inputs.h"
#include "game/game_preferences.h"
#include "game/screen/line_score_cells.h"
#include "game/screen/panel_tools.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/league_rules.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// A game in the third inning with the visitors' place 4 at bat, plus helpers that give roster
// players the season numbers the lists sort and filter by.
struct Scene {
  Scene() {
    fx.Bat(1, 4, 3);
    g.CurrentBattingPlace[1] = 4;
    // Roster 1 to 9 of both sides get a code, for example 4 * 20 + 1 = 81 for roster 4, and count
    // as in the game. Roster 10 and up get none here and stay free for the bench and bullpen
    // tests.
    for (int side = 1; side <= 2; ++side)
      for (int r = 1; r <= 9; ++r) g.LineupSpotCode[side][U(r)] = r * 20 + 1;
  }
  // A real season of `atBats` and `hits`, a quarter of it against left-handers.
  void RealBatting(int side, int r, int atBats, int hits, char bats) {
    // The season is written twice, as two splits and as a combined line. The two must agree, since
    // a reader may take either one.
    PlayerRecord& pr = fx.Player(side, r);
    pr.Bats = bats;
    StatLine& left = BlockLine(pr.SplitBattingLines, 1, kRealKind);
    StatLine& right = BlockLine(pr.SplitBattingLines, 2, kRealKind);
    // Integer division rounds down: 400 at-bats and 120 hits put 100 and 30 here.
    left.AtBats = static_cast<std::int16_t>(atBats / 4);
    left.BaseHits = static_cast<std::int16_t>(hits / 4);
    // The rest goes to the other split by subtraction, so the parts add up even when four does not
    // divide the total: 10 at-bats become 2 and 8.
    right.AtBats = static_cast<std::int16_t>(atBats - atBats / 4);
    right.BaseHits = static_cast<std::int16_t>(hits - hits / 4);
    pr.CombinedBattingLine.AtBats = static_cast<std::int16_t>(atBats);
    pr.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(hits);
  }
  // Thirty games without a start make the player a reliever. The earned run average follows from
  // runs * 27 / outs, so 30 runs over 270 outs give 3.00.
  void Reliever(int side, int r, char throws, int earnedRuns, int outs) {
    PlayerRecord& pr = fx.Player(side, r);
    pr.Throws = throws;
    PitchingTotalsLine& t = pr.PitchingTotals[kRealKind - 1];
    t.GamesPitched = 30;
    t.GamesStarted = 0;
    t.EarnedRuns = static_cast<std::int16_t>(earnedRuns);
    t.OutsPitched = static_cast<std::int16_t>(outs);
  }
  // Roster indexes listed in a bench or bullpen grid, top to bottom.
  static std::vector<int> Listed(const TextGrid& grid) {
    // Row 0 holds the heading and column 1 the roster index. std::stoi throws on an empty cell, so
    // a listed row without an index fails the test.
    std::vector<int> out;
    for (int row = 1; row < grid.Rows(); ++row) out.push_back(std::stoi(grid.Cell(row, 1)));
    return out;
  }
  // Declared before p and g, which are references into it and would otherwise be bound before it
  // exists.
  test::GameFixture fx;
  Program& p = fx.p;
  GameState& g = fx.g;
};

TEST(DualLineScore, BlocksOfNineAndTheirHeadings) {
  // The first inning of a block is (inning - 1) / 9 * 9 + 1: inning 30 gives 29 / 9 = 3, so the
  // block starts at 28. Innings 10 to 36 are headed by their last digit, and from 37 on by the
  // inning less 30, so 40 shows "10" and 46 shows "16".
  const struct {
    int inning;
    int first;
    std::vector<std::string> headings;
  } cases[] = {
      {1, 1, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {9, 1, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {10, 10, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
      {19, 19, {"9", "0", "1", "2", "3", "4", "5", "6", "7"}},
      {30, 28, {"8", "9", "0", "1", "2", "3", "4", "5", "6"}},
      {45, 37, {"7", "8", "9", "10", "11", "12", "13", "14", "15"}},
      // Past the 45th the blocks go on as on the game screen.
      {46, 46, {"16", "17", "18", "19", "20", "21", "22", "23", "24"}},
  };
  // The nine innings stand in groups of three, and columns 4, 8 and 12 between them stay blank.
  const int columns[] = {1, 2, 3, 5, 6, 7, 9, 10, 11};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inning);
    Scene s;
    s.g.Inning = c.inning;
    const DualLineScore view = DualLineScoreView(s.p);
    ASSERT_EQ(view.grid.Rows(), 3);
    // Column 0 holds the team, 1 to 12 the innings with their separators, and 13 to 16 the totals.
    ASSERT_EQ(view.grid.Columns(), 17);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(view.grid.Cell(0, columns[i]), c.headings[U(i)]);
      // The heading is shortened and repeats from block to block, so the true inning of a column
      // is kept beside the grid.
      EXPECT_EQ(view.columnInning[U(columns[i])], c.first + i);
    }
    for (int separator : {4, 8, 12}) EXPECT_EQ(view.grid.Cell(0, separator), "");
  }
  // 28 opens a block and 27 closes the one before it, which pins both sides of the border.
  EXPECT_EQ(LineScoreBlockStart(28), 28);
  EXPECT_EQ(LineScoreBlockStart(27), 19);
}

TEST(DualLineScore, RunsShowByInningAndHalf) {
  Scene s;
  // Stores runs through InningRow, so the test names innings and not table rows.
  auto runs = [&](int side, int inning, int n) { s.g.InningRuns[U(side)][U(InningRow(inning))] = n; };
  runs(1, 1, 12);
  runs(2, 1, 0);
  runs(1, 2, 0);
  runs(2, 2, 3);
  // This zero is stored from the start, yet the cell stays blank until the visitors' half is over.
  runs(1, 3, 0);
  s.g.Inning = 3;
  s.g.BattingSide = 1;
  DualLineScore top = DualLineScoreView(s.p);
  EXPECT_EQ(top.grid.Cell(1, 1), "*");  // more than nine
  EXPECT_EQ(top.grid.Cell(2, 1), "0");
  EXPECT_EQ(top.grid.Cell(2, 2), "3");
  EXPECT_EQ(top.grid.Cell(1, 3), "");  // the visitors bat without a run yet
  EXPECT_EQ(top.grid.Cell(2, 3), "");  // the home half has not begun
  EXPECT_EQ(top.grid.Cell(1, 5), "");  // later innings are empty

  // From here only the batting side changes, so the differences in the third inning's cells come
  // from the half alone.
  s.g.BattingSide = 2;
  DualLineScore bottom = DualLineScoreView(s.p);
  EXPECT_EQ(bottom.grid.Cell(1, 3), "0");  // the visitors' half is over
  EXPECT_EQ(bottom.grid.Cell(2, 3), "");   // no home run yet in this half
  runs(2, 3, 2);
  EXPECT_EQ(DualLineScoreView(s.p).grid.Cell(2, 3), "2");

  s.g.RunsBySide[1] = 12;
  s.g.HitsBySide[2] = 7;
  s.g.LeftOnBase[1] = 5;
  DualLineScore totals = DualLineScoreView(s.p);
  // The totals are padded on the left, hits to two characters and runners left on base to three,
  // so 7 reads " 7" and 5 reads "  5".
  EXPECT_EQ(totals.grid.Cell(0, 13), " R");
  EXPECT_EQ(totals.grid.Cell(0, 16), "LOB");
  EXPECT_EQ(totals.grid.Cell(1, 13), "12");
  EXPECT_EQ(totals.grid.Cell(2, 14), " 7");
  EXPECT_EQ(totals.grid.Cell(1, 16), "  5");
}

TEST(DualLineScore, TeamRecordsFollowTheCityAndShortenALongOne) {
  Scene s;
  auto& teams = s.p.directory->TeamTable;
  // The city is padded with blanks, which must be trimmed before the cell is shown or the record
  // is added.
  teams[1].TeamCity = "Riverton       ";
  teams[1].ReplayWins = 50;
  teams[1].ReplayLosses = 40;
  teams[2].TeamCity = "Port Wellington";
  teams[2].ReplayWins = 101;
  teams[2].ReplayLosses = 60;
  EXPECT_EQ(DualLineScoreView(s.p).grid.Cell(1, 0), "Riverton");  // records not asked for
  s.p.settings->record.Set(setting::ScoreboardTeamRecords, 1);
  const DualLineScore view = DualLineScoreView(s.p);
  EXPECT_EQ(view.grid.Cell(1, 0), "Riverton 50-40");
  // "Port Wellington" has fifteen letters and blanks and is cut to twelve to make room for its
  // record, while "Riverton" fits whole.
  EXPECT_EQ(view.grid.Cell(2, 0), "Port Welling 101-60");
}

TEST(DualLineScore, TheCountIsCappedOnScreenOnly) {
  // The balls stop at one less than a walk needs and the strikes at two: 4-1 with four for a walk
  // shows 3-1, and 5-3 with five for a walk shows 4-2.
  const struct {
    int balls, strikes, ballsForWalk;
    std::string count;
  } cases[] = {{0, 0, 4, "0-0"}, {3, 2, 4, "3-2"}, {4, 1, 4, "3-1"}, {2, 3, 4, "2-2"}, {5, 3, 5, "4-2"}};
  for (const auto& c : cases) {
    Scene s;
    s.g.Balls = c.balls;
    s.g.Strikes = c.strikes;
    s.g.BallsForWalk = c.ballsForWalk;
    s.g.Outs = 2;
    const std::string text = DualLineScoreView(s.p).inningOutCount;
    EXPECT_EQ(text, "Inning: 3           Outs: 2          " + c.count + "  ");
    // The stored count must survive the display, because the cap belongs to the text and not to
    // the game.
    EXPECT_EQ(s.g.Balls, c.balls);
    EXPECT_EQ(s.g.Strikes, c.strikes);
  }
}

TEST(DualLineup, PlacesPitcherRowAndADesignatedHitter) {
  Scene s;
  // Home team (side 2) in the field; the visitors bat with a designated hitter in
  // place 1, and roster 12 pitches without a batting place.
  s.g.BattingOrderPosition[1][1] = 10;
  // Position 1 goes to a roster index outside the batting order, so the visitors' pitcher can
  // appear only in the extra row.
  s.g.PlayerAtPosition[1][1] = 12;
  s.g.GamePitchCount[1][12] = 17;
  s.g.GamePitchCount[2][1] = 44;
  s.fx.Player(1, 12).ShortName = "Lowell";
  s.fx.Player(1, 12).Throws = 'L';
  s.fx.Player(2, 1).ShortName = "Mercer, a long name";
  const DualSideView visitors = DualSideViewOf(s.p, 1);
  // One heading, nine batting places, and row 10 for the pitcher.
  EXPECT_EQ(visitors.lineup.Rows(), 11);
  EXPECT_EQ(visitors.lineup.Cell(0, 3), " Ab");
  // The mark replaces the place number, so row 4 shows ">" where row 3 shows "3".
  EXPECT_EQ(visitors.lineup.Cell(4, 0), ">");  // the batter's place
  EXPECT_EQ(visitors.lineup.Cell(3, 0), "3");
  EXPECT_NE(visitors.lineup.Cell(1, 2).find(" DH"), std::string::npos);
  EXPECT_EQ(visitors.lineup.Cell(10, 1), "L");
  EXPECT_EQ(visitors.lineup.Cell(10, 2), "Lowell-17");  // the pitcher without a batting place

  // The home pitcher bats ninth... here first: his place shows "P" and his pitch count.
  const DualSideView home = DualSideViewOf(s.p, 2);
  // In a batting row the name is cut to twelve characters before the position and the count, while
  // the pitcher's row below keeps it whole.
  EXPECT_EQ(home.lineup.Cell(1, 2), "Mercer, a lo P-44");
  EXPECT_EQ(home.lineup.Cell(10, 2), "Mercer, a long name-44");
  EXPECT_EQ(home.lineup.Cell(10, 5), "");  // no estimated-pitch-count rule

  s.p.rules->LeagueRules.ShowPitcherEpc = 1;
  *EstimatedPitchCountOf(s.p, 2, 1) = 60;
  // A pitcher on short rest gets "-s" behind his estimated pitch count, so 60 becomes "60-s".
  s.p.working->ShortRestFlag[2][1] = 1;
  const DualSideView withEpc = DualSideViewOf(s.p, 2);
  EXPECT_EQ(withEpc.lineup.Cell(10, 6), "  EPC");
  EXPECT_EQ(withEpc.lineup.Cell(10, 7), "60-s");
}

TEST(DualLineup, SeasonColumnsOfTheRealSet) {
  Scene s;
  s.RealBatting(1, 2, 400, 120, 'R');
  // The home runs are put in one split only. The column still shows 25, so it takes in the
  // right-hand split and not just the first one.
  BlockLine(s.fx.Player(1, 2).SplitBattingLines, 2, kRealKind).HomeRuns = 25;
  // The kinds count from 1 and this array from 0, hence the minus one. Stolen bases are kept apart
  // from the batting lines.
  s.fx.Player(1, 2).BattingExtrasByKind[kRealKind - 1].StolenBases = 9;
  const TextGrid lineup = DualSideViewOf(s.p, 1).lineup;
  EXPECT_EQ(lineup.Cell(2, 3), "400");
  EXPECT_EQ(lineup.Cell(2, 4), "25");
  EXPECT_EQ(lineup.Cell(2, 6), " .300");
  EXPECT_EQ(lineup.Cell(2, 7), " 9");
}

TEST(DualLineup, TheReplayColumnsOfAPlayoffGameHoldThePlayoffs) {
  Scene s;
  // Mode 1 of the first view setting selects the replay columns.
  Set(s.p.settings->record, setting::LineupStatsView, 0, 1);
  PlayerRecord& pr = s.fx.Player(1, 2);
  // The replay season stays in place in both cases, 150 / 500 = .300, so a playoff game that read
  // the wrong record would show 500 here.
  BlockLine(pr.SplitBattingLines, 2, kReplayKind).AtBats = 500;
  BlockLine(pr.SplitBattingLines, 2, kReplayKind).BaseHits = 150;
  BlockLine(pr.SplitBattingLines, 2, kReplayKind).HomeRuns = 30;
  pr.BattingExtrasByKind[kReplayKind - 1].StolenBases = 12;
  PlayoffStatsRecord* po = GamePlayerPlayoff(s.p, 1, 2);
  ASSERT_NE(po, nullptr);
  // The playoff columns add both splits: 10 + 30 at-bats and 3 + 11 hits give 14 / 40 = .350.
  po->PlayoffBattingLines[0].AtBats = 10;
  po->PlayoffBattingLines[0].BaseHits = 3;
  po->PlayoffBattingLines[1].AtBats = 30;
  po->PlayoffBattingLines[1].BaseHits = 11;
  po->PlayoffBattingLines[1].HomeRuns = 4;
  po->PlayoffBattingLines[1].RunsBattedIn = 9;
  po->PlayoffBattingExtras.StolenBases = 2;
  struct Case {
    const char* playoff;
    const char *atBats, *homeRuns, *average, *steals;
  } cases[] = {{"N", "500", "30", " .300", "12"}, {"Y", " 40", " 4", " .350", " 2"}};
  for (const Case& c : cases) {
    s.g.PlayoffGameFlag = c.playoff;
    const TextGrid lineup = DualSideViewOf(s.p, 1).lineup;
    EXPECT_EQ(lineup.Cell(2, 3), c.atBats) << c.playoff;
    EXPECT_EQ(lineup.Cell(2, 4), c.homeRuns) << c.playoff;
    EXPECT_EQ(lineup.Cell(2, 6), c.average) << c.playoff;
    EXPECT_EQ(lineup.Cell(2, 7), c.steals) << c.playoff;
  }
  // The loop ended with the playoff flag at "Y", so these are the playoff runs batted in.
  EXPECT_EQ(DualSideViewOf(s.p, 1).lineup.Cell(2, 5), "  9");
  // The real columns (mode 0) stay the real season in a playoff game.
  Set(s.p.settings->record, setting::LineupStatsView, 0, 0);
  // The player was given no real season, so a zero shows that neither replay nor playoff numbers
  // leak into mode 0.
  EXPECT_EQ(DualSideViewOf(s.p, 1).lineup.Cell(2, 3), "  0");
}

TEST(DualBench, EligibleHittersSwitchThenLeftThenRightBestFirst) {
  Scene s;
  s.RealBatting(1, 10, 400, 80, 'R');   // .200
  s.RealBatting(1, 11, 400, 120, 'R');  // .300
  s.RealBatting(1, 12, 400, 100, 'L');  // .250
  const auto order = Scene::Listed(DualSideViewOf(s.p, 1).bench);
  // The batting hand outranks the average: the left-hander with .250 comes before the right-hander
  // with .300, and the average decides only between 11 and 10.
  EXPECT_EQ(order, (std::vector<int>{12, 11, 10}));

  s.fx.Player(1, 10).Bats = 'B';
  // As a switch hitter roster 10 moves to the top, although his .200 is the lowest of the three.
  EXPECT_EQ(Scene::Listed(DualSideViewOf(s.p, 1).bench), (std::vector<int>{10, 12, 11}));

  // Held out, already in the game, on the inactive list, or a pitcher: not listed.
  s.p.working->PlayerUnavailable[1][10] = 1;
  // 81 is the code Scene gives roster 4, so any player holding a code counts as being in the game.
  s.g.LineupSpotCode[1][11] = 81;
  s.fx.Player(1, 12).PitchingTotals[kRealKind - 1].GamesPitched = 20;
  const TextGrid none = DualSideViewOf(s.p, 1).bench;
  EXPECT_EQ(none.Rows(), 1);  // the heading only
  EXPECT_EQ(none.Cell(0, 2), "   Bench");
  // A pitcher who played the field more often than he pitched is a hitter.
  s.fx.Player(1, 12).FieldingByPosition[U(FieldingIndex(kRealKind, 7))].GamesAtPosition = 30;
  EXPECT_EQ(Scene::Listed(DualSideViewOf(s.p, 1).bench), (std::vector<int>{12}));
}

TEST(DualBullpen, RelieversLeftThenRightByEarnedRunAverage) {
  Scene s;
  s.Reliever(2, 10, 'R', 30, 270);  // 3.00
  s.Reliever(2, 11, 'R', 20, 270);  // 2.00
  s.Reliever(2, 12, 'L', 40, 270);  // 4.00
  const TextGrid pen = DualSideViewOf(s.p, 2).bullpen;
  // The left-hander leads in spite of the highest average, and among right-handers the lower
  // earned run average comes first.
  EXPECT_EQ(Scene::Listed(pen), (std::vector<int>{12, 11, 10}));
  EXPECT_EQ(pen.Cell(0, 2), "   Bullpen");
  EXPECT_EQ(pen.Cell(1, 3), "   -");
  EXPECT_EQ(pen.Cell(1, 6), "4.00");

  // A starter, a reliever who has pitched today, and the pitcher just entered.
  s.fx.Player(2, 12).PitchingTotals[kRealKind - 1].GamesStarted = 30;
  s.fx.Player(2, 11).PitchingTotals[kGameKind - 1].BattersFaced = 1;
  // The count has to cover the second entry of the list, or roster 10 would not be among the
  // pitchers used.
  s.g.PitchersUsedCount[2] = 2;
  s.g.PitchersUsedList[2][2] = 10;
  EXPECT_EQ(DualSideViewOf(s.p, 2).bullpen.Rows(), 1);
}

TEST(DualPanels, BatterAndPitcherOfTheirSides) {
  Scene s;
  s.fx.Player(1, 4).FirstName = "Dan";
  s.fx.Player(1, 4).Bats = 'L';
  s.fx.Player(2, 1).Throws = 'R';
  // Seventeen outs are five full innings and two outs, shown as 5.2.
  s.fx.Player(2, 1).PitchingTotals[kGameKind - 1].OutsPitched = 17;
  BlockLine(s.fx.Player(2, 1).SplitPitchingLines, 1, kGameKind).Strikeouts = 4;
  s.g.GamePitchCount[2][1] = 80;
  const DualGameView view = DualGamescreen(s.p);
  ASSERT_TRUE(view.built);
  EXPECT_EQ(view.panel[1].player, 4);
  EXPECT_EQ(view.panel[1].caption, " (L)   Dan Dalton 2B");
  EXPECT_EQ(view.panel[1].tip, "Click to view statistics for Dan Dalton");
  EXPECT_EQ(view.panel[1].grid.Cell(2, 0), "C");
  EXPECT_EQ(view.panel[2].player, 1);
  EXPECT_EQ(view.panel[2].caption, "(R)   Pat Mercer P");
  // rfind with position 0 returns 0 only when the line begins with this text, so the rest of the
  // rating line is left open.
  EXPECT_EQ(view.panel[2].ratingLine.rfind("Pitches: 80  5.2 IP   4 K", 0), 0U) << view.panel[2].ratingLine;
  EXPECT_EQ(view.panel[2].grid.Cell(3, 5), "  5.2");

  s.g.PlayoffGameFlag = "Y";
  // Row 2 changes its letter with the kind of game, from "C" to "P" in a playoff game.
  EXPECT_EQ(DualGamescreen(s.p).panel[1].grid.Cell(2, 0), "P");
}

TEST(DualPanels, OnlyThePitchersPanelIsShownAndOnlyInTheThreeQuarterDisplay) {
  // Side 1 bats, side 2 fields; the full-screen display leaves both boxes alone.
  struct Case {
    int layout;
    bool batterShown, pitcherShown;
  } const cases[] = {{0, false, true}, {1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    Scene s;
    s.p.settings->record.Set(setting::PlayCallBoxLayout, static_cast<std::uint8_t>(c.layout));
    const DualGameView view = DualGamescreen(s.p);
    ASSERT_TRUE(view.built);
    // False means that the view asks for no showing of this panel. It does not say that the panel
    // is to be hidden.
    EXPECT_EQ(view.panel[1].makeVisible, c.batterShown);
    EXPECT_EQ(view.panel[2].makeVisible, c.pitcherShown);
    // Half an inning later the sides' panels change roles.
    s.fx.Bat(2, 4);
    const DualGameView after = DualGamescreen(s.p);
    EXPECT_EQ(after.panel[1].makeVisible, c.pitcherShown);
    EXPECT_EQ(after.panel[2].makeVisible, c.batterShown);
  }
}

TEST(DualPanels, APlayoffGameShowsThePlayoffsInRowTwoAndTodaysPlayoffLineInRowThree) {
  Scene s;
  s.g.PlayoffGameFlag = "Y";
  // The batter (visitors' place 4): 40 playoff at-bats, 4 of them today.
  PlayoffStatsRecord* batter = GamePlayerPlayoff(s.p, 1, 4);
  ASSERT_NE(batter, nullptr);
  // Both splits are cleared first, so numbers the fixture may have set cannot enter the sums.
  batter->PlayoffBattingLines[0] = {};
  batter->PlayoffBattingLines[0].AtBats = 10;
  batter->PlayoffBattingLines[0].BaseHits = 3;
  batter->PlayoffBattingLines[1] = {};
  batter->PlayoffBattingLines[1].AtBats = 30;
  batter->PlayoffBattingLines[1].BaseHits = 11;
  batter->PlayoffBattingLines[1].HomeRuns = 4;
  batter->PlayoffBattingLines[1].RunsBattedIn = 9;
  batter->PlayoffBattingExtras.BatterRuns = 6;
  // The record as it stood before the game. Row 3 is the current record less this copy, so the two
  // must differ by exactly today's line.
  PlayoffStatsRecord& batterStart = s.g.PlayerPlayoffStartTable[1][4];
  batterStart = *batter;
  // The start held 10 + 26 = 36 at-bats and 3 + 9 = 12 hits against 40 and 14 now. Today is
  // therefore 2 for 4, .500, with one home run, two batted in and one run.
  batterStart.PlayoffBattingLines[1].AtBats = 26;
  batterStart.PlayoffBattingLines[1].BaseHits = 9;
  batterStart.PlayoffBattingLines[1].HomeRuns = 3;
  batterStart.PlayoffBattingLines[1].RunsBattedIn = 7;
  batterStart.PlayoffBattingExtras.BatterRuns = 5;
  // The home pitcher: 9 playoff innings, 2 of them today.
  PlayoffStatsRecord* pitcher = GamePlayerPlayoff(s.p, 2, 1);
  ASSERT_NE(pitcher, nullptr);
  pitcher->PlayoffPitchingTotals = {};
  pitcher->PlayoffPitchingTotals.Wins = 2;
  pitcher->PlayoffPitchingTotals.Losses = 1;
  pitcher->PlayoffPitchingTotals.EarnedRuns = 4;
  // Twenty-seven outs with four earned runs give 4.00 for the playoffs, and 8 hits in 32 at-bats
  // give .250.
  pitcher->PlayoffPitchingTotals.OutsPitched = 27;
  pitcher->PlayoffPitchingLines[0] = {};
  pitcher->PlayoffPitchingLines[1] = {};
  pitcher->PlayoffPitchingLines[1].AtBats = 32;
  pitcher->PlayoffPitchingLines[1].BaseHits = 8;
  pitcher->PlayoffPitchingLines[1].Strikeouts = 10;
  PlayoffStatsRecord& pitcherStart = s.g.PlayerPlayoffStartTable[2][1];
  pitcherStart = *pitcher;
  // Today's share is one earned run in 27 - 21 = 6 outs, so 2.0 innings and 1 * 27 / 6 = 4.50. The
  // hits are 2 in 7 at-bats, .286, with three strikeouts.
  pitcherStart.PlayoffPitchingTotals.EarnedRuns = 3;
  pitcherStart.PlayoffPitchingTotals.OutsPitched = 21;
  pitcherStart.PlayoffPitchingLines[1].AtBats = 25;
  pitcherStart.PlayoffPitchingLines[1].BaseHits = 6;
  pitcherStart.PlayoffPitchingLines[1].Strikeouts = 7;

  const DualGameView view = DualGamescreen(s.p);
  const TextGrid& bat = view.panel[1].grid;
  struct Cell {
    int row, column;
    const char* text;
  } battingCells[] = {
      {2, 0, "P"}, {2, 1, " .350"}, {2, 2, " 40"}, {2, 3, " 14"}, {2, 6, " 4"}, {2, 7, "  9"}, {2, 8, "  6"},
      {3, 0, "G"}, {3, 1, " .500"}, {3, 2, "  4"}, {3, 3, "  2"}, {3, 6, " 1"}, {3, 7, "  2"}, {3, 8, "  1"},
  };
  for (const Cell& c : battingCells) EXPECT_EQ(bat.Cell(c.row, c.column), c.text) << c.row << "/" << c.column;
  const TextGrid& pitch = view.panel[2].grid;
  const Cell pitchingCells[] = {
      {2, 0, "P"}, {2, 1, " 4.00"}, {2, 2, " 2"},  {2, 3, " 1"},  {2, 5, "  9.0"}, {2, 6, "  8"}, {2, 9, " 10"},
      {2, 10, " .250"}, {3, 1, " 4.50"}, {3, 5, "  2.0"}, {3, 6, "  2"}, {3, 9, "  3"}, {3, 10, " .286"},
  };
  for (const Cell& c : pitchingCells) EXPECT_EQ(pitch.Cell(c.row, c.column), c.text) << c.row << "/" << c.column;
  // The panels read the playoff record and its copy; neither changes.
  EXPECT_EQ(GamePlayerPlayoff(s.p, 1, 4)->PlayoffBattingLines[1].AtBats, 30);
  EXPECT_EQ(s.g.PlayerPlayoffStartTable[2][1].PlayoffPitchingTotals.OutsPitched, 21);
}

TEST(DualLineup, TheOpposingPitchersHandChoosesTheSplitInModeThree) {
  Scene s;
  // Mode 3 starts its columns with the average, so column 3 holds " Avg" where the other tests
  // here find at-bats.
  Set(s.p.settings->record, setting::LineupStatsView, 0, 3);
  const auto team = static_cast<std::size_t>(s.p.working->SlotTeamNumber[1]);
  s.p.directory->TeamTable[team].TeamNickname = "Otters";
  s.p.directory->TeamTable[team].TeamAbbreviation = "RIV";
  // .400 against left-handers, .200 against right-handers, .250 in all.
  s.RealBatting(1, 2, 400, 100, 'R');
  PlayerRecord& pr = s.fx.Player(1, 2);
  BlockLine(pr.SplitBattingLines, 1, kRealKind).BaseHits = 40;
  BlockLine(pr.SplitBattingLines, 2, kRealKind).BaseHits = 60;
  const std::string nickname = "Otters";
  struct Case {
    int pitcher;
    char throws;
    const char* heading;  // empty: the nickname stays
    const char* average;
  } cases[] = {{1, 'L', " vs L", ".400"}, {1, 'R', " vs R", ".200"}, {0, 'L', "", ".250"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.throws) + std::to_string(c.pitcher));
    // With 0 nobody pitches. Roster 1 still throws left in that case, but his hand must not count,
    // so the whole season's .250 and the nickname appear.
    s.g.PlayerAtPosition[2][1] = c.pitcher;
    s.fx.Player(2, 1).Throws = c.throws;
    const TextGrid lineup = DualSideViewOf(s.p, 1).lineup;
    EXPECT_EQ(lineup.Cell(0, 2), *c.heading != '\0' ? std::string("RIV") + c.heading : nickname);
    EXPECT_EQ(Trim(lineup.Cell(2, 3)), c.average);
    EXPECT_EQ(lineup.Cell(0, 3), " Avg");
  }
}

TEST(DualGameView, NothingIsBuiltWhileZoomed) {
  Scene s;
  s.g.ZoomMode = 9;
  // Callers have to look at built before they use the panels or grids of the view.
  EXPECT_FALSE(DualGamescreen(s.p).built);
}

}  // namespace
}  // namespace bb
