// The statistics editors' shared frame and the batting editor over a small roster in
// the working slot: the chooser, the hand shares of every hand and usage tier, the
// division of typed totals, skipped cells, the edit box's Enter moves and clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "roster/grid_editors/grid_frame.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Puts three batters in slot 1 of the working set and drives the editors without a window. The
// tests write to the records, call Display to fill the grid, enter text with Click and Type, then
// call Save and read the records back. Anything written to a record after Display is not in the
// grid, and some tests rely on that. The choice {1, 1} edits real statistics and {2, 1} replay.
class GridFrameTest : public ::testing::Test {
 protected:
  PlayerRecord& Player(int index) { return t.p().working->PlayerTable[1][static_cast<std::size_t>(index)]; }
  // Players 4, 7 and 9 listed in that order.
  void SetUp() override {
    // Pads the name with blanks to 15 characters, and the grid must show it without them. A name
    // may not be longer than 15, because the count of blanks is unsigned and would wrap round.
    auto batter = [&](int index, const char* name, char bats, int atBats, int games) {
      PlayerRecord& r = Player(index);
      r.ShortName = std::string(name) + std::string(15 - std::string(name).size(), ' ');
      r.Bats = bats;
      r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(atBats);
      r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(games);
    };
    batter(4, "Ames", 'R', 400, 99);  // 4 at-bats a game: a regular
    batter(7, "Baker", 'L', 150, 99);  // 1.5 a game
    batter(9, "Cole", 'S', 10, 9);
    // Element 0 is a filler for the caption row, so a grid row is also an index here: row 1 is
    // player 4, row 2 player 7, row 3 player 9.
    rows.listed = {0, 4, 7, 9};
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  std::vector<std::string> RowOf(const GridFrame& g, int row) {
    std::vector<std::string> out;
    for (int c = 0; c < g.Grid().Columns(); ++c) out.push_back(g.Grid().Cell(row, c));
    return out;
  }
  test::TestProgram t;
  EditorRows rows;
  StatEditorChoice choice{1, 1};
};

TEST_F(GridFrameTest, BattingSharesByHandAndUsage) {
  struct Case {
    char bats;
    int atBats, games;  // real at-bats per game = atBats / (games + 1)
    double a, h;
  };
  // The cases sit on both sides of each limit. For right-handers 350 / 100 = 3.5 gives 0.315, 3.49
  // and 3.0 give 0.31, 2.99 gives 0.32 and 1.99 gives 0.33. Left-handers change at the same
  // places. Switch hitters and a blank hand get 0.26 at any usage, and with 0 games the added 1
  // keeps the divisor from being zero.
  const Case cases[] = {
      {'R', 350, 99, 0.315, 0.328}, {'R', 349, 99, 0.31, 0.323},  {'R', 299, 99, 0.32, 0.338},
      {'R', 199, 99, 0.33, 0.348},  {'R', 300, 99, 0.31, 0.323},  {'L', 350, 99, 0.245, 0.232},
      {'L', 299, 99, 0.23, 0.212},  {'L', 199, 99, 0.22, 0.202},  {'L', 320, 99, 0.24, 0.227},
      {'S', 500, 99, 0.26, 0.264},  {'S', 0, 0, 0.26, 0.264},     {' ', 500, 99, 0.26, 0.264},
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    r.Bats = c.bats;
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(c.atBats);
    r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(c.games);
    r.BattingExtrasByKind[1].GamesPlayed = 500;  // the replay games never count
    const HandShares s = BattingShares(r);
    EXPECT_NEAR(s.atBats, c.a, 1e-12) << c.bats << " " << c.atBats;
    EXPECT_NEAR(s.hits, c.h, 1e-12) << c.bats << " " << c.atBats;
  }
  // The regular right-hander's 200 at-bats: 63 against left-handers, 137 against right.
  PlayerRecord r;
  r.Bats = 'R';
  r.CombinedBattingLine.AtBats = 400;
  r.BattingExtrasByKind[0].GamesPlayed = 99;
  // 200 × 0.315 = 63, and the right-hand part is what remains, so the two parts add up to the
  // total.
  const auto [left, right] = DivideTotal(200, BattingShares(r).atBats);
  EXPECT_EQ(left, 63);
  EXPECT_EQ(right, 137);
}

TEST_F(GridFrameTest, ChooserRules) {
  // A choice starts with kind 0, which counts as none chosen.
  EXPECT_FALSE(StatEditorChoice{}.KindChosen());
  StatEditorChoice c;
  t.prompts().ExpectMessage("Confirm, edit REPLAY statistics?", PromptAnswer::No);
  // Answering No returns false and leaves the kind as it was, here still 0.
  EXPECT_FALSE(ChooseStatKind(t.p(), c, 2));
  EXPECT_EQ(c.EditStatKind, 0);
  t.prompts().ExpectMessage("Confirm, edit REPLAY statistics?", PromptAnswer::Yes);
  EXPECT_TRUE(ChooseStatKind(t.p(), c, 2));
  EXPECT_EQ(c.EditStatKind, 2);
  // Going back to real asks nothing. No message is expected, and an unexpected one would show up
  // among the failures in TearDown.
  EXPECT_TRUE(ChooseStatKind(t.p(), c, 1));
  EXPECT_EQ(c.EditStatKind, 1);
  // A league that hides real statistics refuses the real kind and keeps the chooser up.
  t.p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  c.EditStatKind = 2;
  // Set to the real kind on purpose, so the check below shows that the refusal itself moves the
  // working set to 2.
  t.p().working->StatSet = 1;
  t.prompts().ExpectMessage("Not available for leagues hiding real stats!");
  EXPECT_FALSE(ChooseStatKind(t.p(), c, 1));
  EXPECT_EQ(c.EditStatKind, 2);
  EXPECT_EQ(t.p().working->StatSet, 2);
  // Prompts are recorded as the title, a colon and the text.
  EXPECT_EQ(t.prompts().Shown().back(), "Invalid Choice!: Not available for leagues hiding real stats!");
}

TEST_F(GridFrameTest, BattingGridShowsTheEditedKind) {
  PlayerRecord& a = Player(4);
  a.CombinedBattingLine.BaseHits = 120;
  a.CombinedBattingLine.IntentionalWalks = 3;
  a.BattingExtrasByKind[0].StolenBases = 12;
  // The first number is the opposing hand, 1 left and 2 right; the second is the kind, 1 real and
  // 2 replay.
  BlockLine(a.SplitBattingLines, 1, 2).AtBats = 30;
  BlockLine(a.SplitBattingLines, 2, 2).AtBats = 70;
  BlockLine(a.SplitBattingLines, 2, 2).HomeRuns = 5;
  a.BattingExtrasByKind[1].GamesPlayed = 25;
  BattingGridEditor real(t.p(), choice, rows);
  real.Display();
  ASSERT_EQ(real.Grid().Rows(), 4);
  EXPECT_EQ(RowOf(real, 0), (std::vector<std::string>{"", " G", "AB", " H", "2B", "3B", "HR", " R", "RBI", "BB",
                                                      "IBB", " K", "HP", "SH", "SF", "SB", "CS", "DP"}));
  // The real row comes from the combined line and the first extras element. A zero is shown as an
  // empty cell.
  EXPECT_EQ(RowOf(real, 1), (std::vector<std::string>{"Ames", "99", "400", "120", "", "", "", "", "", "", "3", "",
                                                      "", "", "", "12", "", ""}));
  EXPECT_EQ(real.Grid().columnWidths[0], 950);
  EXPECT_EQ(real.Grid().columnWidths[17], 350);
  StatEditorChoice replayChoice{2, 1};
  BattingGridEditor replay(t.p(), replayChoice, rows);
  replay.Display();
  // Replay has no combined line to read, so the totals are sums of the two hands: 30 + 70 = 100
  // at-bats and 0 + 5 = 5 home runs. The 3 intentional walks and 12 stolen bases are real and stay
  // out.
  EXPECT_EQ(RowOf(replay, 1), (std::vector<std::string>{"Ames", "25", "100", "", "", "", "5", "", "", "", "", "",
                                                        "", "", "", "", "", ""}));
  EXPECT_EQ(replay.Grid().Cell(3, 0), "Cole");
}

TEST_F(GridFrameTest, BattingSaveDividesChangedTotalsOnly) {
  PlayerRecord& a = Player(4);
  // An existing division the share would not give: 50 + 150 at-bats, 20 + 40 hits.
  BlockLine(a.SplitBattingLines, 1, 1).AtBats = 50;
  BlockLine(a.SplitBattingLines, 2, 1).AtBats = 150;
  BlockLine(a.SplitBattingLines, 1, 1).BaseHits = 20;
  BlockLine(a.SplitBattingLines, 2, 1).BaseHits = 40;
  BattingGridEditor g(t.p(), choice, rows);
  g.Display();
  // Typing goes to the cell last clicked, so a refused click must stop the helper before it writes
  // into another cell.
  auto type = [&](int row, int column, const std::string& text) {
    ASSERT_TRUE(g.Click(row, column));
    g.Type(text);
  };
  // The comparison is with the sum of the two hands, 50 + 150, and not with the combined line,
  // which still holds 400 from SetUp.
  type(1, 2, "200");  // unchanged total: the division stays
  type(1, 3, "61");   // one more hit: re-divided by the rescaled hit share
  type(1, 6, " 30 ");
  type(1, 1, "12.5");  // stored whole, halves to even
  type(2, 2, "1000");  // out of range: skipped, the rest of the row saved
  type(2, 3, "300");
  type(2, 9, "44");
  type(2, 17, "abc");  // not a number: 0
  // Written after Display, so the grid does not know of it. Finding 0 after the save proves that
  // "abc" is stored as zero and not skipped.
  Player(7).BattingExtrasByKind[0].GroundedIntoDoublePlays = 9;
  g.Save();
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 1, 1).AtBats, 50);
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 2, 1).AtBats, 150);
  // The combined line takes the typed total even though the division was left alone.
  EXPECT_EQ(a.CombinedBattingLine.AtBats, 200);
  // H' = (50 / 201) / 0.315 × 0.328: 61 × 0.259... = 15.8 -> 15 and 46.
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 1, 1).BaseHits, 15);
  // The left part is cut down and not rounded, and the right part takes the rest: 61 - 15 = 46.
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 2, 1).BaseHits, 46);
  EXPECT_EQ(a.CombinedBattingLine.BaseHits, 61);
  EXPECT_EQ(a.CombinedBattingLine.HomeRuns, 30);
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 1, 1).HomeRuns + BlockLine(a.SplitBattingLines, 2, 1).HomeRuns, 30);
  EXPECT_EQ(a.BattingExtrasByKind[0].GamesPlayed, 12);
  PlayerRecord& b = Player(7);
  // The 1000 typed over these at-bats is skipped, so the 150 from SetUp stays.
  EXPECT_EQ(b.CombinedBattingLine.AtBats, 150);
  // The 300 typed for hits is not stored either, while the 44 walks further along the row are.
  EXPECT_EQ(b.CombinedBattingLine.BaseHits, 0);
  EXPECT_EQ(b.CombinedBattingLine.BasesOnBalls, 44);
  EXPECT_EQ(b.BattingExtrasByKind[0].GroundedIntoDoublePlays, 0);
  // The replay lines were never touched.
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 1, 2), StatLine{});
}

