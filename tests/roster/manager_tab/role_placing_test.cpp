#include "roster/manager_tab/role_placing.h"

#include <gtest/gtest.h>

#include "platform/numbers/index_cast.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "roster/manager_tab/preferred_relievers.h"
#include "support/test_program.h"

namespace bb {
namespace {

class RolePlacing : public ::testing::Test {
 protected:
  void SetUp() override {
    w.TeamSlot = 1;
    w.CurrentTeam = 4;
    w.SlotTeamNumber[1] = 4;
    for (int r = 1; r <= 80; ++r) {
      Player(r).PlayerTeamNumber = 4;
      Player(r).LastName = "Player" + std::to_string(r);
    }
  }
  PlayerRecord& Player(int r) { return w.PlayerTable[1][U(r)]; }
  RoleClick Left(RoleChart c, int held, int row, int column, int depthPosition = 2) {
    return ClickRoleChart(p, 1, held, c, row, column, ChartButton::Left, depthPosition);
  }
  RoleClick Right(RoleChart c, int row, int column, int depthPosition = 2) {
    return ClickRoleChart(p, 1, 0, c, row, column, ChartButton::Right, depthPosition);
  }
  std::uint8_t& Relief(int choice, int score, int inning) {
    return p.directory->ManagerTable[4].ReliefChoiceGrid[ReliefChoiceIndex(inning, score, choice)];
  }
  test::TestProgram t;
  Program& p = t.p();
  WorkingSet& w = *p.working;
};

// Each place is held by one player and each player holds one place per role and side.
TEST_F(RolePlacing, OnePlayerPerPlaceAndOnePlacePerRole) {
  // One cell twice: the second pitcher takes it.
  EXPECT_TRUE(Left(RoleChart::Closer, 10, 1, 1).keepHeld);
  EXPECT_EQ(Player(10).CloserChoice[0], 5);
  Left(RoleChart::Closer, 11, 1, 1);
  EXPECT_EQ(Player(10).CloserChoice[0], 0);
  EXPECT_EQ(Player(11).CloserChoice[0], 5);
  // Moved to another row: the value follows and the first row is empty.
  Left(RoleChart::Setup, 12, 1, 3);
  Left(RoleChart::Setup, 12, 3, 3);
  EXPECT_EQ(Player(12).SetupChoice[1], 3);
  EXPECT_EQ(Player(12).SetupChoice[0], 0);
  // Rotation and spot share one byte: a rotation starter moved to the spot grid leaves it.
  EXPECT_FALSE(Left(RoleChart::Rotation, 13, 0, 1).keepHeld);
  EXPECT_EQ(Player(13).RotationSlot, 14);
  Left(RoleChart::Spot, 13, 2, 1);
  EXPECT_EQ(Player(13).RotationSlot, 5);
  // A spot choice 1 at roster index 75 loses it to the next pitcher placed there.
  Player(75).RotationSlot = 7;
  Left(RoleChart::Spot, 14, 0, 2);
  EXPECT_EQ(Player(75).RotationSlot, 0);
  EXPECT_EQ(Player(14).RotationSlot, 7);
  // Long relief (column 1) and blowouts (column 3) of the misc grid, pinch hitters by hand.
  Left(RoleChart::Misc, 15, 5, 3);
  EXPECT_EQ(Player(15).BlowoutReliefChoice, 1);
  EXPECT_EQ(Player(15).LongReliefChoice, 0);
  Left(RoleChart::Pinch, 16, 15, 3);
  EXPECT_EQ(Player(16).PinchHitterChoice[1], 1);
  // Depth: the position shown and the side's column.
  Left(RoleChart::Depth, 17, 2, 4, 10);
  EXPECT_EQ(Player(17).DepthChartChoice[17], 6);
  Left(RoleChart::Depth, 17, 1, 1, 2);
  EXPECT_EQ(Player(17).DepthChartChoice[0], 7);
  EXPECT_EQ(Player(17).DepthChartChoice[17], 6);
}

// Cells that are not places, and a click with nobody held, change nothing.
TEST_F(RolePlacing, ClicksOutsideThePlacesDoNothing) {
  struct Case {
    RoleChart chart;
    int held, row, column;
  };
  const Case cases[] = {{RoleChart::Closer, 10, 1, 2}, {RoleChart::Closer, 10, 0, 1}, {RoleChart::Closer, 10, 6, 1},
                        {RoleChart::Pinch, 10, 16, 1}, {RoleChart::Depth, 10, 1, 2},  {RoleChart::Depth, 10, 8, 1},
                        {RoleChart::Rotation, 10, 0, 0}, {RoleChart::Spot, 0, 1, 1},  {RoleChart::Setup, 101, 1, 1}};
  for (const Case& c : cases) {
    const PlayerRecord before = Player(10);
    EXPECT_FALSE(Left(c.chart, c.held, c.row, c.column).acted);
    EXPECT_EQ(Player(10).CloserChoice, before.CloserChoice);
    EXPECT_EQ(Player(10).RotationSlot, before.RotationSlot);
    EXPECT_EQ(Player(10).DepthChartChoice, before.DepthChartChoice);
  }
  EXPECT_TRUE(t.prompts().Shown().empty());
}

// The right button clears the place on the relief and depth charts; not elsewhere.
TEST_F(RolePlacing, RightButtonClears) {
  Player(20).CloserChoice[1] = 4;
  Player(21).LongReliefChoice = 4;
  Player(22).RotationSlot = 14;
  EXPECT_TRUE(Right(RoleChart::Closer, 2, 3).acted);
  EXPECT_EQ(Player(20).CloserChoice[1], 0);
  EXPECT_TRUE(Right(RoleChart::Closer, 2, 3).acted);  // an empty place: nothing to clear
  EXPECT_EQ(Player(21).LongReliefChoice, 4);
  EXPECT_FALSE(Right(RoleChart::Rotation, 0, 1).acted);
  EXPECT_EQ(Player(22).RotationSlot, 14);
  Player(23).DepthChartChoice[4] = 7;  // first choice at shortstop vs left
  Right(RoleChart::Depth, 1, 1, 6);
  EXPECT_EQ(Player(23).DepthChartChoice[4], 0);
}

// The warnings name the player and do not stop the placing.
TEST_F(RolePlacing, ReliefAndStarterWarnings) {
  Player(30).DontPitchInRelief = 1;
  Player(30).DontPitchAsStarter = 1;
  t.prompts().ExpectMessage("Player30 is checked to NOT pitch in relief in his manager preferences!");
  Left(RoleChart::Closer, 30, 2, 1);
  EXPECT_EQ(Player(30).CloserChoice[0], 4);
  t.prompts().ExpectMessage("Player30 is checked to NOT pitch as a starter in his manager preferences!");
  Left(RoleChart::Rotation, 30, 1, 1);
  EXPECT_EQ(Player(30).RotationSlot, 13);
  Left(RoleChart::Pinch, 30, 1, 1);  // no warning for a pinch hitter
  EXPECT_EQ(t.prompts().Shown().size(), 2u);
  EXPECT_EQ(t.prompts().Shown()[0], "Warning!: Player30 is checked to NOT pitch in relief in his manager preferences!");
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures());
}

// The clear buttons clear their own roles only, after the question; No changes nothing.
TEST_F(RolePlacing, ClearButtons) {
  for (int r : {1, 100}) {
    Player(r).CloserChoice = {5, 4};
    Player(r).LongReliefChoice = 3;
    Player(r).RotationSlot = 12;
    Player(r).PinchHitterChoice = {15, 1};
    Player(r).DepthChartChoice.fill(2);
  }
  t.prompts().ExpectMessage("Are you sure..clear all usage?", PromptAnswer::No);
  EXPECT_FALSE(RunRoleCommand(p, 1, RoleCommand::ClearBullpen));
  EXPECT_EQ(Player(100).CloserChoice[0], 5);
  t.prompts().ExpectMessage("Are you sure..clear all usage?", PromptAnswer::Yes);
  EXPECT_TRUE(RunRoleCommand(p, 1, RoleCommand::ClearBullpen));
  t.prompts().ExpectMessage("Clear all pinch hitting choices?", PromptAnswer::Yes);
  EXPECT_TRUE(RunRoleCommand(p, 1, RoleCommand::ClearPinchHitters));
  for (int r : {1, 100}) {
    EXPECT_EQ(Player(r).CloserChoice[1], 0);
    EXPECT_EQ(Player(r).LongReliefChoice, 0);
    EXPECT_EQ(Player(r).PinchHitterChoice[0], 0);
    EXPECT_EQ(Player(r).RotationSlot, 12);
    EXPECT_EQ(Player(r).DepthChartChoice[9], 2);
  }
  t.prompts().ExpectMessage("Clear all position depth charts?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Are you sure..clear all usage?", PromptAnswer::Yes);
  RunRoleCommand(p, 1, RoleCommand::ClearDepthCharts);
  RunRoleCommand(p, 1, RoleCommand::ClearRotation);
  EXPECT_EQ(Player(100).DepthChartChoice[17], 0);
  EXPECT_EQ(Player(100).RotationSlot, 0);
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures());
}

