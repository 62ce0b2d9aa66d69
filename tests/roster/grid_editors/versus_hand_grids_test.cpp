// The versus-hand editors: one split typed under a fixed total in both windows and
// both splits, entries above, at and below the total, the shown totals of each kind,
// and the breakdown estimate (intentional walks kept).
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/grid_editors/versus_hand_grids.h"
#include "support/test_program.h"

namespace bb {
namespace {

using Lines = VersusHandGridEditor::Lines;

class VersusHandGridsTest : public ::testing::Test {
 protected:
  PlayerRecord& Player(int index) { return t.p().working->PlayerTable[1][static_cast<std::size_t>(index)]; }
  void SetUp() override {
    PlayerRecord& a = Player(3);
    a.ShortName = "Gray";
    a.Bats = 'R';
    a.Throws = 'R';
    a.CombinedBattingLine.AtBats = 400;
    a.BattingExtrasByKind[0].GamesPlayed = 99;  // a regular
    PlayerRecord& b = Player(6);
    b.ShortName = "Hale";
    b.Bats = 'S';
    b.Throws = 'L';
    rows.listed = {0, 3, 6};
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  void Type(GridFrame& g, int row, int column, const std::string& text) {
    ASSERT_TRUE(g.Click(row, column));
    g.Type(text);
  }
  test::TestProgram t;
  EditorRows rows;
};

TEST_F(VersusHandGridsTest, EntriesMoveCountsBetweenTheSplits) {
  struct Case {
    Lines lines;
    int split;
    const char* typed;
    int left, right;
  };
  // 300 replay at-bats split 90 / 210.
  const Case cases[] = {
      {Lines::Batting, 1, "100", 100, 200}, {Lines::Batting, 1, "301", 90, 210}, {Lines::Batting, 1, "300", 300, 0},
      {Lines::Batting, 1, "0", 0, 300},     {Lines::Batting, 2, "100", 200, 100}, {Lines::Batting, 2, "-5", 90, 210},
      {Lines::Pitching, 1, "100", 100, 200}, {Lines::Pitching, 2, "100", 200, 100}, {Lines::Pitching, 2, "301", 90, 210},
  };
  for (const Case& c : cases) {
    PlayerRecord& a = Player(3);
    StatBlock& block = c.lines == Lines::Batting ? a.SplitBattingLines : a.SplitPitchingLines;
    block = {};
    BlockLine(block, 1, 2).AtBats = 90;
    BlockLine(block, 2, 2).AtBats = 210;
    BlockLine(block, 1, 2).IntentionalWalks = 4;
    BlockLine(block, 2, 2).IntentionalWalks = 6;
    StatEditorChoice choice{2, c.split};
    VersusHandGridEditor g(t.p(), choice, rows, c.lines);
    g.Display();
    EXPECT_EQ(g.Grid().Cell(1, 12), c.split == 1 ? "90" : "210");
    Type(g, 1, 12, c.typed);
    Type(g, 1, 1, "999");  // the totals are not saved
    g.Save();
    EXPECT_EQ(BlockLine(block, 1, 2).AtBats, c.left) << c.typed << " split " << c.split;
    EXPECT_EQ(BlockLine(block, 2, 2).AtBats, c.right) << c.typed << " split " << c.split;
    EXPECT_EQ(BlockLine(block, 1, 2).IntentionalWalks, 4);
    EXPECT_EQ(BlockLine(block, 2, 2).IntentionalWalks, 6);
    EXPECT_EQ(a.CombinedBattingLine.AtBats, 400);  // replay: the season line stays
    EXPECT_EQ(t.p().working->HandSplit, c.split);
  }
}

TEST_F(VersusHandGridsTest, RealTotalsAndLabels) {
  PlayerRecord& a = Player(3);
  BlockLine(a.SplitBattingLines, 1, 1).BaseHits = 30;
  BlockLine(a.SplitBattingLines, 2, 1).BaseHits = 70;
  a.CombinedBattingLine.BaseHits = 95;  // out of step with the splits
  StatEditorChoice choice{1, 1};
  VersusHandGridEditor g(t.p(), choice, rows, Lines::Batting);
  g.Display();
  EXPECT_EQ(g.Label(), "Batting Versus Left Handers");
  EXPECT_EQ(g.Grid().Columns(), 23);
  EXPECT_EQ(g.Grid().Cell(0, 7), "W");
  EXPECT_EQ(g.Grid().Cell(0, 18), " W");
  // Real batting shows the season line, a 0 left empty.
  EXPECT_EQ(g.Grid().Cell(1, 1), "400");
  EXPECT_EQ(g.Grid().Cell(1, 2), "95");
  EXPECT_EQ(g.Grid().Cell(1, 3), "");
  EXPECT_EQ(g.Grid().Cell(1, 13), "30");
  EXPECT_EQ(g.Grid().Cell(2, 13), "");
  // The bound is the split total; after the save the season line agrees with it.
  Type(g, 1, 13, "40");
  g.Save();
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 1, 1).BaseHits, 40);
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 2, 1).BaseHits, 60);
  EXPECT_EQ(a.CombinedBattingLine.BaseHits, 100);

  // The pitching window shows its totals with 0 as 0.
  StatEditorChoice right{1, 2};
  VersusHandGridEditor pitching(t.p(), right, rows, Lines::Pitching);
  pitching.Display();
  EXPECT_EQ(pitching.Label(), "Pitching Versus Right Handers");
  EXPECT_EQ(pitching.Grid().Cell(1, 1), "0");
  EXPECT_EQ(pitching.Grid().Cell(1, 12), "");
  // Enter from the last column wraps to the first edited one of the next row.
  ASSERT_TRUE(pitching.Click(1, 22));
  pitching.Enter();
  EXPECT_EQ(pitching.Row(), 2);
  EXPECT_EQ(pitching.Column(), 12);
  // Clearing empties only the edited split's columns.
  t.prompts().ExpectMessage("Clear All Stats?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Are you sure..clear all stats?", PromptAnswer::Yes);
  Type(pitching, 1, 12, "5");
  ASSERT_TRUE(pitching.ClearSheet());
  EXPECT_EQ(pitching.Grid().Cell(1, 12), "");
  EXPECT_EQ(pitching.Grid().Cell(1, 1), "0");
  EXPECT_EQ(t.prompts().Beeps(), 2);
  t.prompts().ExpectMessage("Clear All Stats?", PromptAnswer::No);
  EXPECT_FALSE(g.ClearSheet());  // the batting window's first question comes without a beep
  EXPECT_EQ(t.prompts().Beeps(), 2);
}

