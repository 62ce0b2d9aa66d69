/*
 * Checks the depth chart screen by setting role numbers on loaded players and comparing the grids
 * that come back, cell by cell. The fixture loads one club into slot 1 and clears its roles, a
 * test sets the few it needs, and Show() turns them into a display. The roles count downwards, so
 * the highest number lands in the top row, and numbers outside a grid's range are left out of it
 * but kept in the record. Later tests cover the conditions that stop a redraw, the preferred
 * relievers and the choice of player photo.
 */
#include "roster/depth_charts.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/stats/pitcher_rates.h"
#include "platform/grid/number_text.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class DepthChartsTest : public ::testing::Test {
 protected:
  static constexpr int kClub = 3;
  // The order matters: the league files must exist before the directory is loaded from them, and
  // the slot, current team and slot's team number are set before LoadTeam, which is given only the
  // program. The roles are cleared last, since loading would bring the fixture's own back.
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p());
    test::WriteFixtureLeagueOf(p(), {kClub, 4});
    LoadTeamDirectory(p());
    w().TeamSlot = 1;
    w().CurrentTeam = kClub;
    w().SlotTeamNumber[1] = kClub;
    LoadTeam(p());
    // No roles: each test sets the ones it shows.
    for (int r = 1; r <= kRosterPlaces; ++r) {
      PlayerRecord& x = Player(r);
      x.RotationSlot = x.LongReliefChoice = x.BlowoutReliefChoice = 0;
      x.CloserChoice.fill(0);
      x.SetupChoice.fill(0);
      x.PinchHitterChoice.fill(0);
      x.DepthChartChoice.fill(0);
    }
    p().directory->ManagerTable[kClub].ReliefChoiceGrid.fill(0);
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  PlayerRecord& Player(int index) { return w().PlayerTable[1][static_cast<std::size_t>(index)]; }
  std::string Short(int index) { return std::string(TrimmedView(Player(index).ShortName)); }
  // Builds the expected text from the same rate calculation, rounded to two decimals, so the tests
  // need no fixed earned run average for fixture players.
  std::string Era(int index, int statSet) {
    const PitcherRateStats s = CalcPitcherRateStats(p(), 1, index, statSet);
    return MaskText(std::atof(s.FormulaResultText.c_str()), "#######0.00");
  }
  // The screen state is a member, so flags changed by one call are seen by the next call in the
  // same test.
  DepthChartsDisplay Show(DepthChartsInputs in = {}) { return ShowDepthCharts(p(), screen, in); }
  test::TestProgram t;
  RosterScreenState screen;
};

TEST_F(DepthChartsTest, ReliefGridsRankChoicesAndTheLaterPlayerWins) {
  // A relief choice runs from 5, the first, down to 1, and its row is 6 minus the choice: 5 goes
  // to row 1, 3 to row 3 and 1 to row 5.
  Player(19).LongReliefChoice = 5;
  Player(20).LongReliefChoice = 5;  // the same rank: the higher roster index shows
  Player(21).LongReliefChoice = 1;
  Player(22).LongReliefChoice = 9;  // out of range: shown nowhere, kept in the record
  Player(23).BlowoutReliefChoice = 3;
  // The two entries are against left and right. The 5 puts him in row 1 of the left column and the
  // 4 in row 2 of the right one.
  Player(24).CloserChoice = {5, 4};
  // Six is just past the top choice, so it must leave the whole right column blank instead of
  // landing in the heading row.
  Player(25).SetupChoice = {0, 6};
  const DepthChartsDisplay d = Show();
  ASSERT_TRUE(d.drawn);
  const TextGrid& misc = d.MiscGrid;
  ASSERT_EQ(misc.Rows(), 6);
  EXPECT_EQ(misc.Cell(0, 1), "Long Relief");
  EXPECT_EQ(misc.Cell(0, 3), "Blowout");
  EXPECT_EQ(misc.Cell(3, 0), "3");
  EXPECT_EQ(misc.Cell(1, 1), std::string(1, Player(20).Throws) + "  " + Short(20));
  EXPECT_EQ(misc.Cell(5, 1), std::string(1, Player(21).Throws) + "  " + Short(21));
  EXPECT_EQ(misc.Cell(3, 3), std::string(1, Player(23).Throws) + "  " + Short(23));
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(misc.Cell(row, 1).find(Short(22)), std::string::npos);
  EXPECT_EQ(Player(22).LongReliefChoice, 9);
  EXPECT_EQ(d.CloserGrid.Cell(0, 1), "Closer vs L");
  EXPECT_EQ(d.CloserGrid.Cell(1, 1), std::string(1, Player(24).Throws) + " " + Short(24));
  EXPECT_EQ(d.CloserGrid.Cell(2, 3), std::string(1, Player(24).Throws) + " " + Short(24));
  EXPECT_EQ(d.SetupGrid.Cell(0, 3), "Setup vs R");
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(d.SetupGrid.Cell(row, 3), "");
  EXPECT_EQ(Player(25).SetupChoice[1], 6);
  EXPECT_EQ(d.MiscGrid.columnWidths, (std::vector<int>{150, 1050, 360, 1050, 390}));
  EXPECT_EQ(d.DepthGrid.columnWidths[1], 960);
}

