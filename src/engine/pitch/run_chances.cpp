/*
 * Turns the picker's outcome rates into the chances that one to four runs score. ComputeRbiChances
 * gathers rates, runners, batter and pitcher from the game, ComputeRunChances does the arithmetic
 * on that copy alone, and the results go back into the game's pitch model together with the
 * rebuilt bases. The picker's rates must be in place before that. ApplyChancesCountFactor stands
 * apart from this path and changes whatever rates it is handed.
 */
#include "engine/pitch/run_chances.h"

#include <algorithm>

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/pitch/pitch_chances.h"
#include "program/directory_state.h"

namespace bb {

namespace {

// How readily a runner of speed b scores from his base on a hit.
double Speed(int b, int outs) {
  // Both formulas reach 1 at speed 11, but with two out the floor is higher: speed 0 gives 0.6
  // instead of 0.2. Speed 5 gives about 0.78 with two out and 0.56 otherwise.
  if (outs > 2) return 0;
  return outs == 2 ? 0.6 + 0.4 * b / 11.0 : 0.2 + 0.8 * b / 11.0;
}

// The share of balls in play on the ground, in percent, by the league, the batter
// and the pitcher.
double GroundBallPercent(const RunChanceInputs& in) {
  double v = 47;
  if (in.LeagueFlyBallShare > 0.2 && in.LeagueFlyBallShare < 0.7) v = 0.41 / in.LeagueFlyBallShare * 47;
  // The clamp binds the league part only; the leans below are added afterwards and may pass it. A
  // share of 0.5 gives 0.41 / 0.5 * 47, about 38.5, and a 102 batter then makes it 45.5.
  v = std::clamp(v, 30.0, 65.0);
  switch (in.GroundBallTendency) {
    case 101: v += 14; break;
    case 102: v += 7; break;
    case 103: v -= 7; break;
    case 104: v -= 14; break;
    default: break;
  }
  if (in.PitcherType >= 101 && in.PitcherType <= 108) {
    static const double kType[8] = {28, 21, 14, 7, -7, -14, -21, -28};
    v += kType[in.PitcherType - 101];
  }
  return v;
}

Bases BasesOf(const std::array<int, 4>& runners) {
  Bases b;
  for (int base = 1; base <= 3; ++base)
    if (runners[static_cast<std::size_t>(base)] > 0) b.Add(base);
  return b;
}

}  // namespace

void ApplyChancesCountFactor(OutcomeRates& r, int balls, int strikes) {
  double f = CountFactorsOf(balls, strikes).Hits;
  r.HitRate *= f;
  r.HomeRunRate *= f;
  r.DoubleRate *= f;
  r.TripleRate *= f;
  r.StrikeoutRate /= f;
  // These factors stack with the switch below: at 3-1 the walk rate is multiplied by 1.3 and then
  // by 1.2, 1.56 in all. Differences of 0 and 1 get no second step.
  r.WalkRate *= 1 + 0.1 * balls;
  r.StrikeoutRate *= 1 + 0.1 * strikes;
  switch (balls - strikes) {
    case 3: r.WalkRate *= 1.4, r.StrikeoutRate *= 0.6; break;
    case 2: r.WalkRate *= 1.2, r.StrikeoutRate *= 0.8; break;
    case -1: r.WalkRate *= 0.8, r.StrikeoutRate *= 1.2; break;
    case -2: r.WalkRate *= 0.6, r.StrikeoutRate *= 1.4; break;
    default: break;
  }
}

RunChances ComputeRunChances(const RunChanceInputs& in) {
  const OutcomeRates& r = in.Rates;
  const double h = r.HitRate, d = r.DoubleRate, t = r.TripleRate, hr = r.HomeRunRate;
  // The hit rate includes extra-base hits, so singles are the remainder: 250 - 45 - 5 - 30 = 170.
  // Rates that do not add up stop at 0.
  const double singles = std::max(0.0, h - d - t - hr);
  const double f1 = Speed(in.RunnerSpeed[1], in.Outs), f2 = Speed(in.RunnerSpeed[2], in.Outs);
  std::array<double, 5> p{};
  const Bases b = in.BasesOccupied;
  if (b == Bases{1}) {
    p[1] = t + d * f1;
  } else if (b == Bases{2}) {
    p[1] = d + t + singles * f2;
  } else if (b == Bases{3}) {
    p[1] = h;
  } else if (b == Bases{1, 2}) {
    p[1] = d + singles * f1;
    p[2] = t + d * f2;
  } else if (b == Bases{1, 3}) {
    p[1] = h;
    p[2] = t + d * f1;
  } else if (b == Bases{2, 3}) {
    p[1] = h;
    p[2] = d + t + singles * f2;
  } else if (b == Bases{1, 2, 3}) {
    p[1] = h + r.WalkRate + r.HitByPitchRate;
    p[2] = d + t + singles * f2 + d * f1;
    p[3] = t;
  }
  // A runner on third with fewer than two out also scores on many outs in play.
  if (in.Outs < 2 && in.RunnerOnBase[3] > 0) {
    double g = GroundBallPercent(in) / 100;
    double f3 = 0.6 + 0.4 * in.RunnerSpeed[3] / 11.0;
    double k = b == Bases{1, 2, 3} ? 0.4 : 0.2;
    p[1] += k * f3 * g;
    p[1] += f3 * (100 - g) * 0.78;
  }
  RunChances out;
  // The cases above go by the bases passed in, while the home run's slot goes by the runners
  // themselves: with two on, hr lands in p[3].
  out.BasesOccupied = BasesOf(in.RunnerOnBase);
  // A home run brings everyone home.
  p[out.BasesOccupied.Count() + 1] = hr;
  for (std::size_t i = 1; i <= 4; ++i) {
    out.RbiChance[i] = p[i] / 1000 * 100;
    out.TotalRbiChance += out.RbiChance[i];
  }
  out.TotalRbiChance = std::min(out.TotalRbiChance, 100.0);
  return out;
}

void ComputeRbiChances(Program& p) {
  GameState& g = *p.game;
  RunChanceInputs in;
  in.Rates = g.picker.Rates;
  in.BasesOccupied = g.BasesOccupied;
  in.Outs = g.Outs;
  in.LeagueFlyBallShare = p.directory->LeagueFlyBallShare;
  for (int base = 1; base <= 3; ++base) {
    auto i = static_cast<std::size_t>(base);
    in.RunnerOnBase[i] = g.Runners.RunnerOnBase(base);
    // A base without a player record keeps speed 0; the batter's and pitcher's leans below
    // likewise stay 0, which shifts nothing.
    if (const PlayerRecord* r = GamePlayer(p, g.BattingSide, in.RunnerOnBase[i])) in.RunnerSpeed[i] = r->BaseRunningRating;
  }
  if (const PlayerRecord* b = GamePlayer(p, g.BattingSide, g.BatterIndex)) in.GroundBallTendency = b->GroundBallTendency;
  if (const PlayerRecord* q = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) in.PitcherType = q->PitcherType;
  RunChances out = ComputeRunChances(in);
  g.pitchModel.RbiChance = out.RbiChance;
  g.pitchModel.TotalRbiChance = out.TotalRbiChance;
  g.BasesOccupied = out.BasesOccupied;
}

}  // namespace bb
