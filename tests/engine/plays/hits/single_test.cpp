#include <gtest/gtest.h>

#include "engine/conversions/forced_result.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_support.h"
#include "engine/plays/hits/single_steps.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

using test::HitGame;

TEST(SingleKind, DrawnByTheTableAndItsConversions) {
  struct Case {
    const char* bases;
    int inning;
    std::vector<std::pair<int, int>> draws;  // (value, range)
    SingleKind kind;
  };
  const Case cases[] = {
      {"2", 1, {{2, 1000}, {500, 500}, {10, 10}}, SingleKind::Pop},
      {"2", 1, {{4, 1000}, {10, 10}, {1, 4}, {500, 500}, {10, 10}}, SingleKind::HighHop},
      // A slow batter (speed 5 against 4 + 2) turns the high hop into a liner.
      {"2", 1, {{4, 1000}, {9, 10}, {4, 4}, {500, 500}, {10, 10}}, SingleKind::Liner},
      {"2", 1, {{5, 1000}, {500, 500}, {10, 10}}, SingleKind::Grounder},
      {"2", 1, {{311, 1000}, {500, 500}, {10, 10}}, SingleKind::Bloop},
      {"2", 1, {{551, 1000}, {500, 500}, {10, 10}}, SingleKind::Liner},
      {"", 1, {{100, 1000}, {1, 1500}, {500, 500}, {10, 10}}, SingleKind::GrounderThrowRare},
      {"", 1, {{100, 1000}, {2, 1500}, {500, 500}, {10, 10}}, SingleKind::Grounder},
      {"2", 1, {{800, 1000}, {1, 500}, {5, 10}}, SingleKind::OffWall},
      {"2", 1, {{800, 1000}, {1, 500}, {4, 10}}, SingleKind::Liner},
      // Off the wall in the ninth is told as a line drive.
      {"2", 9, {{800, 1000}, {1, 500}, {9, 10}}, SingleKind::Liner},
  };
  for (const Case& c : cases) {
    HitGame t;
    t.Play("S", c.bases, 0);
    t.g.Inning = c.inning;
    for (auto [value, range] : c.draws) t.script.Int(value, range);
    EXPECT_EQ(DrawSingleKind(t.p), c.kind) << c.draws[0].first << " inning " << c.inning;
    EXPECT_FALSE(t.script.Unused());
  }
}

TEST(SingleSummary, DirectionWordsByZone) {
  struct Case {
    int zone;
    bool wall;
    const char* words;
  };
  const Case cases[] = {{64, false, "up the middle"},       {1, false, "up the middle"},
                        {6, false, "over short"},           {30, false, "down the first base line"},
                        {43, false, "between first and second"}, {89, false, "to right center"},
                        {70, false, ""},                    {70, true, "off the wall in left"},
                        {8, true, "off the wall in center"}, {78, true, "off the left center field wall"}};
  for (const Case& c : cases) EXPECT_EQ(SingleDirectionWords(c.zone, c.wall), c.words) << c.zone;
}

TEST(SingleSummary, NoHitterRemarkNeedsTheFifthAndTheFirstPitcher) {
  struct Case {
    int inning, pitchers, hits;
    bool told, highlight;
  };
  const Case cases[] = {{4, 1, 1, false, false}, {5, 1, 1, true, false}, {9, 1, 1, true, true},
                        {7, 2, 1, false, false}, {7, 1, 2, false, false}};
  for (const Case& c : cases) {
    HitGame t;
    t.Play("S", "", 0);
    t.g.Inning = c.inning;
    t.g.PitchersUsedCount[2] = c.pitchers;
    t.g.HitsBySide[1] = c.hits;
    t.Hits().Kind = SingleKind::Liner;
    t.g.BallLocation = 78;
    SummarizeSingle(t.p);
    EXPECT_EQ(t.g.ScoringSummaryText, "Dalton lined a single to left center");
    EXPECT_EQ(t.HasLine("there goes the no hitter"), c.told) << c.inning << " " << c.pitchers << " " << c.hits;
    EXPECT_EQ(t.g.HighlightMarked == "Y", c.highlight);
  }
}