// Preferred relievers: a pitcher stands once per situation, refusals say why, a
// choice naming a player who left is cleared when shown, and clear-all clears all.
TEST_F(RolePlacing, PreferredRelievers) {
  const int tied = 3, seventh = 3;
  Relief(2, tied, seventh) = 40;
  Relief(1, tied, seventh) = 41;
  ASSERT_TRUE(PlacePreferredReliever(p, 1, 40, tied, seventh, 0));
  EXPECT_EQ(Relief(1, tied, seventh), 40);
  EXPECT_EQ(Relief(2, tied, seventh), 0);
  // The entry's place in the record is (choice - 1) x 49 + score x 7 + inning.
  EXPECT_EQ(p.directory->ManagerTable[4].ReliefChoiceGrid[0 * 49 + 3 * 7 + 3], 40);
  t.prompts().ExpectMessage("You must highlight a pitcher!");
  EXPECT_FALSE(PlacePreferredReliever(p, 1, 0, tied, seventh, 1));
  t.prompts().ExpectMessage("You must select a score and inning!");
  EXPECT_FALSE(PlacePreferredReliever(p, 1, 41, -1, seventh, 1));
  Relief(3, 6, 0) = 50;
  Player(50).PlayerTeamNumber = 9;  // traded away
  EXPECT_EQ(CheckPreferredRelievers(p, 1, 6, 0)[2], 0);
  EXPECT_EQ(Relief(3, 6, 0), 0);
  Relief(3, 0, 6) = 7;
  ClearPreferredRelievers(p, 1);
  for (std::uint8_t e : p.directory->ManagerTable[4].ReliefChoiceGrid) ASSERT_EQ(e, 0);
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Failures());
}