TEST_F(DepthChartsTest, RotationSpotStartersAndEraCells) {
  // One slot number serves two grids. Slots 14 down to 8 are starters 1 to 7 (row 14 minus slot),
  // and slots 7 down to 1 are the spot choices (row 7 minus slot). Thus 14 and 8 fill the first
  // and last starter rows, 7 opens the spot grid and 20 fits neither.
  Player(14).RotationSlot = 14;
  Player(15).RotationSlot = 8;
  Player(16).RotationSlot = 7;
  Player(17).RotationSlot = 20;
  const DepthChartsDisplay d = Show();
  EXPECT_EQ(d.RotationGrid.Cell(0, 0), "Starter 1");
  EXPECT_EQ(d.RotationGrid.Cell(6, 0), "Starter 7");
  EXPECT_EQ(d.SpotGrid.Cell(6, 0), "Choice 7");
  EXPECT_EQ(d.RotationGrid.Cell(0, 1), std::string(1, Player(14).Throws) + "    " + Short(14));
  EXPECT_EQ(d.RotationGrid.Cell(0, 2), Era(14, 1) + "   ");
  // Keeps the comparison above from being met by a cell of blanks alone.
  EXPECT_NE(Era(14, 1), "");
  EXPECT_EQ(d.RotationGrid.Cell(6, 1), std::string(1, Player(15).Throws) + "    " + Short(15));
  EXPECT_EQ(d.SpotGrid.Cell(0, 1), std::string(1, Player(16).Throws) + "    " + Short(16));
  // The order array counts starters from 1, so slot 14 is entry 1 and slot 8 is entry 7. A starter
  // nobody holds reads 0, which is no roster index.
  EXPECT_EQ(d.RotationOrder[1], 14);
  EXPECT_EQ(d.RotationOrder[7], 15);
  EXPECT_EQ(d.RotationOrder[2], 0);
  EXPECT_EQ(Player(17).RotationSlot, 20);
  EXPECT_EQ(d.rotationTips[1], " " + std::string(TrimmedView(Player(14).FirstName)) + " " +
                                   std::string(TrimmedView(Player(14).LastName)) + " ");
  EXPECT_EQ(d.rotationPhotos[2].rosterIndex, 0);
}