// With every draw at the top of its range no runner takes an extra base.
TEST(SingleRunners, TheRunnerOnThirdScoresOnEveryKind) {
  for (SingleKind kind : {SingleKind::Liner, SingleKind::Grounder, SingleKind::Bloop, SingleKind::Pop,
                          SingleKind::HighHop, SingleKind::OffWall, SingleKind::GrounderThrowRare}) {
    HitGame t;
    t.Play("S", "3", 0);
    t.Hits().Kind = kind;
    t.g.BallLocation = 8;
    t.g.play.FielderPosition = 8;
    t.script.Calm(40);
    MoveSingleRunners(t.p);
    EXPECT_EQ(t.Runs(), 1) << SingleKindText(kind);
    EXPECT_EQ(t.Runner(3), 0);
    EXPECT_NE(t.Cell().find(",3H "), std::string::npos);
  }
}

TEST(SingleRunners, PopSingleWithTwoOutsScoresTheRunnerFromSecond) {
  HitGame t;
  t.Play("S", "2", 2);
  t.Hits().Kind = SingleKind::Pop;
  t.script.Calm(10);
  EXPECT_FALSE(MoveSingleRunners(t.p));  // a pop single ends at its runners
  EXPECT_EQ(t.Runs(), 1);
  EXPECT_NE(t.Cell().find(",2H "), std::string::npos);
  EXPECT_EQ(t.Runner(1), t.g.BatterIndex);
}

TEST(SingleRunners, WalkOffSingleStopsAfterTheRun) {
  HitGame t;
  t.Bat(2, 4, 9);
  t.g.BatterName = "Pruitt";
  t.Play("S", "", 0);
  t.g.Runners.Clear();
  t.PutRunner(1, 7);
  t.PutRunner(3, 9);
  t.g.RunsBySide = {0, 3, 3};
  t.Hits().Kind = SingleKind::Liner;
  t.script.Calm(20);
  EXPECT_FALSE(MoveSingleRunners(t.p));
  EXPECT_EQ(t.Runs(2), 4);
  EXPECT_EQ(t.Runner(1), 7);  // the runner on first does not move
  EXPECT_EQ(t.Runner(2), 0);
  EXPECT_EQ(t.Cell().find(",12 "), std::string::npos);
  EXPECT_EQ(t.g.PlayContinuation, "N");
}

TEST(SingleRunners, OutfieldErrorWithRunnersOnPutsTheBatterOnSecond) {
  HitGame t;
  t.Play("S", "12", 0);
  t.Hits().Kind = SingleKind::Liner;
  t.Hits().OutfieldErrorFlag = true;
  t.g.play.FielderPosition = 8;
  t.g.BallLocation = 8;
  t.script.Calm(20);
  EXPECT_FALSE(MoveSingleRunners(t.p));
  EXPECT_EQ(t.Runs(), 1);           // the runner from second scores
  EXPECT_EQ(t.Runner(3), 7);        // the runner from first goes to third
  EXPECT_EQ(t.Runner(2), t.g.BatterIndex);
  EXPECT_EQ(t.Cell(), ",2H,13,B2 ");
  EXPECT_TRUE(t.HasLine("Dalton ends up at 2nd"));
  // The run the error brought in is no run batted in.
  EXPECT_EQ(t.BattingLine(1, 4, 2, kGameKind).RunsBattedIn, 0);
}

TEST(SingleError, ForcedPlayRulesTheMisplay) {
  struct Case {
    bool plusE;
    bool error;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    HitGame t;
    t.Play("S", "", 0);
    // A fielder who misses every other ball: without a forced play an error is likely.
    for (int idx = 1; idx <= 9; ++idx) t.p.working->FieldingPct[2][static_cast<std::size_t>(idx)][8] = 0.5;
    SetForcedResult(t.p, "S");
    SetForcedThrowError(t.p, c.plusE);
    ASSERT_TRUE(ApplyForcedResult(t.p));
    t.Hits().Kind = SingleKind::Liner;
    t.g.play.FielderPosition = 8;
    t.g.BallLocation = 8;
    DrawOutfieldError(t.p);
    EXPECT_EQ(t.Hits().OutfieldErrorFlag, c.error);
    EXPECT_EQ(t.g.ErrorsBySide[2], c.error ? 1 : 0);
    if (c.error) { EXPECT_EQ(t.Cell(), "+e8 "); }
  }
}

