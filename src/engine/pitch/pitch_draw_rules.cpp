/*
 * Settles by random draws whether a computer batter's pitch skips the matchup work or is taken,
 * and turns a pitch not put in play into its result. The functions read only the facts and chances
 * passed in and change nothing but the random generator. Some draws are made only when earlier
 * tests pass, so reordering conditions shifts the draws that follow.
 */
#include <algorithm>

#include "engine/pitch/pitch_draw.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "store/catalog/era_table.h"

namespace bb {

bool ThreeBallShortcut(Program& p, const PitchShortcutFacts& f) {
  if (!(f.BattingComputer && f.PitchByPitch && f.Balls == 3 && f.Strikes == 0)) return false;
  if (RandomInt(p, 3) == 1) return true;
  if (RandomInt(p, 2) == 1 && f.BattingRuns < f.FieldingRuns) return true;
  // A deficit of six or more fires for certain, while one run never passes this test.
  return f.FieldingRuns > f.BattingRuns + RandomInt(p, 5);
}

bool HeldStealCandidate(Program& p, const PitchShortcutFacts& f) {
  return f.BattingComputer && f.FieldingHuman && f.StealCalled && RandomInt(p, 5) == 1 && f.RunnerOnFirst &&
         f.StealHeldThisPa == 0 && f.Balls == 0 && f.Strikes == 0 && !f.SqueezeOn;
}

bool TakesOnThreeBalls(Program& p, const PitchShortcutFacts& f) {
  if (!(f.BattingComputer && f.PitchByPitch && f.Balls == 3 && f.Strikes == 0 && !f.StealCalled)) return false;
  bool take = RandomInt(p, 10) <= 7;
  // This second draw can only add a take: with a lead of three or less, 70% becomes 94%.
  if (RandomInt(p, 10) <= 8 && f.BattingRuns <= f.FieldingRuns + 2 + RandomInt(p, 2)) take = true;
  return take;
}

double TwoStrikeFoulPercent(Program& p, int balls, const PitchModelState& c) {
  double f = 38;
  if (balls == 1) f += 5;
  if (balls == 2) f += 10;
  if (balls >= 3) f += 20;
  double batter = EraRatio(c.BatterStrikeoutWalkRatio, c.BatterNormStrikeoutWalkRatio);
  // A ratio of 1 leaves the percentage unchanged, here and for the pitcher below.
  f = f - 3 * batter + 3;
  // A batter who rarely strikes out fights off more two-strike pitches.
  if (c.BatterStrikeoutWalkRatio > 0 && RoundHalfEven(c.BatterNormStrikeoutWalkRatio) != 0) {
    double q = c.BatterStrikeoutWalkRatio / c.BatterNormStrikeoutWalkRatio;
    // At q = 0.6 the raise comes on about 40% of draws.
    if (q < 1 - UniformDraw(p)) {
      f *= 1.3;
    } else if (q > 1 + UniformDraw(p)) {
      f *= 0.7;
    }
  }
  f = f - 5 * EraRatio(c.PitcherStrikeoutWalkRatio, c.PitcherNormStrikeoutWalkRatio) + 5;
  return std::clamp(f, 10.0, 95.0);
}

std::string DrawPitchNotInPlay(Program& p, const PitchDrawFacts& f, const PitchModelState& c) {
  double u = UniformDraw(p);
  // A strike chance of 999 exceeds any draw, so it never gives a ball.
  if (c.StrikeChance <= u) return f.Balls + 1 >= f.BallsForWalk ? "W" : "BALL";
  std::string result = "STRIKE";
  if (f.Strikes == 0) {
    if (RandomInt(p, 100) <= 23) result = "FOUL";
  } else if (f.Strikes == 1) {
    if (RandomInt(p, 100) <= 28) result = "FOUL";
  } else {
    double foul = TwoStrikeFoulPercent(p, f.Balls, c);
    if (RandomInt(p, 100) <= foul) result = "FOUL";
    // Long plate appearances are long because the batter keeps fouling pitches off.
    if (f.PaPitchCount >= RandomInt(p, 3) + 6 && RandomInt(p, 100) <= 75) result = "FOUL";
    // From the thirteenth pitch both tests apply, leaving at most about 6% without a foul.
    if (f.PaPitchCount >= RandomInt(p, 3) + 10 && RandomInt(p, 100) <= 75) result = "FOUL";
  }
  // Must precede the strikeout test, so that a take with two strikes becomes "K".
  if (f.TakeSign == 1) result = "STRIKE";
  if (result == "STRIKE" && f.Strikes + 1 == f.StrikesForStrikeout) result = "K";
  return result;
}

}  // namespace bb