TEST_F(VersusHandGridsTest, BreakdownEstimate) {
  PlayerRecord& a = Player(3);
  PlayerRecord& b = Player(6);
  for (PlayerRecord* r : {&a, &b}) {
    BlockLine(r->SplitBattingLines, 2, 2).AtBats = 200;
    BlockLine(r->SplitBattingLines, 1, 2).IntentionalWalks = 5;
    BlockLine(r->SplitPitchingLines, 2, 2).AtBats = 100;
    BlockLine(r->SplitPitchingLines, 2, 2).BaseHits = 40;
  }
  StatEditorChoice choice{2, 2};
  VersusHandGridEditor batting(t.p(), choice, rows, Lines::Batting);
  batting.Display();
  t.prompts().ExpectMessage("Estimate Lefty/Righty Breakdown?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Are you sure?", PromptAnswer::No);
  batting.EstimateBreakdown();
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 1, 2).AtBats, 0);
  t.prompts().ExpectMessage("Estimate Lefty/Righty Breakdown?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Are you sure?", PromptAnswer::Yes);
  batting.EstimateBreakdown();
  EXPECT_EQ(t.prompts().Beeps(), 4);
  // A right-handed regular: 63 and 137; a switch-hitter: 52 and 148.
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 1, 2).AtBats, 63);
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 2, 2).AtBats, 137);
  EXPECT_EQ(BlockLine(b.SplitBattingLines, 1, 2).AtBats, 52);
  EXPECT_EQ(BlockLine(b.SplitBattingLines, 2, 2).AtBats, 148);
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 1, 2).IntentionalWalks, 5);
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 2, 2).IntentionalWalks, 0);
  EXPECT_EQ(batting.Grid().Cell(1, 12), "137");  // the redrawn grid of the right split

  VersusHandGridEditor pitching(t.p(), choice, rows, Lines::Pitching);
  pitching.Display();
  t.prompts().ExpectMessage("Estimate Lefty/Righty breakdowns?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Are you sure?", PromptAnswer::Yes);
  pitching.EstimateBreakdown();
  EXPECT_EQ(t.prompts().Beeps(), 4);
  EXPECT_EQ(BlockLine(a.SplitPitchingLines, 1, 2).AtBats, 44);
  EXPECT_EQ(BlockLine(b.SplitPitchingLines, 1, 2).AtBats, 27);
  // Hits by the hit share: 40 × 0.46 and 40 × 0.255.
  EXPECT_EQ(BlockLine(a.SplitPitchingLines, 1, 2).BaseHits, 18);
  EXPECT_EQ(BlockLine(b.SplitPitchingLines, 1, 2).BaseHits, 10);
  EXPECT_EQ(BlockLine(b.SplitPitchingLines, 2, 2).BaseHits, 30);
}

}  // namespace
}  // namespace bb