// An outfielder who misses every other ball runs into the bound of 1000; a league
// replaying a real season with its real rosters scales the bound by the fielder's
// factor, any other league keeps it.
TEST(SingleError, ARealSeasonScalesTheBoundByTheFieldersFactor) {
  struct Case {
    int realSeasonRosters;
    double factor, chance;  // centre field, no side factor
  } cases[] = {{1, 1.2, 1200}, {1, 0.8, 800}, {0, 1.2, 1000}};
  for (const Case& c : cases) {
    HitGame t;
    t.Play("S", "", 0);
    t.g.GameEra = 0;
    t.g.RealSeasonRosters = c.realSeasonRosters;
    t.g.PositionErrorFactor[8] = c.factor;
    for (int idx = 1; idx <= 9; ++idx) t.p.working->FieldingPct[2][static_cast<std::size_t>(idx)][8] = 0.5;
    t.g.play.FielderPosition = 8;
    EXPECT_NEAR(OutfieldErrorChance(t.p), c.chance, 1e-9) << c.realSeasonRosters << " " << c.factor;
  }
}

TEST(SingleError, ChanceFollowsTheFieldingPercentageAndTheFieldersSide) {
  HitGame t;
  t.Play("S", "", 0);
  t.g.GameEra = 1;  // the test league has no era rates: the era takes no part
  double chance[10] = {};
  for (int fp : {7, 8, 9}) {
    t.g.play.FielderPosition = fp;
    chance[fp] = OutfieldErrorChance(t.p);
  }
  // (1 - .99) * 10000 * 0.8, then left field * 0.8 and right field * 1.1.
  EXPECT_NEAR(chance[8], 80.0, 1e-9);
  EXPECT_NEAR(chance[7], 64.0, 1e-9);
  EXPECT_NEAR(chance[9], 88.0, 1e-9);
}

TEST(CaughtOffBase, BatterTaggedOutOffFirst) {
  HitGame t;
  t.Play("S", "", 0);
  t.BatterOnFirst();
  t.RebuildBases();
  SetBatterNotation(t.p, "S ");
  t.g.ScoringSummaryText = "Dalton lined a single to center";
  t.Hits().CutoffFielder = 6;
  t.g.play.FielderPosition = 8;
  // Not late and close; not the 1 in 4 pass; the 1 in 350; "is caught off 1st!";
  // neither the break for second nor the way back.
  t.script.Int(10, 10).Int(2, 2).Int(3, 3).Int(4, 4).Int(1, 350).Int(5, 20).Int(4, 4).Int(3, 3);
  ResolveRunnerCaughtOffBase(t.p);
  EXPECT_FALSE(t.script.Unused());
  EXPECT_EQ(t.Hits().RunnerCaughtOffBaseFlag, 1);
  EXPECT_EQ(t.Cell(), "S,863 ");
  EXPECT_EQ(t.g.Outs, 1);
  EXPECT_EQ(t.Runner(1), 0);
  EXPECT_TRUE(t.HasLine("Dalton is caught off 1st!"));
  EXPECT_TRUE(t.HasLine("and Osgood tagged Dalton for the out!"));
  EXPECT_EQ(t.HomeFielding(8).Assists, 1);
  EXPECT_EQ(t.HomeFielding(6).Assists, 1);
  EXPECT_EQ(t.HomeFielding(3).Putouts, 1);
  EXPECT_EQ(t.HomePitcherOuts(), 1);
  EXPECT_EQ(t.g.ScoringSummaryText, "Dalton lined a single to center, Dalton caught off 1st");
}

