/*
 * Checks the pitcher figures that CalcPitcherRateStats derives from a Program: earned run average,
 * innings, and opponents' average, on-base and slugging. Each test fills the record at side 1,
 * slot 4, calls the function for a stat set and compares the texts. Many of them put different
 * numbers in two possible sources, so the expected text shows which one was read. The context
 * argument switches between a pitcher's usual lines and the playoff ones.
 */
#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/stats/batter_rates.h"
#include "engine/session/game_state.h"
#include "engine/stats/pitcher_rates.h"
#include "program/working_set.h"
#include "support/stat_lines.h"

namespace bb {
namespace {

using test::Line;

// Returns a reference into the Program's own table, so writes through it are what the later call
// with side 1 and slot 4 reads.
PlayerRecord& Pitcher(Program& p) { return p.working->PlayerTable[1][4]; }

TEST(PitcherRates, EarnedRunAverageTexts) {
  struct Case {
    int earnedRuns, outs;
    const char* text;
  } cases[] = {{10, 60, "4.5"}, {7, 63, "3"}, {0, 0, "0"}, {5, 0, "0"}, {1, 54, ".5"}, {25, 195, "3.46"}};
  // The average is earned runs times 27 over outs: 25 * 27 / 195 = 3.4615, shown as "3.46".
  // Without outs the text is "0", even with 5 runs in.
  for (const Case& c : cases) {
    Program p;
    Pitcher(p).PitchingTotals[1].EarnedRuns = static_cast<std::int16_t>(c.earnedRuns);
    Pitcher(p).PitchingTotals[1].OutsPitched = static_cast<std::int16_t>(c.outs);
    PitcherRateStats s = CalcPitcherRateStats(p, 1, 4, 2);
    EXPECT_EQ(s.FormulaResultText, c.text) << c.earnedRuns << " in " << c.outs;
  }
}

TEST(PitcherRates, InningsTexts) {
  struct Case {
    int outs;
    const char* text;
  } cases[] = {{22, " 7.1"}, {21, " 7.0"}, {1, " 0.1"}, {0, " 0.0"}, {2, " 0.2"}, {200, " 66.2"}};
  // The digit after the point counts leftover outs, not tenths: 200 outs are 66 innings and 2
  // outs. Stat set 1 reads PitchingTotals[0].
  for (const Case& c : cases) {
    Program p;
    Pitcher(p).PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(c.outs);
    EXPECT_EQ(CalcPitcherRateStats(p, 1, 4, 1).StatColumnText, c.text) << c.outs;
  }
}

// Both sides add up to 25 hits, 10 walks and 2 hit batsmen over 100 at-bats, those 12 and 2
// sacrifice flies. Counting the 3 sacrifice hits as well would give 37 / 117, or .316.
TEST(PitcherRates, CombinedOnBaseLeavesOutSacrificeHits) {
  Program p;
  BlockLine(Pitcher(p).SplitPitchingLines, 1, kReplayKind) = Line(40, 10, 2, 0, 1, 4, 8, 1, 0, 1, 1);
  BlockLine(Pitcher(p).SplitPitchingLines, 2, kReplayKind) = Line(60, 15, 3, 1, 2, 6, 12, 1, 0, 2, 1);
  PitcherRateStats s = CalcPitcherRateStats(p, 1, 4, 2);
  EXPECT_EQ(s.OppObpText[3], " .325");  // 37 / 114
  EXPECT_EQ(s.OppAvgText[3], " .250");
  EXPECT_EQ(s.OppAvgText[1], " .250");
  EXPECT_EQ(s.OppSlgText[2], " .433");  // (15 + 3 + 2 + 6) / 60
  EXPECT_EQ(s.OppObpText[1], " .326");  // 15 / 46
  EXPECT_DOUBLE_EQ(s.VsLeftShare, 0.4);
}

TEST(PitcherRates, RealSetTakesTheCombinedLine) {
  Program p;
  BlockLine(Pitcher(p).SplitPitchingLines, 1, kRealKind) = Line(10, 1, 0, 0, 0, 0, 0);
  Pitcher(p).CombinedPitchingLine = Line(200, 60, 0, 0, 0, 0, 0);
  PitcherRateStats s = CalcPitcherRateStats(p, 1, 4, 4);  // 4 reads as 1
  EXPECT_EQ(s.OppAvgText[3], " .300");
  EXPECT_EQ(s.OppAvgText[1], " .100");
}

// The road line is the total less the home line. Counting the 4 hit batsmen with none at home
// would give 29 / 59, or .492.
TEST(PitcherRates, RoadLineCountsHitBatsmenInNeitherTerm) {
  auto road = [](int homeHbp) {
    Program p;
    BlockLine(Pitcher(p).SplitPitchingLines, 2, kReplayKind) = Line(100, 30, 0, 0, 0, 10, 0, 4);
    Pitcher(p).HomePitchingLine = Line(50, 10, 0, 0, 0, 5, 0, homeHbp);
    return CalcPitcherRateStats(p, 1, 4, 2).RoadObpText;
  };
  EXPECT_EQ(road(4), road(0));
  EXPECT_EQ(road(0), " .455");  // (20 + 5) / (50 + 5)
}

TEST(PitcherRates, PlayerCardShowsPlayoffLinesButGameEarnedRuns) {
  Program p;
  PlayoffStatsRecord& po = p.working->PlayerPlayoffTable[1][4];
  po.PlayoffPitchingLines[0] = Line(20, 5, 0, 0, 0, 0, 0);
  BlockLine(Pitcher(p).SplitPitchingLines, 1, kGameKind) = Line(4, 4, 0, 0, 0, 0, 0);
  Pitcher(p).PitchingTotals[2].EarnedRuns = 2;
  Pitcher(p).PitchingTotals[2].OutsPitched = 9;
  RateStatContext ctx;
  ctx.PlayerCardShowing = true;
  // The opponents' average uses the playoff line, 5 / 20, not the game's 4 for 4. The earned run
  // average still uses the game totals: 2 * 27 / 9 = 6.
  PitcherRateStats s = CalcPitcherRateStats(p, 1, 4, 3, ctx);
  EXPECT_EQ(s.OppAvgText[1], " .250");
  EXPECT_EQ(s.FormulaResultText, "6");
  EXPECT_EQ(s.StatColumnText, " 3.0");
}

TEST(PitcherRates, ForcedPlayoffStatsAreLoweredAfterTheCall) {
  Program p;
  p.working->PlayerPlayoffTable[1][4].PlayoffPitchingTotals.OutsPitched = 7;
  RateStatContext ctx;
  ctx.ForcePlayoffStats = true;
  PitcherRateStats s = CalcPitcherRateStats(p, 1, 4, 2, ctx);
  EXPECT_EQ(s.StatColumnText, " 2.1");
  EXPECT_TRUE(s.UsePlayoffLines);
  // The call changes the caller's context, so the request holds for one call; the result keeps its
  // own UsePlayoffLines mark.
  EXPECT_FALSE(ctx.ForcePlayoffStats);
}

TEST(PitcherRates, PlayoffGameInningsComeFromThePlayoffRecord) {
  Program p;
  p.game->PlayoffGameFlag = "Y";
  p.working->PlayerPlayoffTable[1][4].PlayoffPitchingTotals.OutsPitched = 5;
  Pitcher(p).PitchingTotals[2].OutsPitched = 2;
  EXPECT_EQ(CalcPitcherRateStats(p, 1, 4, 3).StatColumnText, " 1.2");
  RateStatContext box;
  box.BoxScoreTextWriting = true;  // the box score shows this game's own line
  EXPECT_EQ(CalcPitcherRateStats(p, 1, 4, 3, box).StatColumnText, " 0.2");
}

}  // namespace
}  // namespace bb
