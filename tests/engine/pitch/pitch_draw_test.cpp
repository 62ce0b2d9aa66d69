/*
 * Checks the pitch draws that need only plain facts and a chance model, with no game set up. Rates
 * are measured by tallying thousands of generator draws, while single branches are pinned by
 * queued values that the next draws consume in order. A test that queues must match the number and
 * order of draws in the called function, or later checks read the wrong values.
 */
#include <gtest/gtest.h>

#include <map>

#include "program/program.h"
#include "engine/pitch/pitch_draw.h"

namespace bb {
namespace {

// The midpoint of the k-th of n equal slices, so a uniform draw scaled to 1..n lands on k, clear
// of the edges: DrawFor(2, 3) is 0.5.
double DrawFor(int k, int n) { return (k - 0.5) / n; }

// Each ratio equals its norm, so the strikeout-to-walk adjustment cancels out and `strike` alone
// shapes the result.
PitchModelState Chances(double strike) {
  PitchModelState c;
  c.StrikeChance = strike;
  c.BatterStrikeoutWalkRatio = c.BatterNormStrikeoutWalkRatio = 2;
  c.PitcherStrikeoutWalkRatio = c.PitcherNormStrikeoutWalkRatio = 2;
  return c;
}

std::map<std::string, int> Tally(Program& p, const PitchDrawFacts& f, const PitchModelState& c, int n = 4000) {
  std::map<std::string, int> out;
  for (int i = 0; i < n; ++i) ++out[DrawPitchNotInPlay(p, f, c)];
  return out;
}

TEST(PitchDraw, SwingingOnEveryPitchNeverTakesABall) {
  Program p;
  PitchDrawFacts f;
  f.Balls = 3;
  // A chance of 999 is above any draw from 0 to 1, so no pitch can miss even at three balls.
  auto t = Tally(p, f, Chances(999));
  EXPECT_EQ(t["BALL"] + t["W"], 0);
  EXPECT_GT(t["STRIKE"], 0);
  EXPECT_GT(t["FOUL"], 0);
}

TEST(PitchDraw, FullCountFoulsStartAtFiftyEight) {
  Program p;
  EXPECT_DOUBLE_EQ(TwoStrikeFoulPercent(p, 3, Chances(0.5)), 58);
  EXPECT_DOUBLE_EQ(TwoStrikeFoulPercent(p, 0, Chances(0.5)), 38);
  EXPECT_DOUBLE_EQ(TwoStrikeFoulPercent(p, 1, Chances(0.5)), 43);
  // A batter striking out half as often as his league per walk fouls more off.
  PitchModelState contact = Chances(0.5);
  contact.BatterStrikeoutWalkRatio = 1;
  p.rng.Queue(0.1);  // q = 0.5 < 1 - 0.1
  EXPECT_DOUBLE_EQ(TwoStrikeFoulPercent(p, 0, contact), (38 - 1.5 + 3) * 1.3);
  // Missing norms measure nothing.
  PitchModelState none;
  EXPECT_DOUBLE_EQ(TwoStrikeFoulPercent(p, 3, none), 58);
}

TEST(PitchDraw, TakenPitchWithTwoStrikesIsAStrikeout) {
  Program p;
  PitchDrawFacts f;
  f.Strikes = 2;
  f.TakeSign = 1;
  f.PaPitchCount = 12;
  auto t = Tally(p, f, Chances(0.9));
  EXPECT_EQ(t["FOUL"], 0);
  EXPECT_EQ(t["STRIKE"], 0);
  EXPECT_GT(t["K"], 3000);
}

TEST(PitchDraw, BallFourIsAWalkAtOnce) {
  Program p;
  PitchDrawFacts f;
  f.Balls = 3;
  p.rng.Queue(0.95);
  EXPECT_EQ(DrawPitchNotInPlay(p, f, Chances(0.5)), "W");
  f.Balls = 2;
  p.rng.Queue(0.95);
  EXPECT_EQ(DrawPitchNotInPlay(p, f, Chances(0.5)), "BALL");
}

TEST(PitchDraw, FoulRatesByStrikes) {
  Program p;
  PitchDrawFacts none;
  // A chance of 2 likewise rules out balls; the margin of 200 is nearly five standard deviations
  // for 10000 draws at 23 percent.
  auto t0 = Tally(p, none, Chances(2), 10000);
  EXPECT_NEAR(t0["FOUL"], 2300, 200);
  PitchDrawFacts one;
  one.Strikes = 1;
  auto t1 = Tally(p, one, Chances(2), 10000);
  EXPECT_NEAR(t1["FOUL"], 2800, 200);
  PitchDrawFacts two;
  two.Strikes = 2;
  auto t2 = Tally(p, two, Chances(2), 10000);
  EXPECT_NEAR(t2["FOUL"], 3800, 250);
  EXPECT_EQ(t2["STRIKE"], 0);  // the rest are strikeouts
  EXPECT_NEAR(t2["K"], 6200, 250);
}

TEST(PitchDraw, Shortcuts) {
  Program p;
  PitchShortcutFacts f;
  f.BattingComputer = true;
  f.PitchByPitch = true;
  f.Balls = 3;
  p.rng.Queue(DrawFor(1, 3));
  EXPECT_TRUE(ThreeBallShortcut(p, f));
  p.rng.Queue(DrawFor(2, 3)), p.rng.Queue(DrawFor(1, 2)), p.rng.Queue(DrawFor(5, 5));
  EXPECT_FALSE(ThreeBallShortcut(p, f));  // not trailing, not behind by more than 5
  f.FieldingRuns = 3;
  p.rng.Queue(DrawFor(2, 3)), p.rng.Queue(DrawFor(1, 2));
  EXPECT_TRUE(ThreeBallShortcut(p, f));  // trailing
  f.Strikes = 1;
  EXPECT_FALSE(ThreeBallShortcut(p, f));
  // Confirms that the six scripted draws were consumed, including the trailing draw made at a
  // level score; a leftover would shift the next check.
  EXPECT_EQ(p.rng.QueuedCount(), 0u);

  PitchShortcutFacts s;
  s.BattingComputer = s.FieldingHuman = s.StealCalled = s.RunnerOnFirst = true;
  p.rng.Queue(DrawFor(1, 5));
  EXPECT_TRUE(HeldStealCandidate(p, s));
  s.SqueezeOn = true;
  p.rng.Queue(DrawFor(1, 5));
  EXPECT_FALSE(HeldStealCandidate(p, s));

  PitchShortcutFacts take = f;
  take.Strikes = 0;
  take.FieldingRuns = 0;
  p.rng.Queue(DrawFor(8, 10)), p.rng.Queue(DrawFor(9, 10));
  EXPECT_FALSE(TakesOnThreeBalls(p, take));
  // Seven passes where eight failed, with the second draw unchanged, which fixes the first cutoff
  // at 7 in 10.
  p.rng.Queue(DrawFor(7, 10)), p.rng.Queue(DrawFor(9, 10));
  EXPECT_TRUE(TakesOnThreeBalls(p, take));
  take.StealCalled = true;
  EXPECT_FALSE(TakesOnThreeBalls(p, take));
}

}  // namespace
}  // namespace bb