TEST(CaughtOffBase, BatterWhoMakesSecondHasADouble) {
  HitGame t;
  t.Play("S", "", 0);
  t.BatterOnFirst();
  t.RebuildBases();
  SetBatterNotation(t.p, "S ");
  t.Hits().Kind = SingleKind::Liner;
  t.Hits().HitDirectionText = "to center";
  t.Hits().CutoffFielder = 6;
  t.g.play.FielderPosition = 8;
  t.script.Int(10, 10).Int(2, 2).Int(3, 3).Int(4, 4).Int(1, 350).Int(5, 20).Int(4, 4).Int(1, 3).Int(1, 4);
  ResolveRunnerCaughtOffBase(t.p);
  EXPECT_EQ(t.Cell(), "D ");
  EXPECT_EQ(t.Runner(2), t.g.BatterIndex);
  EXPECT_EQ(t.g.ScoringSummaryText, "Dalton lined a double to center");
  EXPECT_EQ(t.BattingLine(1, 4, 2, kGameKind).Doubles, 1);
  // The batter's day or night line and the pitcher's line take the double too.
  int dayNight = 0;
  for (const StatLine& l : t.p.working->PlayerExtraTable[1][4].DayNightBattingLines) dayNight += l.Doubles;
  EXPECT_EQ(dayNight, 1);
  EXPECT_EQ(CombinedLine(t.p.working->PlayerTable[2][static_cast<std::size_t>(t.g.PitcherIndex)].SplitPitchingLines, kGameKind).Doubles, 1);
  EXPECT_TRUE(t.HasLine("Dalton is safe!"));
  EXPECT_EQ(t.g.Outs, 0);
}

TEST(CaughtOffBase, ThirdBasemanCutOffLeavesTheRunnerOnThirdAlone) {
  HitGame t;
  t.Play("S", "13", 0);
  t.Hits().CutoffFielder = 5;
  t.g.play.FielderPosition = 8;
  t.script.Int(10, 10).Int(2, 2).Int(3, 3).Int(4, 4).Int(1, 10);  // the runner on third is picked
  ResolveRunnerCaughtOffBase(t.p);
  EXPECT_FALSE(t.script.Unused());
  EXPECT_EQ(t.Hits().RunnerCaughtOffBaseFlag, 0);
  EXPECT_EQ(t.g.PlayLineCount, 0);
}

// Whole singles from seeded draws: the hit is credited once, the batter's cell opens
// with the single, and a runner on third always scores.
TEST(ResolveSingle, SeededSinglesCreditTheHitAndScoreTheRunnerFromThird) {
  HitGame t;
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    t.p.rng.Seed(seed);
    int runs = t.Runs(), hits = t.g.HitsBySide[1], batterHits = t.BattingLine(1, 4, 2, kGameKind).BaseHits;
    t.Play("S", "3", static_cast<int>(seed % 3));
    ResolveSingle(t.p);
    EXPECT_EQ(t.g.HitsBySide[1], hits + 1) << seed;
    EXPECT_EQ(t.BattingLine(1, 4, 2, kGameKind).BaseHits, batterHits + 1) << seed;
    EXPECT_GE(t.Runs(), runs + 1) << seed;
    EXPECT_TRUE(!t.Cell().empty() && (t.Cell()[0] == 'S' || t.Cell()[0] == 'D')) << t.Cell();
    EXPECT_EQ(t.g.PlayResult, "S");
    EXPECT_EQ(t.g.PlayContinuation, "N") << seed;  // headless: resolved at once
  }
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// A forced fielder and zone hold after the single's own placement draws.
TEST(ResolveSingle, ForcedFielderAndZoneHoldAfterTheRedraws) {
  int checked = 0;
  test::HitGame t;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    t.p.rng.Seed(seed);
    t.Play("S", "", 0);
    SetForcedResult(t.p, "S", 9, 89);
    ASSERT_TRUE(ApplyForcedResult(t.p));
    ResolveSingle(t.p);
    SingleKind kind = t.Hits().Kind;
    if (kind != SingleKind::Liner && kind != SingleKind::Bloop) continue;
    ++checked;
    EXPECT_EQ(t.Hits().FirstFielderPosition, 9) << seed;
    EXPECT_EQ(t.g.BallLocation, 89) << seed;
    EXPECT_NE(t.g.ScoringSummaryText.find(" to right center"), std::string::npos) << t.g.ScoringSummaryText;
  }
  EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace bb
