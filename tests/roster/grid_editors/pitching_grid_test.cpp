// The pitching editor over three pitchers of the working slot: the hand shares, the
// innings column, the stop at at-bats above batters faced and its flag, save
// opportunities, the walk repair on opening, and the three estimates (real only).
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/prompt.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/grid_editors/pitching_grid.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Puts three pitchers, players 2, 5 and 8, in slot 1 of the working set. Tests set record fields,
// call Display to load the grid, type into cells, and save or run an estimate before reading the
// records again. After a direct change to a record, Display has to be called again before the grid
// is used. SaveAndClose tells whether the window may close, and a refusal met during an estimate
// is remembered until the next such call.
class PitchingGridTest : public ::testing::Test {
 protected:
  PlayerRecord& Player(int index) { return t.p().working->PlayerTable[1][static_cast<std::size_t>(index)]; }
  void SetUp() override {
    const char* names[] = {"Dunn", "Ervin", "Frank"};
    const char throws[] = {'R', 'L', ' '};
    for (int i = 0; i < 3; ++i) {
      PlayerRecord& r = Player(2 + 3 * i);
      r.ShortName = names[i];
      // The first and last names carry trailing blanks, and the message expected later, "Al Ervin:
      // ...", shows that they are trimmed when joined.
      r.FirstName = std::string("Al") + "            ";
      r.LastName = std::string(names[i]) + "          ";
      r.Throws = throws[i];
      // Both kinds, real at 0 and replay at 1, get 500 batters faced, because a save stops at a
      // pitcher with more at-bats than batters faced. Tests that type small at-bat figures then
      // save freely.
      for (int k = 0; k < 2; ++k) r.PitchingTotals[static_cast<std::size_t>(k)].BattersFaced = 500;
    }
    // Element 0 is a filler for the caption row, so grid rows 1 to 3 are players 2, 5 and 8.
    rows.listed = {0, 2, 5, 8};
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  void Type(GridFrame& g, int row, int column, const std::string& text) {
    ASSERT_TRUE(g.Click(row, column));
    g.Type(text);
  }
  test::TestProgram t;
  EditorRows rows;
  StatEditorChoice choice{1, 1};
};

TEST_F(PitchingGridTest, AtBatsDivideByTheThrowingHand) {
  PitchingGridEditor g(t.p(), choice, rows);
  g.Display();
  for (int r = 1; r <= 3; ++r) Type(g, r, 7, "100");
  g.Save();
  // Right-handed: the share lies just below 0.45, so 44 and 56; left-handed 28% gives 27
  // and 73; a pitcher of no known hand counts as a right-hander.
  const int expectLeft[] = {44, 27, 44};
  for (int i = 0; i < 3; ++i) {
    const PlayerRecord& r = Player(2 + 3 * i);
    EXPECT_EQ(BlockLine(r.SplitPitchingLines, 1, 1).AtBats, expectLeft[i]) << i;
    // The right-hand part is the remainder, so cutting the left part down never loses an at-bat.
    EXPECT_EQ(BlockLine(r.SplitPitchingLines, 2, 1).AtBats, 100 - expectLeft[i]) << i;
    EXPECT_EQ(r.CombinedPitchingLine.AtBats, 100);
  }
  // Hits have their own share, 0.255 for a left-hander against 0.28 for at-bats. A blank hand gets
  // the right-hander's 0.46.
  EXPECT_NEAR(PitchingShares(Player(5)).hits, 0.255, 1e-12);
  EXPECT_NEAR(PitchingShares(Player(8)).hits, 0.46, 1e-12);
}

TEST_F(PitchingGridTest, InningsColumnAndTotals) {
  // Innings are kept as outs: 37 is 12 innings and 1 out, shown as 12.1. The 36 below divides
  // evenly and shows no point, and no outs at all give an empty cell.
  Player(2).PitchingTotals[0].OutsPitched = 37;
  Player(5).PitchingTotals[0].OutsPitched = 36;
  Player(8).PitchingTotals[0].SaveOpportunities = 9;
  PitchingGridEditor g(t.p(), choice, rows);
  g.Display();
  EXPECT_EQ(g.Grid().Columns(), 26);
  EXPECT_EQ(g.Grid().Cell(0, 5), "  IP");
  EXPECT_EQ(g.Grid().Cell(1, 5), "12.1");
  EXPECT_EQ(g.Grid().Cell(2, 5), "12");
  EXPECT_EQ(g.Grid().Cell(3, 5), "");
  EXPECT_EQ(g.Grid().Cell(1, 6), "500");
  EXPECT_EQ(g.Grid().columnWidths[5], 480);
  struct Case {
    const char* typed;
    int outs;
  };
  // The digit after the point is added as outs and not read as a fraction: 12.2 is 12 × 3 + 2 =
  // 38. It is not limited to 2, so 12.5 gives 36 + 5 = 41.
  const Case innings[] = {{"12.2", 38}, {"12.5", 41}, {"12", 36}};
  for (int r = 1; r <= 3; ++r) Type(g, r, 5, innings[r - 1].typed);
  Type(g, 1, 25, "7");   // saves above the opportunities raise them
  Type(g, 3, 25, "4");   // below: the opportunities stay
  Type(g, 1, 9, "-3");   // a negative count is skipped
  Type(g, 1, 10, "1000");
  // Set after Display, so the grid does not hold them. Still finding 20 and 18 after the save
  // shows that a skipped cell leaves the record's own value in place.
  Player(2).PitchingTotals[0].PitcherRunsAllowed = 20;
  Player(2).PitchingTotals[0].EarnedRuns = 18;
  g.Save();
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(Player(rows.listed[static_cast<std::size_t>(r)]).PitchingTotals[0].OutsPitched, innings[r - 1].outs);
  // The opportunities were 0 and must not be fewer than the 7 saves typed. In row 3 the 9 already
  // covers the 4 saves.
  EXPECT_EQ(Player(2).PitchingTotals[0].SaveOpportunities, 7);
  EXPECT_EQ(Player(8).PitchingTotals[0].SaveOpportunities, 9);
  EXPECT_EQ(Player(2).PitchingTotals[0].PitcherRunsAllowed, 20);
  EXPECT_EQ(Player(2).PitchingTotals[0].EarnedRuns, 18);
  EXPECT_TRUE(g.SaveAndClose());
}

TEST_F(PitchingGridTest, AtBatsAboveBattersFacedStopTheSave) {
  PitchingGridEditor g(t.p(), choice, rows);
  g.Display();
  // Row 1 comes before the offending row, so it must be saved although the save as a whole fails.
  Type(g, 1, 8, "40");
  Type(g, 2, 1, "30");   // the offending row's first six columns are saved
  Type(g, 2, 6, "140");
  // 150 at-bats against the 140 batters faced typed in the same row, so the check uses the new
  // figure and not the 500 from SetUp.
  Type(g, 2, 7, "150");
  Type(g, 2, 22, "9");  // but not the rest of it
  Type(g, 3, 22, "5");  // nor any later row
  t.prompts().ExpectMessage("Al Ervin: AB may not be greater than BF!");
  EXPECT_FALSE(g.SaveAndClose());
  // The message is used as both title and text, so the recorded prompt holds it twice.
  EXPECT_EQ(t.prompts().Shown().back(),
            "Al Ervin: AB may not be greater than BF!: Al Ervin: AB may not be greater than BF!");
  // SaveAndClose has already answered false for this refusal, so no flag stays behind to block the
  // next save.
  EXPECT_FALSE(g.SaveRefused());
  EXPECT_EQ(Player(2).CombinedPitchingLine.BaseHits, 40);
  EXPECT_EQ(Player(5).PitchingTotals[0].GamesPitched, 30);
  EXPECT_EQ(Player(5).PitchingTotals[0].BattersFaced, 140);
  EXPECT_EQ(Player(5).PitchingTotals[0].Wins, 0);
  EXPECT_EQ(Player(5).CombinedPitchingLine.AtBats, 0);
  EXPECT_EQ(Player(8).PitchingTotals[0].Wins, 0);
  // Corrected, the next save goes through every row.
  Type(g, 2, 7, "130");
  EXPECT_TRUE(g.SaveAndClose());
  EXPECT_EQ(Player(5).CombinedPitchingLine.AtBats, 130);
  EXPECT_EQ(Player(5).PitchingTotals[0].Wins, 9);
  EXPECT_EQ(Player(8).PitchingTotals[0].Wins, 5);

  // A refusal from the save an estimate runs keeps the window open at the next save.
  Type(g, 3, 7, "900");
  t.prompts().ExpectMessage("Estimate Batters Doubles and Triples allowed?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Al Frank: AB may not be greater than BF!");
  g.EstimateDoublesAndTriples();
  EXPECT_TRUE(g.SaveRefused());
  // No message is expected here, so this save itself finds nothing wrong. It returns false only
  // because of the remembered refusal and clears it, and the call after it succeeds.
  EXPECT_FALSE(g.SaveAndClose());
  EXPECT_TRUE(g.SaveAndClose());
}

TEST_F(PitchingGridTest, OpeningRealRepairsTheSplitWalks) {
  Player(2).CombinedPitchingLine.IntentionalWalks = 10;
  BlockLine(Player(5).SplitPitchingLines, 1, 2).IntentionalWalks = 1;  // replay lines: no repair
  Player(5).CombinedPitchingLine.IntentionalWalks = 6;
  StatEditorChoice replayChoice{2, 1};
  PitchingGridEditor replay(t.p(), replayChoice, rows);
  replay.Display();
  // The 6 real intentional walks of player 5 have no split, yet opening the replay editor leaves
  // them so. This is checked before the real editor opens, since that one does write these lines.
  EXPECT_EQ(BlockLine(Player(5).SplitPitchingLines, 1, 1).IntentionalWalks, 0);
  EXPECT_EQ(t.p().working->StatSet, 2);
  PitchingGridEditor g(t.p(), choice, rows);
  g.Display();
  // The combined 10 had nothing in either hand. Display alone divides it into 3 and 7, without a
  // save.
  EXPECT_EQ(BlockLine(Player(2).SplitPitchingLines, 1, 1).IntentionalWalks, 3);
  EXPECT_EQ(BlockLine(Player(2).SplitPitchingLines, 2, 1).IntentionalWalks, 7);
  EXPECT_EQ(g.Grid().Cell(1, 18), "10");
  EXPECT_EQ(t.p().working->StatSet, 1);
}

TEST_F(PitchingGridTest, EstimatesWorkOnRealLinesOnly) {
  // The rates are looked up by the league and year in a player's record, so player 2 is given 3
  // and 1950 below to match.
  EraRecord& era = t.p().era->EraTable(3, 1950);
  era.EraDoubles = 45;
  era.EraTriples = 10;
  era.EraHits = 250;
  PlayerRecord& d = Player(2);
  d.StatLeague = 3;
  d.StatYear = 1950;
  BlockLine(d.SplitPitchingLines, 1, 1).BaseHits = 150;
  BlockLine(d.SplitPitchingLines, 2, 1).BaseHits = 0;
  // There are no hits on this side, so these 4 doubles must be replaced by 0 and not kept.
  BlockLine(d.SplitPitchingLines, 2, 1).Doubles = 4;
  d.CombinedPitchingLine.BaseHits = 150;
  PlayerRecord& e = Player(5);  // a league-season without rates
  e.StatLeague = 4;
  e.StatYear = 1950;
  BlockLine(e.SplitPitchingLines, 1, 1).BaseHits = 80;
  BlockLine(e.SplitPitchingLines, 1, 1).Doubles = 12;
  e.CombinedPitchingLine.BaseHits = 80;
  PitchingGridEditor g(t.p(), choice, rows);
  g.Display();
  t.prompts().ExpectMessage("Estimate Batters Doubles and Triples allowed?", PromptAnswer::Yes);
  g.EstimateDoublesAndTriples();
  // The era's doubles per hit times the hits allowed: 45 / 250 × 150 = 27. Triples work the same
  // way, 10 / 250 × 150 = 6.
  EXPECT_EQ(BlockLine(d.SplitPitchingLines, 1, 1).Doubles, 27);
  EXPECT_EQ(BlockLine(d.SplitPitchingLines, 1, 1).Triples, 6);
  EXPECT_EQ(BlockLine(d.SplitPitchingLines, 2, 1).Doubles, 0);
  EXPECT_EQ(d.CombinedPitchingLine.Doubles, 27);
  EXPECT_EQ(d.CombinedPitchingLine.Triples, 6);
  // Without rates the estimate still writes, and the 12 doubles become 0.
  EXPECT_EQ(BlockLine(e.SplitPitchingLines, 1, 1).Doubles, 0);
  // The grid is drawn again after an estimate, with no call to Display by the test.
  EXPECT_EQ(g.Grid().Cell(1, 11), "27");

  // Batters faced: 30 outs / 3 × 2.7 + 150 hits + 20 walks + 3 hit batters = 200.
  d.PitchingTotals[0].OutsPitched = 30;
  d.CombinedPitchingLine.BasesOnBalls = 20;
  d.CombinedPitchingLine.HitByPitch = 3;
  // The split lines get the same 20 walks and 3 hit batters as the combined line, so the two
  // agree.
  BlockLine(d.SplitPitchingLines, 1, 1).BasesOnBalls = 20;
  BlockLine(d.SplitPitchingLines, 2, 1).HitByPitch = 3;
  g.Display();
  t.prompts().ExpectMessage("Estimate Batters Faced statistics for all players?", PromptAnswer::Yes);
  g.EstimateBattersFaced();
  EXPECT_EQ(d.PitchingTotals[0].BattersFaced, 200);
  // Player 5 has no outs, walks or hit batters, so the estimate is just the 80 hits.
  EXPECT_EQ(e.PitchingTotals[0].BattersFaced, 80);

  // At-bats against: 200 - 20 - 3 = 177, 80 of them (177 × 0.45 rounded) against
  // left-handers; without batters faced 2.77 a third of an out plus the hits.
  Player(8).PitchingTotals[0].BattersFaced = 0;
  Player(8).PitchingTotals[0].OutsPitched = 30;
  Player(8).CombinedPitchingLine.BaseHits = 5;
  BlockLine(Player(8).SplitPitchingLines, 2, 1).BaseHits = 5;
  g.Display();
  t.prompts().ExpectMessage("Estimate At Bats against for all players?", PromptAnswer::No);
  g.EstimateAtBatsAgainst();  // answered No: nothing changes
  // The refused estimate must leave the at-bats at 0; the same call answered Yes then fills them.
  EXPECT_EQ(d.CombinedPitchingLine.AtBats, 0);
  t.prompts().ExpectMessage("Estimate At Bats against for all players?", PromptAnswer::Yes);
  g.EstimateAtBatsAgainst();
  EXPECT_EQ(d.CombinedPitchingLine.AtBats, 177);
  // The estimate rounds 79.65 up to 80, where a typed total is cut down. The right hand takes the
  // rest, 177 - 80 = 97.
  EXPECT_EQ(BlockLine(d.SplitPitchingLines, 1, 1).AtBats, 80);
  EXPECT_EQ(BlockLine(d.SplitPitchingLines, 2, 1).AtBats, 97);
  EXPECT_EQ(Player(8).CombinedPitchingLine.AtBats, 33);  // 27.7 + 5 = 32.7
  EXPECT_EQ(BlockLine(Player(8).SplitPitchingLines, 1, 1).AtBats, 0);

  // Shown as replay statistics, every estimate refuses; the save still works.
  StatEditorChoice replayChoice{2, 1};
  PitchingGridEditor replay(t.p(), replayChoice, rows);
  replay.Display();
  for (int i = 0; i < 3; ++i) {
    t.prompts().ExpectMessage("This function is only available for real statistics!");
    // Run picks an estimate by number, 0 to 2, and each of the three must give the refusal once.
    replay.Run(i);
  }
  Type(replay, 1, 22, "6");
  EXPECT_TRUE(replay.SaveAndClose());
  // Replay wins go to element 1. The real wins and the combined line, which holds real figures,
  // stay as they were.
  EXPECT_EQ(d.PitchingTotals[1].Wins, 6);
  EXPECT_EQ(d.PitchingTotals[0].Wins, 0);
  EXPECT_EQ(d.CombinedPitchingLine.BaseHits, 150);
}

}  // namespace
}  // namespace bb
