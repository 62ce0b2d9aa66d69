/*
 * Checks the rendered scoresheet line by line, blanks included. SetUp gives both sides a leadoff
 * starter and side 1 a pinch hitter; each test then writes notations, turn counts or pitcher
 * entries into the game state and renders it through SaveScoresheetText. Rendering leaves the turn
 * count alone, while NormaliseFinishedGame changes it.
 */
#include <gtest/gtest.h>

#include "game/text/end_of_game.h"
#include "game/text/game_texts.h"
#include "support/test_program.h"
#include "game/text/text_fixture.h"

namespace bb {
namespace {

class ScoreSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpTextTeams(p);
    GameState& g = *p.game;
    g.Inning = 9;
    g.LineupSpotCode[1][1] = 21;  // spot 1 starter
    g.LineupSpotCode[1][2] = 22;  // his pinch hitter
    g.SubstitutionMark[1][2] = PositionMark::FromText("PH");
    g.LineupSpotCode[2][1] = 21;
  }
  std::vector<std::string> Side1Rows() {
    const auto lines = SaveScoresheetText(p);
    return {lines.begin() + 4, lines.end()};
  }
  // p refers into t, so t has to be declared, and with it constructed, first.
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(ScoreSheet, StarterAndPinchHitterRows) {
  GameState& g = *p.game;
  g.ScoresheetNotation.At(1, 1, 1) = "S";
  g.ScoresheetNotation.At(1, 1, 2) = "K";
  const auto rows = Side1Rows();
  EXPECT_EQ(rows[0], "1985 Riverton          Ab1                ");
  EXPECT_EQ(rows[1], "1 V1                 S                    ");
  EXPECT_EQ(rows[2], "   V2 PH             K                    ");
}

TEST_F(ScoreSheet, SixTurnsMakeTwoBlocksAndLongNotationsAreCut) {
  GameState& g = *p.game;
  g.BattingOrderCycle[1] = 6;
  for (int c = 1; c <= 6; ++c) g.ScoresheetNotation.At(c, 1, 1) = "G63";
  g.ScoresheetNotation.At(6, 1, 1) = "S,3H,2H,12,E5,E6,B2,1";
  const auto rows = Side1Rows();
  EXPECT_EQ(rows[0].substr(0, 26), "1985 Riverton          Ab1");
  EXPECT_EQ(rows[3], std::string(21, ' ') + "  Ab6" + std::string(16, ' '));
  // The cell is 21 wide and the notation 21 characters long: the first 20 are kept and a blank
  // closes the cell, which loses the final 1.
  EXPECT_EQ(rows[4].substr(21), "S,3H,2H,12,E5,E6,B2, ");
}

TEST_F(ScoreSheet, AFinishedGameDropsAnEmptyLastTurnOnce) {
  GameState& g = *p.game;
  p.session.GameOver = "Y";
  // Turns 2 and 3 are both empty, yet only the last is dropped: Ab2 stays in the heading.
  g.BattingOrderCycle[1] = 3;
  g.ScoresheetNotation.At(1, 1, 1) = "S";
  const auto rows = Side1Rows();
  EXPECT_NE(rows[0].find("Ab2"), std::string::npos);
  EXPECT_EQ(rows[0].find("Ab3"), std::string::npos);
  // The game is not changed by the rendering; the finished game's correction
  // drops the turn once, and the turn before it is kept when it has notations.
  EXPECT_EQ(g.BattingOrderCycle[1], 3);
  g.ScoresheetNotation.At(2, 1, 1) = "K";
  NormaliseFinishedGame(p);
  // The first call takes the count from 3 to 2; the second finds the K in turn 2 and leaves it.
  NormaliseFinishedGame(p);
  EXPECT_EQ(g.BattingOrderCycle[1], 2);
}

TEST_F(ScoreSheet, PitchersInAndOut) {
  GameState& g = *p.game;
  g.PitchersUsedCount[1] = 3;
  g.PitchersUsedList[1][1] = 10;
  g.PitchersUsedList[1][2] = 11;
  g.PitchersUsedList[1][3] = 10;  // back on the mound: written once
  test::Player(p, 1, 10).ShortName = "Longername Pitch";
  g.driver.PitcherEntryPoint[1][10] = "AB1-1";
  g.driver.PitcherExitPoint[1][10] = "AB3-4";
  g.driver.PitcherEntryPoint[1][11] = "AB3-4";
  // An empty exit point is written as End.
  g.driver.PitcherExitPoint[1][11] = "";
  const auto lines = SaveScoresheetText(p);
  auto at = std::find(lines.begin(), lines.end(), "Riverton         IN    OUT");
  ASSERT_NE(at, lines.end());
  // The name is cut to 12 characters.
  EXPECT_EQ(*(at + 1), "Longername P     AB1-1 End");
  EXPECT_EQ(*(at + 2), "V11              AB3-4 End");
  EXPECT_EQ(*(at + 3), "");
}

}  // namespace
}  // namespace bb