TEST_F(DepthChartsTest, DepthChartRangesArmsAndTheDesignatedHitter) {
  // The array holds nine positions against left and then nine against right, so the catcher is
  // entry 0 or 9 and the designated hitter 8 or 17. Choice 7 is the starter and the row is 8 minus
  // the choice, which puts the 6 in row 2.
  Player(1).DepthChartChoice[0] = 7;   // catcher vs left, the starter
  Player(2).DepthChartChoice[9] = 6;   // catcher vs right, second
  Player(3).DepthChartChoice[8] = 7;   // designated hitter vs left
  Player(4).DepthChartChoice[18 - 1] = 7;  // designated hitter vs right
  Player(5).DepthChartChoice[0] = 9;   // out of range: passed over and kept
  Player(1).CatcherArm = 6;
  w().PositionRange[1][1][2] = 8;
  DepthChartsInputs in;
  DepthChartsDisplay d = Show(in);
  // The position is the list index plus 2: the default index 0 gives the catcher, 2, and index 8
  // gives 10.
  EXPECT_EQ(d.PositionNumber, 2);
  EXPECT_EQ(d.onlyPositionCaption, "Only Display " + p().settings->tables.PositionAbbreviations[2]);
  EXPECT_EQ(d.DepthGrid.Cell(0, 4), "vs Right");
  EXPECT_EQ(d.DepthGrid.Cell(1, 1), Short(1));
  EXPECT_EQ(d.DepthGrid.Cell(1, 3), "6");
  EXPECT_EQ(d.DepthGrid.Cell(2, 4), Short(2));
  EXPECT_EQ(d.DepthChartStarter[1], 1);
  // Player 2 is only second against right, and a second choice is not moved up to starter.
  EXPECT_EQ(d.DepthChartStarter[2], 0);
  EXPECT_EQ(Player(5).DepthChartChoice[0], 9);
  EXPECT_FALSE(d.DepthGrid.Cell(1, 2).empty());

  in.depthListIndex = 8;  // the designated hitter
  d = Show(in);
  EXPECT_EQ(d.PositionNumber, 10);
  EXPECT_EQ(d.DepthGrid.Cell(1, 1), Short(3));
  EXPECT_EQ(d.DepthGrid.Cell(1, 4), Short(4));
  // A designated hitter does not field, so the range and arm columns stay blank on both sides.
  for (int c : {2, 3, 5, 6}) EXPECT_EQ(d.DepthGrid.Cell(1, c), "");
  EXPECT_EQ(d.DepthChartStarter[1], 3);
  EXPECT_EQ(d.DepthChartStarter[2], 4);

  // Hidden real statistics: no ranges.
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  in.depthListIndex = 0;
  d = Show(in);
  EXPECT_EQ(d.DepthGrid.Cell(1, 1), Short(1));
  EXPECT_EQ(d.DepthGrid.Cell(1, 2), "");
  // With real statistics hidden, drawing leaves the working statistics set at 2; the pinch hitter
  // test sees 1 while they are shown.
  EXPECT_EQ(w().StatSet, 2);
}

TEST_F(DepthChartsTest, PinchAveragesBySplitAndStatisticsSet) {
  // Pinch choices run from 15 down to 1 and the row is 16 minus the choice, so he is first against
  // left and last against right.
  Player(10).PinchHitterChoice = {15, 1};
  StatLine& realLeft = BlockLine(Player(10).SplitBattingLines, 1, 1);
  // 13 hits in 40 at-bats give .325 from the real line. The replay line below has 2 in 10, so the
  // average becomes .200 once real statistics are hidden, which shows which line was read.
  realLeft.AtBats = 40;
  realLeft.BaseHits = 13;
  StatLine& realRight = BlockLine(Player(10).SplitBattingLines, 2, 1);
  realRight.AtBats = 0;
  StatLine& replayLeft = BlockLine(Player(10).SplitBattingLines, 1, 2);
  replayLeft.AtBats = 10;
  replayLeft.BaseHits = 2;
  DepthChartsDisplay d = Show();
  EXPECT_EQ(d.PinchGrid.Rows(), 16);
  EXPECT_EQ(d.PinchGrid.Cell(0, 2), "   Avg");
  EXPECT_EQ(d.PinchGrid.Cell(15, 0), "15");
  EXPECT_EQ(d.PinchGrid.Cell(1, 1), std::string(TrimmedRight(Player(10).ShortName)));
  EXPECT_EQ(d.PinchGrid.Cell(1, 2), "  .325");
  EXPECT_EQ(d.PinchGrid.Cell(15, 3), std::string(TrimmedRight(Player(10).ShortName)));
  EXPECT_EQ(d.PinchGrid.Cell(15, 4), "  .000");  // no at-bats
  EXPECT_EQ(w().StatSet, 1);
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  d = Show();
  EXPECT_EQ(d.PinchGrid.Cell(1, 2), "  .200");
}

TEST_F(DepthChartsTest, GuardsAndTheOneShotSkip) {
  Player(14).RotationSlot = 14;
  screen.SkipNextDepthChartRefresh = 1;
  EXPECT_FALSE(Show().drawn);
  // The refused call uses up the skip flag. The three guards that follow are not cleared by a
  // call, so the loop resets each one itself.
  EXPECT_EQ(screen.SkipNextDepthChartRefresh, 0);
  for (int* guard : {&screen.RosterScreenLoading, &screen.TeamReportsActive, &screen.RosterDateResetRunning}) {
    *guard = 1;
    EXPECT_FALSE(Show().drawn);
    *guard = 0;
  }
  DepthChartsInputs hidden;
  hidden.windowVisible = false;
  EXPECT_FALSE(Show(hidden).drawn);
  // Slot 1 still holds club 3, so a current team of 4 no longer matches the loaded roster and
  // nothing is drawn.
  w().CurrentTeam = 4;
  EXPECT_FALSE(Show().drawn);
  w().CurrentTeam = kClub;
  screen.SelectedPlayerIndex = 5;
  w().RosterIndex = 5;
  EXPECT_TRUE(Show().drawn);
  // A completed drawing drops the selection in both the screen and the working set; the refused
  // calls return before this point.
  EXPECT_EQ(screen.SelectedPlayerIndex, 0);
  EXPECT_EQ(w().RosterIndex, 0);
}