TEST_F(GridFrameTest, ClearedRowSavesZerosAndReplayLeavesTheCombinedLine) {
  PlayerRecord& c = Player(9);
  BlockLine(c.SplitBattingLines, 1, 2).AtBats = 3;
  BlockLine(c.SplitBattingLines, 2, 2).AtBats = 7;
  BlockLine(c.SplitBattingLines, 2, 2).Strikeouts = 4;
  c.BattingExtrasByKind[1].StolenBases = 2;
  c.CombinedBattingLine.Strikeouts = 9;
  StatEditorChoice replayChoice{2, 1};
  BattingGridEditor g(t.p(), replayChoice, rows);
  g.Display();
  t.prompts().ExpectMessage("Clear All Stats?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Are you sure..clear all stats?", PromptAnswer::Yes);
  // Both questions must be answered Yes, and each one beeps. Only the grid is emptied here; the
  // records change at the save, where empty cells count as zero.
  ASSERT_TRUE(g.ClearSpreadsheet());
  EXPECT_EQ(t.prompts().Beeps(), 2);
  EXPECT_EQ(g.Grid().Cell(3, 0), "Cole");
  EXPECT_EQ(g.Grid().Cell(3, 2), "");
  g.Save();
  EXPECT_EQ(BlockLine(c.SplitBattingLines, 1, 2), StatLine{});
  EXPECT_EQ(BlockLine(c.SplitBattingLines, 2, 2), StatLine{});
  EXPECT_EQ(c.BattingExtrasByKind[1], BattingExtraLine{});
  // These are real figures, 10 at-bats from SetUp and the 9 strikeouts set above, so a replay save
  // must leave them.
  EXPECT_EQ(c.CombinedBattingLine.AtBats, 10);
  EXPECT_EQ(c.CombinedBattingLine.Strikeouts, 9);

  // A No to either question leaves the grid as it was.
  g.Display();
  // Text that is typed but not saved shows whether the refused clearing touched the grid.
  g.Click(1, 2);
  g.Type("77");
  t.prompts().ExpectMessage("Clear All Stats?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Are you sure..clear all stats?", PromptAnswer::No);
  EXPECT_FALSE(g.ClearSpreadsheet());
  EXPECT_EQ(g.Grid().Cell(1, 2), "77");
}

