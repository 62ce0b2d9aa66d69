// The fielding editor (a position at a time, the outfield totals and their question,
// range bounds, the widths of the byte counts, clearing all fielding statistics) and
// the general editor (names, hands, coded ratings, contract years, the Enter key).
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/grid_editors/fielding_grid.h"
#include "support/test_program.h"

namespace bb {
namespace {

class FieldingGridTest : public ::testing::Test {
 protected:
  PlayerRecord& Player(int index) { return t.p().working->PlayerTable[1][static_cast<std::size_t>(index)]; }
  void SetUp() override {
    Player(1).ShortName = "Irwin";
    Player(1).FirstName = "Ike";
    Player(1).LastName = "Irwin";
    Player(4).ShortName = "Jones";
    Player(4).LastName = "Jones";
    rows.listed = {0, 1, 4};
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  void Type(GridFrame& g, int row, int column, const std::string& text) {
    ASSERT_TRUE(g.Click(row, column));
    g.Type(text);
  }
  FieldingLine& Line(int player, int kind, int position) {
    return Player(player).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
  }
  test::TestProgram t;
  EditorRows rows;
  StatEditorChoice choice{1, 1};
};

TEST_F(FieldingGridTest, OpensAtThePitcherAndEditsAPosition) {
  Line(1, 1, 1).GamesAtPosition = 30;
  Player(1).FieldingRange[0] = 6;
  choice.FieldingPosition = 0;
  FieldingGridEditor g(t.p(), choice, rows);
  g.Display();
  EXPECT_EQ(g.Position(), 1);
  EXPECT_EQ(g.Label(), "Pitcher");
  EXPECT_EQ(g.Grid().Columns(), 8);
  EXPECT_EQ(g.Grid().Cell(1, 1), "30");
  EXPECT_EQ(g.Grid().Cell(1, 7), "6");
  // The catcher's grid: arm and passed balls of the edited kind; typed values are
  // saved to the pitcher's line before the switch.
  Type(g, 1, 1, "31");
  ASSERT_TRUE(g.ChoosePosition(2));
  EXPECT_EQ(Line(1, 1, 1).GamesAtPosition, 31);
  EXPECT_EQ(g.Grid().Columns(), 10);
  EXPECT_EQ(g.Grid().Cell(0, 9), "PBalls");
  struct Case {
    int column;
    const char* typed;
    int stored;  // -1: refused with a message, the field keeps 5
  };
  const Case cases[] = {{7, "11", -1},  {7, "10", 10},   {8, "-1", -1},  {8, "3", 3},     {9, "99", 99},
                        {4, "999", -1}, {4, "256", -1},  {4, "255", 255}, {6, "10", -1}, {2, "2000", 2000},
                        {1, "300", -1}, {9, "100", -1}};
  for (const Case& c : cases) {
    Player(4).FieldingRange[1] = 5;
    Player(4).CatcherArm = 5;
    Player(4).PassedBalls[0] = 5;
    Line(4, 1, 2) = {5, 5, 5, 5, 5, 5, 5, 5};
    g.Display();
    Type(g, 2, c.column, c.typed);
    if (c.stored < 0) t.prompts().ExpectMessage("Jones: " + std::string(c.typed));
    g.Save();
    const long long values[] = {0, Line(4, 1, 2).GamesAtPosition, Line(4, 1, 2).Putouts, Line(4, 1, 2).Assists,
                                Line(4, 1, 2).FieldingErrors, Line(4, 1, 2).DoublePlaysTurned,
                                Line(4, 1, 2).TriplePlaysTurned, Player(4).FieldingRange[1], Player(4).CatcherArm,
                                Player(4).PassedBalls[0]};
    EXPECT_EQ(values[c.column], c.stored < 0 ? 5 : c.stored) << c.column << " " << c.typed;
    // A refused entry gives way to what the field keeps.
    if (c.stored < 0) {
      EXPECT_EQ(g.Grid().Cell(2, c.column), "5") << c.column << " " << c.typed;
    }
    EXPECT_EQ(Player(4).PassedBalls[1], 0);
  }
  // The shortstop's grid has the pivot; positions stay between editors.
  ASSERT_TRUE(g.ChoosePosition(6));
  EXPECT_EQ(g.Grid().Cell(0, 8), "Pivot");
  FieldingGridEditor again(t.p(), choice, rows);
  EXPECT_EQ(again.Position(), 6);
}

TEST_F(FieldingGridTest, OutfieldTotals) {
  for (int of : {7, 8, 9}) {
    Line(1, 2, of).GamesAtPosition = 10;
    Line(1, 2, of).Putouts = 20;
  }
  StatEditorChoice replay{2, 1, 8};
  FieldingGridEditor g(t.p(), replay, rows);
  g.Display();
  Type(g, 1, 1, "33");  // typed before the question: saved to center field either way
  t.prompts().ExpectMessage("Entering outfield totals will alter Left,Center and Right Field totals.",
                            PromptAnswer::No);
  EXPECT_FALSE(g.ChoosePosition(10));
  EXPECT_EQ(g.Position(), 8);
  EXPECT_EQ(Line(1, 2, 8).GamesAtPosition, 33);
  EXPECT_EQ(g.Grid().Cell(1, 1), "33");
  t.prompts().ExpectMessage("Entering outfield totals will alter", PromptAnswer::Yes);
  ASSERT_TRUE(g.ChoosePosition(10));
  EXPECT_EQ(g.Label(), "Outfield Total");
  EXPECT_EQ(g.Grid().Cell(1, 1), "53");
  EXPECT_EQ(g.Grid().Cell(1, 2), "60");
  EXPECT_EQ(g.Grid().Cell(1, 7), "");
  Type(g, 1, 1, "150");
  Type(g, 1, 2, "300");
  Type(g, 1, 4, "900");  // a third of it is more than a byte holds: refused
  Type(g, 2, 5, "90");
  t.prompts().ExpectMessage("Ike Irwin: 900 errors (0 to 765)");
  g.Save();
  for (int of : {7, 8, 9}) {
    EXPECT_EQ(Line(1, 2, of).GamesAtPosition, 50) << of;
    EXPECT_EQ(Line(1, 2, of).Putouts, 100) << of;
    EXPECT_EQ(Line(1, 2, of).FieldingErrors, 0) << of;
    EXPECT_EQ(Line(4, 2, of).DoublePlaysTurned, 30) << of;
    EXPECT_EQ(Line(1, 1, of).GamesAtPosition, 0) << of;  // the real lines stay
  }
}

TEST_F(FieldingGridTest, ClearAllFieldingStatisticsClearsTheEditedKind) {
  PlayerRecord& unlisted = Player(9);
  for (int k = 1; k <= 2; ++k) {
    for (int pos = 1; pos <= 9; ++pos) {
      Line(9, k, pos) = {4, 4, 4, 4, 4, 4, 4, 4};
      Line(1, k, pos) = {4, 4, 4, 4, 4, 4, 4, 4};
    }
  }
  unlisted.PassedBalls = {3, 3, 3};
  unlisted.FieldingRange.fill(7);
  unlisted.CatcherArm = 7;
  StatEditorChoice replay{2, 1, 3};
  FieldingGridEditor g(t.p(), replay, rows);
  g.Display();
  t.prompts().ExpectMessage("Clear All Stats?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Are you sure..clear all fielding stats?", PromptAnswer::Yes);
  ASSERT_TRUE(g.ClearAllFieldingStatistics());
  EXPECT_EQ(t.prompts().Beeps(), 1);
  // Replay: the replay counts and passed balls go, the games started stay, the real
  // lines and the ratings are kept.
  EXPECT_EQ(Line(9, 2, 5), (FieldingLine{0, 0, 0, 0, 0, 0, 0, 4}));
  EXPECT_EQ(Line(9, 1, 5).GamesAtPosition, 4);
  EXPECT_EQ(unlisted.PassedBalls[1], 0);
  EXPECT_EQ(unlisted.PassedBalls[0], 3);
  EXPECT_EQ(unlisted.FieldingRange[4], 7);
  EXPECT_EQ(g.Grid().Cell(1, 1), "");
  // Real: the ratings too.
  FieldingGridEditor real(t.p(), choice, rows);
  real.Display();
  t.prompts().ExpectMessage("Clear All Stats?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Are you sure..clear all fielding stats?", PromptAnswer::Yes);
  ASSERT_TRUE(real.ClearAllFieldingStatistics());
  EXPECT_EQ(Line(1, 1, 2).Putouts, 0);
  EXPECT_EQ(unlisted.PassedBalls[0], 0);
  EXPECT_EQ(unlisted.FieldingRange[4], 0);
  EXPECT_EQ(unlisted.CatcherArm, 0);
  // The spreadsheet's own clear: no beep before the first question.
  t.prompts().ExpectMessage("Clear All Stats?", PromptAnswer::No);
  EXPECT_FALSE(real.ClearSheet());
  EXPECT_EQ(t.prompts().Beeps(), 2);
}

TEST_F(FieldingGridTest, GeneralEditor) {
  PlayerRecord& a = Player(1);
  a.Bats = 'R';
  a.Throws = 'R';
  a.Age = 27;
  a.BuntSacRating = 0;
  a.StealJumpRating = 104;
  a.ContractYear = 1999;
  GeneralGridEditor g(t.p(), choice, rows);
  g.Display();
  EXPECT_EQ(g.Grid().Columns(), 17);
  EXPECT_EQ(g.Grid().Cell(0, 0), "First Name");
  EXPECT_EQ(g.Grid().Cell(1, 0), "Ike            ");
  EXPECT_EQ(g.Grid().Cell(1, 3), "27");
  EXPECT_EQ(g.Grid().Cell(1, 10), "-100");
  EXPECT_EQ(g.Grid().Cell(1, 12), "4");
  EXPECT_EQ(g.Grid().Cell(1, 7), "0");
  EXPECT_EQ(g.Grid().Cell(1, 14), "1999");
  ASSERT_TRUE(g.Click(1, 0));  // the names take the box here
  g.Type("Isaac Alexander Long");
  Type(g, 1, 2, "  ");
  Type(g, 1, 4, " s ");
  Type(g, 1, 5, "S");
  Type(g, 1, 10, "7");
  Type(g, 1, 11, "11");
  Type(g, 1, 3, "100");
  Type(g, 1, 14, "40000");  // beyond the field: kept
  Type(g, 2, 14, "2004.5");
  Type(g, 2, 5, "l");
  g.Save();
  EXPECT_EQ(a.FirstName, "Isaac Alexander");
  EXPECT_EQ(a.ShortName, a.LastName);
  EXPECT_EQ(a.LastName, "Irwin          ");
  EXPECT_EQ(a.Bats, 'S');
  EXPECT_EQ(a.Throws, 'R');
  EXPECT_EQ(a.BuntSacRating, 107);
  EXPECT_EQ(a.BuntHitRating, 0);
  EXPECT_EQ(a.Age, 27);
  EXPECT_EQ(a.ContractYear, 1999);
  EXPECT_EQ(Player(4).ContractYear, 2004);
  EXPECT_EQ(Player(4).Throws, 'L');
  g.Display();
  EXPECT_EQ(g.Grid().Cell(1, 10), "7");

  // Enter: column 5 to 7 past the hidden value column, from the contract year to the
  // next row's first name, and on the last row a beep with the box kept.
  struct Case {
    int row, column, toRow, toColumn;
  };
  const Case cases[] = {{1, 5, 1, 7}, {1, 0, 1, 1}, {1, 14, 2, 0}, {2, 14, 2, 14}};
  for (const Case& c : cases) {
    ASSERT_TRUE(g.Click(c.row, c.column));
    g.Enter();
    EXPECT_EQ(g.Row(), c.toRow) << c.row << "," << c.column;
    EXPECT_EQ(g.Column(), c.toColumn) << c.row << "," << c.column;
  }
  EXPECT_EQ(t.prompts().Beeps(), 1);
}

}  // namespace
}  // namespace bb