TEST_F(DepthChartsTest, PreferredRelieversOnlyOfTheClub) {
  ManagerRecord& m = p().directory->ManagerTable[kClub];
  // The index takes the inning group before the score situation, while the call below takes the
  // situation first: (2, 3) here is (3, 2) there.
  m.ReliefChoiceGrid[ReliefChoiceIndex(2, 3, 1)] = 19;   // tied, 6th inning: first choice
  m.ReliefChoiceGrid[ReliefChoiceIndex(2, 3, 2)] = 150;  // no roster index
  m.ReliefChoiceGrid[ReliefChoiceIndex(2, 3, 3)] = 20;
  Player(20).PlayerTeamNumber = 4;                        // has left the club
  const TextGrid g = ShowPitcherChoiceHeaders(p(), 3, 2, 2000);
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.Cell(0, 0), "1st Choice");
  EXPECT_EQ(g.Cell(2, 0), "3rd Choice");
  EXPECT_EQ(g.Cell(0, 1), std::string(TrimmedRight(Player(19).ShortName)));
  EXPECT_EQ(g.Cell(1, 1), "");
  EXPECT_EQ(g.Cell(2, 1), "");
  EXPECT_EQ(g.columnWidths, (std::vector<int>{700, 1340}));
  EXPECT_EQ(m.ReliefChoiceGrid[ReliefChoiceIndex(2, 3, 2)], 150);
  // A situation of -1 means none is selected, and it gives a blank cell instead of reading outside
  // the grid.
  EXPECT_EQ(ShowPitcherChoiceHeaders(p(), -1, 2, 2000).Cell(0, 1), "");
  EXPECT_EQ(std::string(kScoreSituations[3]), "Tied");
  EXPECT_EQ(std::string(kInningGroups[2]), "6th Inning");
}

TEST_F(DepthChartsTest, PhotosByFileOrGenericFigure) {
  if (p().settings->PlayerPhotoFolder.empty()) p().settings->PlayerPhotoFolder = t.root() / "photos";
  std::filesystem::create_directories(p().settings->PlayerPhotoFolder);
  auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(p().settings->PlayerPhotoFolder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  // These two sit on either side of the limit: a file must be larger than 50 bytes to be used as a
  // photo.
  write("big.jpg", 51);
  write("small.jpg", 50);
  // Ten times the limit, so it is turned down for its name and not for its size.
  write("other.png", 500);
  Player(14).PhotoFile = "big.jpg";
  EXPECT_EQ(PhotoShownFor(p(), 1, 14).file.filename(), "big.jpg");
  Player(14).PhotoFile = "small.jpg";
  EXPECT_TRUE(PhotoShownFor(p(), 1, 14).file.empty());
  Player(14).PhotoFile = "other.png";
  EXPECT_TRUE(PhotoShownFor(p(), 1, 14).file.empty());
  // No photo: the figure of his main real position, mirrored for a left-hander.
  Player(14).PhotoFile = "";
  // The fixture's own games are cleared first so that only the counts set here decide the main
  // position.
  for (auto& f : Player(14).FieldingByPosition) f.GamesAtPosition = 0;
  Player(14).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 8))].GamesAtPosition = 30;
  Player(14).Throws = 'L';
  const PlayerPhotoShown outfield = PhotoShownFor(p(), 1, 14);
  EXPECT_EQ(outfield.generic, (GenericPictureChoice{GenericRole::Outfielder, true}));
  // One game more than his 30 in the outfield makes pitcher the main position.
  Player(14).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 1))].GamesAtPosition = 31;
  Player(14).Throws = 'R';
  EXPECT_EQ(PhotoShownFor(p(), 1, 14).generic, (GenericPictureChoice{GenericRole::Pitcher, false}));
  EXPECT_EQ(PhotoShownFor(p(), 1, 0).rosterIndex, 0);
}

}  // namespace
}  // namespace bb