TEST_F(GridFrameTest, HitShareAboveOneKeepsTheRightLineAtZeroOrMore) {
  // A part-time right-hander whose at-bats fall almost all against left-handers:
  // (99 / 100) / 0.33 × 0.348 is above 1.
  PlayerRecord& a = Player(4);
  a.CombinedBattingLine.AtBats = 99;
  // SetUp gives 99 games, so 99 / 100 = 0.99 at-bats a game falls in the lowest usage tier, where
  // the shares 0.33 and 0.348 apply.
  BlockLine(a.SplitBattingLines, 1, 1).AtBats = 99;
  BattingGridEditor g(t.p(), choice, rows);
  g.Display();
  g.Click(1, 3);
  g.Type("50");
  g.Save();
  // The share comes to 1.044, and 50 × 1.044 = 52.2 would leave -2 for the right hand. The left
  // part is held at the total instead.
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 1, 1).BaseHits, 50);
  EXPECT_EQ(BlockLine(a.SplitBattingLines, 2, 1).BaseHits, 0);
}

TEST_F(GridFrameTest, EnterKeyMoves) {
  BattingGridEditor g(t.p(), choice, rows);
  g.Display();
  EXPECT_FALSE(g.Click(0, 3));  // the captions and names take no box
  EXPECT_FALSE(g.Click(2, 0));
  struct Case {
    int row, column, toRow, toColumn;
  };
  // Column 17 is the last, so Enter there goes to column 1 of the next row. In the last row there
  // is no next one and the box returns to column 1 of the same row.
  const Case cases[] = {{1, 1, 1, 2}, {1, 16, 1, 17}, {1, 17, 2, 1}, {3, 17, 3, 1}};
  for (const Case& c : cases) {
    ASSERT_TRUE(g.Click(c.row, c.column));
    g.Enter();
    EXPECT_EQ(g.Row(), c.toRow) << c.row << "," << c.column;
    EXPECT_EQ(g.Column(), c.toColumn) << c.row << "," << c.column;
  }
  g.Click(2, 4);
  g.Type("  17 ");
  // Blanks around the text are dropped in the cell and in the box alike.
  EXPECT_EQ(g.Grid().Cell(2, 4), "17");
  EXPECT_EQ(g.BoxText(), "17");
}

TEST_F(GridFrameTest, EmptyRosterHasOnlyCaptions) {
  PlayerRecord before = Player(4);
  BattingGridEditor g(t.p(), choice, EditorRows{});
  g.Display();
  EXPECT_EQ(g.Grid().Rows(), 1);
  EXPECT_FALSE(g.Click(1, 1));
  // With no listed players the save has no row to write, although player 4 still exists in the
  // slot.
  g.Save();
  // Comparing the encoded records covers everything the encoding holds, not just the batting
  // figures.
  EXPECT_EQ(EncodePlayerRecord(Player(4)), EncodePlayerRecord(before));
}

}  // namespace
}  // namespace bb
