/*
 * Fills a player's stat lines in an empty Program, runs the batter rate computation on them and
 * checks the padded texts and the figures behind them. A statistics set picks the lines: set 1 the
 * real season, set 2 the replay, set 3 the playoffs. In the split texts, places 1 and 2 are the
 * two splits and place 3 their total. The computation also repairs damaged day and night lines in
 * the working set, so it can change the data it reads. Several tests hold the narrower entry
 * points to the same results and repairs as the whole computation.
 */
#include "engine/stats/batter_rates.h"

#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/stats/rate_statistics.h"
#include "engine/stats/rate_text.h"
#include "program/working_set.h"
#include "support/stat_lines.h"

namespace bb {
namespace {

using test::Line;

// Each call starts from a fresh context and drops it, so tests that set a flag or read the context
// back make the call themselves. The form without a context, used further down, returns
// BatterRateStats instead of the texts.
BatterRateTexts Stats(Program& p, int slot, int index, int statSet) {
  RateStatContext ctx;
  return CalcBatterRateStats(p, slot, index, statSet, ctx);
}

PlayerRecord& Player(Program& p, int slot, int index) { return p.working->PlayerTable[slot][index]; }

TEST(BatterRates, EmptyPlayer) {
  Program p;
  BatterRateTexts s = Stats(p, 1, 5, 2);
  ASSERT_TRUE(s.Computed);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(s.SplitAvgText[i], " .000");
    EXPECT_EQ(s.SplitObpText[i], " .000");
    EXPECT_EQ(s.SplitSlgText[i], " .000");
  }
  // Padding is part of the result: zero home runs are two characters wide in a split and one in
  // the total, zero at-bats three.
  EXPECT_EQ(s.SplitAtBatsText[3], "  0");
  EXPECT_EQ(s.SplitHomeRunsText[3], "0");
  EXPECT_EQ(s.SplitHomeRunsText[1], " 0");
  EXPECT_EQ(s.SplitRbiText[2], "  0");
  EXPECT_DOUBLE_EQ(s.VsLeftShare, 0);
  EXPECT_EQ(s.SplitRcText[3], " 0.0");
}

TEST(BatterRates, AveragesOfTheSplits) {
  Program p;
  // The arguments of Line are at-bats, hits, doubles, triples, home runs, walks, strikeouts, hit
  // batsmen, intentional walks, sacrifice hits, sacrifice flies and runs batted in; the later ones
  // can be left off.
  BlockLine(Player(p, 1, 1).SplitBattingLines, 1, kReplayKind) = Line(20, 7, 0, 0, 0, 0, 0);
  BlockLine(Player(p, 1, 1).SplitBattingLines, 2, kReplayKind) = Line(150, 1, 0, 0, 0, 0, 0);
  BatterRateTexts s = Stats(p, 1, 1, 2);
  EXPECT_EQ(s.SplitAvgText[1], " .350");
  EXPECT_EQ(s.SplitAvgText[2], " .007");
  EXPECT_EQ(s.SplitAvgText[3], " .047");  // 8 / 170
  EXPECT_NEAR(s.VsLeftShare, 20.0 / 170, 1e-12);

  BlockLine(Player(p, 2, 3).SplitBattingLines, 1, kReplayKind) = Line(3, 3, 0, 0, 0, 0, 0);
  EXPECT_EQ(Stats(p, 2, 3, 2).SplitAvgText[1], "1.000");
}

TEST(BatterRates, OnBaseAndRoadFigures) {
  Program p;
  PlayerRecord& pl = Player(p, 1, 2);
  BlockLine(pl.SplitBattingLines, 1, kReplayKind) = Line(10, 3, 0, 0, 0, 2, 1, 1, 0, 0, 1);
  BatterRateTexts s = Stats(p, 1, 2, 2);
  // On base is hits, walks and hit batsmen over at-bats, walks, hit batsmen and sacrifice flies: 3
  // + 2 + 1 over 10 + 2 + 1 + 1.
  EXPECT_EQ(s.SplitObpText[1], " .429");  // 6 / 14
  EXPECT_EQ(s.RoadObpText, " .385");      // 5 / 13, no hit batsmen
  // The hit batsman all at home gives the same road figure as none at all.
  pl.HomeBattingLine.HitByPitch = 1;
  EXPECT_EQ(Stats(p, 1, 2, 2).RoadObpText, " .385");
}

TEST(BatterRates, CombinedOnBaseLeavesSacrificeHitsOut) {
  Program p;
  BlockLine(Player(p, 1, 4).SplitBattingLines, 2, kReplayKind) = Line(100, 30, 0, 0, 0, 10, 10, 2, 0, 5, 3);
  // Counting the 5 sacrifice hits would make it 42 / 120, or .350; the 3 sacrifice flies do count.
  EXPECT_EQ(Stats(p, 1, 4, 2).SplitObpText[3], " .365");  // 42 / 115
}

TEST(BatterRates, PinchSlugging) {
  Program p;
  Player(p, 1, 6).PinchBattingLine = Line(1, 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(Stats(p, 1, 6, 1).PinchSlgText, "2.000");
  Player(p, 1, 6).PinchBattingLine = Line(1, 1, 0, 1, 0, 0, 0);
  EXPECT_EQ(Stats(p, 1, 6, 1).PinchSlgText, "3.000");
}

TEST(BatterRates, RunsCreatedOfTheSeason) {
  Program p;
  PlayerRecord& pl = Player(p, 2, 7);
  BlockLine(pl.SplitBattingLines, 1, kReplayKind) = Line(150, 45, 9, 2, 6, 15, 24, 2, 1, 1, 2, 20);
  BlockLine(pl.SplitBattingLines, 2, kReplayKind) = Line(350, 105, 21, 3, 14, 35, 56, 3, 4, 1, 3, 60);
  // Steals, times caught and double plays are kept once per kind of season, not per split; place 1
  // is the one set 2 reads.
  pl.BattingExtrasByKind[1].StolenBases = 10;
  pl.BattingExtrasByKind[1].CaughtStealing = 5;
  pl.BattingExtrasByKind[1].GroundedIntoDoublePlays = 12;
  BatterRateTexts s = Stats(p, 2, 7, 2);
  EXPECT_EQ(s.SplitRcText[3], " 6.3");
  EXPECT_DOUBLE_EQ(ParseStatText(s.SplitRcText[3]), 6.3);
  EXPECT_FALSE(s.SplitRcText[1].empty());
  EXPECT_EQ(s.SplitAtBatsText[3], "500");
  EXPECT_EQ(s.SplitHomeRunsText[3], "20");
  EXPECT_EQ(s.SplitRbiText[3], " 80");
  EXPECT_EQ(s.SplitHomeRunsText[1], " 6");
  EXPECT_EQ(s.SplitRbiText[1], " 20");
  EXPECT_DOUBLE_EQ(s.Calc.Walks, 45);  // the runs-created step leaves unintentional walks

  // A player of the work slot has no runs created.
  p.working->PlayerTable[3][7] = pl;
  EXPECT_EQ(Stats(p, 3, 7, 2).SplitRcText[3], "");
}

TEST(BatterRates, FiguresForTheTeamLoader) {
  Program p;
  PlayerRecord& pl = Player(p, 2, 7);
  BlockLine(pl.SplitBattingLines, 1, kReplayKind) = Line(150, 45, 9, 2, 6, 15, 24, 2, 1, 1, 2, 20);
  BlockLine(pl.SplitBattingLines, 2, kReplayKind) = Line(350, 105, 21, 3, 14, 35, 56, 3, 4, 1, 3, 60);
  pl.BattingExtrasByKind[1].StolenBases = 10;
  pl.BattingExtrasByKind[1].CaughtStealing = 5;
  pl.BattingExtrasByKind[1].GroundedIntoDoublePlays = 12;
  BatterRateStats s = CalcBatterRateStats(p, 2, 7, 2);
  // Exactly 6.3 rather than a longer quotient: the figure carries the one decimal of the text.
  EXPECT_DOUBLE_EQ(s.TotalRunsCreatedPer27, 6.3);
  EXPECT_GT(s.RunsCreatedPer27[1], 0);
  EXPECT_EQ(s.SluggingText[1], " .507");  // 76 total bases in 150 at-bats
}

TEST(BatterRates, PlayoffLinesForTheCurrentSet) {
  Program p;
  Player(p, 1, 8).StatYear = 2000;
  p.working->PlayerPlayoffTable[1][8].PlayoffBattingLines[0] = Line(20, 6, 1, 0, 1, 2, 4);
  p.working->PlayerPlayoffTable[1][8].PlayoffBattingLines[1] = Line(30, 9, 2, 0, 1, 3, 5);
  BatterRateTexts s = Stats(p, 1, 8, 3);
  // The two playoff lines are added before dividing: 15 hits in 50 at-bats. Runs created are not
  // split for the playoffs, so all three texts repeat one figure.
  EXPECT_EQ(s.SplitAvgText[3], " .300");
  EXPECT_EQ(s.SplitRcText[1], s.SplitRcText[3]);
  EXPECT_EQ(s.SplitRcText[2], s.SplitRcText[3]);
  EXPECT_FALSE(s.SplitRcText[3].empty());
}

TEST(BatterRates, ImportCandidateAndOutOfRange) {
  Program p;
  // The import screen's candidate is no roster player: it passes its own record.
  PlayerRecord candidate;
  BatterRateSource src;
  src.RosterIndex = 101;
  src.StatSet = 2;
  src.Player = &candidate;
  RateStatContext ctx;
  BatterRateTexts s = ComputeBatterRateStats(src, ctx);
  EXPECT_TRUE(s.Computed);
  EXPECT_EQ(s.SplitAvgText[3], " .000");
  // The zero average above is still written, while on-base and runs created stay empty: here an
  // empty text means the figure was not worked out, not that it is zero.
  EXPECT_TRUE(s.SplitObpText[3].empty());
  EXPECT_TRUE(s.SplitRcText[3].empty());
  EXPECT_FALSE(Stats(p, 1, 0, 2).Computed);
  EXPECT_FALSE(Stats(p, 1, 102, 2).Computed);
}

TEST(BatterRates, DamagedDayLineIsCleared) {
  Program p;
  PlayerExtraRecord& extra = p.working->PlayerExtraTable[1][9];
  // The repair is written back to the working set and runs before the texts are made: 300 / 1001
  // would read .300, yet the day average comes out .000. The matching pitching line is cleared
  // with it, while the intentional walks survive.
  extra.DayNightBattingLines[0] = Line(1001, 300, 0, 0, 0, 0, 0, 0, 3);
  extra.DayNightPitchingLines[0] = Line(400, 100, 0, 0, 0, 0, 0);
  BatterRateTexts s = Stats(p, 1, 9, 2);
  EXPECT_EQ(extra.DayNightBattingLines[0].AtBats, 0);
  EXPECT_EQ(extra.DayNightBattingLines[0].IntentionalWalks, 3);
  EXPECT_EQ(extra.DayNightPitchingLines[0].AtBats, 0);
  EXPECT_EQ(s.DayAvgText, " .000");
}

// The batting order's figures alone: the same split texts as the whole computation
// for each statistics set, nothing else, and the damaged lines repaired all the same.
TEST(BatterRates, SplitFiguresOnlyMatchTheWholeComputation) {
  Program p;
  PlayerRecord& pl = Player(p, 2, 4);
  // Both kinds get the same lines, so sets 1 and 2 are filled, and the combined line below is the
  // sum of the splits (120 + 380 = 500 at-bats); set 3 reads the playoff lines, which stay empty
  // here.
  for (int kind : {kRealKind, kReplayKind}) {
    BlockLine(pl.SplitBattingLines, 1, kind) = Line(120, 37, 8, 1, 4, 15, 20, 2, 1, 1, 2, 19);
    BlockLine(pl.SplitBattingLines, 2, kind) = Line(380, 101, 22, 3, 17, 41, 77, 5, 4, 0, 5, 66);
  }
  pl.CombinedBattingLine = Line(500, 138, 30, 4, 21, 56, 97, 7, 5, 1, 7, 85);
  pl.BattingExtrasByKind[0].StolenBases = 12;
  pl.PinchBattingLine = Line(10, 3, 0, 0, 1, 1, 2);
  for (int statSet = 1; statSet <= 3; ++statSet) {
    BatterRateTexts whole = Stats(p, 2, 4, statSet);
    RateStatContext ctx;
    ctx.SplitFiguresOnly = true;
    BatterRateTexts part = CalcBatterRateStats(p, 2, 4, statSet, ctx);
    EXPECT_EQ(part.SplitAvgText, whole.SplitAvgText) << statSet;
    EXPECT_EQ(part.SplitObpText, whole.SplitObpText) << statSet;
    EXPECT_EQ(part.SplitSlgText, whole.SplitSlgText) << statSet;
    EXPECT_EQ(part.SplitRcText, whole.SplitRcText) << statSet;
    // The whole computation must fill this text, or the empty one checked next would prove nothing
    // about the flag.
    EXPECT_NE(whole.PinchAvgText, "");
    EXPECT_EQ(part.PinchAvgText, "");
    EXPECT_EQ(part.SplitRbiText[3], "");
  }
  // Damage is added only after the comparisons, so the texts above come from undamaged lines. The
  // call's result is ignored: what matters is that the short path still zeroes at-bats and walks
  // and keeps strikeouts and runs batted in.
  PlayerExtraRecord& extra = p.working->PlayerExtraTable[2][4];
  extra.DayNightBattingLines[0] = Line(1001, 300, 0, 0, 0, 0, 0, 0, 3);
  extra.DayNightBattingLines[1] = Line(1200, 300, 0, 0, 0, 9, 40, 0, 0, 0, 0, 33);
  RateStatContext ctx;
  ctx.SplitFiguresOnly = true;
  CalcBatterRateStats(p, 2, 4, 1, ctx);
  EXPECT_EQ(extra.DayNightBattingLines[0].AtBats, 0);
  EXPECT_EQ(extra.DayNightBattingLines[1].AtBats, 0);
  EXPECT_EQ(extra.DayNightBattingLines[1].BasesOnBalls, 0);
  EXPECT_EQ(extra.DayNightBattingLines[1].Strikeouts, 40);
  EXPECT_EQ(extra.DayNightBattingLines[1].RunsBattedIn, 33);
}

// The power rating's slugging texts alone: for every set and kind of line, the same
// texts as the whole computation gives, and the same day and night lines after it.
TEST(BatterRates, SluggingTextsAloneMatchTheWholeComputation) {
  struct Case {
    const char* name;
    StatLine left, right, day, night;
  };
  const Case cases[] = {
      {"no at-bats", StatLine{}, StatLine{}, StatLine{}, StatLine{}},
      {"a season", Line(120, 37, 8, 1, 4, 15, 20), Line(380, 101, 22, 3, 17, 41, 77), Line(90, 20, 0, 0, 0, 0, 0),
       Line(30, 9, 0, 0, 0, 0, 0)},
      {"one split only", Line(0, 0, 0, 0, 0, 3, 0), Line(1, 1, 0, 0, 1, 0, 0), StatLine{}, StatLine{}},
      {"damaged day line", Line(10, 3, 1, 0, 0, 0, 0), Line(20, 6, 0, 1, 0, 0, 0), Line(1001, 300, 0, 0, 0, 0, 0, 0, 3),
       Line(40, 10, 0, 0, 0, 0, 0)},
      {"damaged night line", Line(10, 3, 1, 0, 0, 0, 0), Line(20, 6, 0, 1, 0, 0, 0), Line(50, 10, 0, 0, 0, 0, 0),
       Line(1200, 300, 0, 0, 0, 9, 40, 0, 0, 0, 0, 33)},
  };
  // Sets 0 and 4 lie outside the three that the other tests use; the short path must agree with
  // the whole one there too.
  for (const Case& c : cases)
    for (int statSet = 0; statSet <= 4; ++statSet) {
      // Two programs, filled alike, because each call may repair the lines it reads. Run on one
      // program, the second call would find the first one's repairs, and a path that forgot them
      // would pass.
      Program whole, alone;
      for (Program* p : {&whole, &alone}) {
        PlayerRecord& pl = Player(*p, 1, 6);
        for (int kind : {kRealKind, kReplayKind}) {
          BlockLine(pl.SplitBattingLines, 1, kind) = c.left;
          BlockLine(pl.SplitBattingLines, 2, kind) = c.right;
        }
        // The replay lines differ, so a text of the wrong set shows.
        BlockLine(pl.SplitBattingLines, 2, kReplayKind).HomeRuns = 7;
        PlayerExtraRecord& extra = p->working->PlayerExtraTable[1][6];
        extra.DayNightBattingLines = {c.day, c.night};
        extra.DayNightPitchingLines = {c.day, c.night};
      }
      const BatterRateStats expected = CalcBatterRateStats(whole, 1, 6, statSet);
      const BatterRateStats got = CalcBatterSluggingTexts(alone, 1, 6, statSet);
      EXPECT_EQ(got.SluggingText, expected.SluggingText) << c.name << " set " << statSet;
      const PlayerExtraRecord& a = whole.working->PlayerExtraTable[1][6];
      const PlayerExtraRecord& b = alone.working->PlayerExtraTable[1][6];
      EXPECT_TRUE(b.DayNightBattingLines == a.DayNightBattingLines) << c.name << " set " << statSet;
      EXPECT_TRUE(b.DayNightPitchingLines == a.DayNightPitchingLines) << c.name << " set " << statSet;
    }
  // Places outside the working set's rosters give nothing.
  Program p;
  // Slot 0, place 0 and the place just past kRosterPlaces must each give three empty texts.
  for (auto [slot, index] : {std::pair{0, 1}, {1, 0}, {1, kRosterPlaces + 1}})
    EXPECT_EQ(CalcBatterSluggingTexts(p, slot, index, 1).SluggingText, (std::array<std::string, 3>{})) << slot << index;
}

// The on-base plus slugging the usage rules read: for every set and kind of line,
// what the whole computation's texts give, and the same day and night lines after it.
TEST(BatterRates, OpsAloneMatchesTheWholeComputation) {
  struct Case {
    const char* name;
    StatLine left, right, combined, day, night;
  };
  // In the sacrifices case no line has at-bats, yet the right split still has an on-base figure: 1
  // walk and 1 hit batsman over 3, the sacrifice fly included. Slugging and on-base therefore meet
  // a zero divisor independently of each other.
  const Case cases[] = {
      {"no at-bats", StatLine{}, StatLine{}, StatLine{}, StatLine{}, StatLine{}},
      // The real season's combined line is kept apart from its splits: set 1 reads both.
      {"a season", Line(120, 37, 8, 1, 4, 15, 20, 2, 1, 3, 2), Line(380, 101, 22, 3, 17, 41, 77, 5, 4, 1, 6),
       Line(495, 140, 29, 4, 20, 55, 95, 1, 0, 9, 1), Line(90, 20, 0, 0, 0, 0, 0), Line(30, 9, 0, 0, 0, 0, 0)},
      {"sacrifices only", Line(0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0), Line(0, 0, 0, 0, 0, 1, 0, 1, 0, 2, 1),
       Line(0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0), StatLine{}, StatLine{}},
      {"damaged day line", Line(10, 3, 1, 0, 0, 0, 0), Line(20, 6, 0, 1, 0, 0, 0), Line(30, 9, 1, 1, 0, 2, 0),
       Line(1001, 300, 0, 0, 0, 0, 0, 0, 3), Line(40, 10, 0, 0, 0, 0, 0)},
      {"damaged night line", Line(10, 3, 1, 0, 0, 0, 0), Line(20, 6, 0, 1, 0, 0, 0), Line(31, 9, 1, 1, 1, 0, 0),
       Line(50, 10, 0, 0, 0, 0, 0), Line(1200, 300, 0, 0, 0, 9, 40, 0, 0, 0, 0, 33)},
  };
  for (const Case& c : cases)
    for (int statSet = 0; statSet <= 4; ++statSet) {
      Program whole, alone;
      for (Program* p : {&whole, &alone}) {
        PlayerRecord& pl = Player(*p, 1, 6);
        for (int kind : {kRealKind, kReplayKind}) {
          BlockLine(pl.SplitBattingLines, 1, kind) = c.left;
          BlockLine(pl.SplitBattingLines, 2, kind) = c.right;
        }
        pl.CombinedBattingLine = c.combined;
        // The replay lines differ, so a figure of the wrong set shows.
        BlockLine(pl.SplitBattingLines, 2, kReplayKind).HomeRuns = 7;
        // More home runs change slugging and more walks change on-base, so a wrong set shows in
        // either half of the sum.
        BlockLine(pl.SplitBattingLines, 1, kReplayKind).BasesOnBalls = 11;
        PlayerExtraRecord& extra = p->working->PlayerExtraTable[1][6];
        extra.DayNightBattingLines = {c.day, c.night};
        extra.DayNightPitchingLines = {c.day, c.night};
      }
      RateStatContext ctx;
      const std::array<double, 3> expected = OpsOf(CalcBatterRateStats(whole, 1, 6, statSet, ctx));
      const std::array<double, 3> got = CalcBatterOps(alone, 1, 6, statSet);
      // Compared with no tolerance, so the short path has to arrive at the very same doubles, not
      // merely close ones.
      EXPECT_EQ(got, expected) << c.name << " set " << statSet;
      const PlayerExtraRecord& a = whole.working->PlayerExtraTable[1][6];
      const PlayerExtraRecord& b = alone.working->PlayerExtraTable[1][6];
      EXPECT_TRUE(b.DayNightBattingLines == a.DayNightBattingLines) << c.name << " set " << statSet;
      EXPECT_TRUE(b.DayNightPitchingLines == a.DayNightPitchingLines) << c.name << " set " << statSet;
    }
  // A season's figures are not all zero, so the comparison above compares something.
  Program p;
  BlockLine(Player(p, 2, 3).SplitBattingLines, 1, kRealKind) = Line(100, 30, 5, 1, 3, 10);
  // The line is worth 40 / 110 = .364 on base and 46 / 100 = .460 slugging, about .82 together.
  EXPECT_GT(CalcBatterOps(p, 2, 3, 1)[0], 0.7);
  // Places outside the working set's rosters give nothing.
  for (auto [slot, index] : {std::pair{0, 1}, {1, 0}, {1, kRosterPlaces + 1}})
    EXPECT_EQ(CalcBatterOps(p, slot, index, 1), (std::array<double, 3>{})) << slot << index;
}

TEST(BatterRates, ForcedPlayoffFlagIsLowered) {
  Program p;
  RateStatContext ctx;
  ctx.ForcePlayoffStats = true;
  CalcBatterRateStats(p, 1, 1, 1, ctx);
  // The flag serves one call: the computation lowers it in the caller's context, so reusing that
  // context does not force playoff figures again.
  EXPECT_FALSE(ctx.ForcePlayoffStats);
}

}  // namespace
}  // namespace bb