// The drag picture follows the pointer over a chart (the preferred relievers' frame
// adds its own place) and is hidden unless a player 1..100 is held.
TEST(ChartDrag, FollowsThePointerWhileAPlayerIsHeld) {
  struct Case {
    ChartDragInputs in;
    ChartDragPlace want;
  } cases[] = {
      {{150, 300, 150, 7000, 90, 420, 0, 0, 12}, {true, 150 + 150 + 90 + 200, 8183}},   // 1.06 x 7720 = 8183.2
      {{150, 300, 150, 7000, 90, 420, 2000, 500, 100}, {true, 2590, 8713}},              // in the frame: 1.06 x 8220
      {{0, 0, 0, 0, 0, 0, 0, 0, 1}, {true, 200, 0}},
      {{150, 300, 150, 7000, 90, 420, 0, 0, 0}, {false, 0, 0}},
      {{150, 300, 150, 7000, 90, 420, 0, 0, 101}, {false, 0, 0}},
  };
  for (const Case& c : cases) {
    const ChartDragPlace d = ChartDragPicture(c.in);
    EXPECT_EQ(d.shown, c.want.shown) << c.in.rosterIndex;
    EXPECT_EQ(d.left, c.want.left) << c.in.rosterIndex;
    EXPECT_EQ(d.top, c.want.top) << c.in.rosterIndex;
  }
}

}  // namespace
}  // namespace bb
