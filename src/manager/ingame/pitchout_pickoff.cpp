// The computer defence against the running game before a pitch: a pickoff throw to
// the lead runner, or a pitchout against a runner on first. Both chances grow with
// the runner's stealing habit, jump, speed and chance, and fall with every throw or
// pitchout already spent in the game and on this batter.
#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/relief_tools.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

// The call's draws come from the program's source or from a run over it (see
// RandomSource::InRun): a pickoff weighed makes some forty of them, and nothing else
// draws while the call is made.
template <typename Draws>
struct DefenceCall {
  Program* p = nullptr;
  GameState* g = nullptr;
  Draws* d = nullptr;
  int R(int n) const { return RandomInt(*d, n); }
  double u() const { return d->Uniform(); }
  int chance(int base) const { return g->StealSuccessChance[static_cast<std::size_t>(base)]; }
  int green(int base) const { return g->StealGoFlag[static_cast<std::size_t>(base)]; }
};

// Steal attempts plus one, per 600 at-bats and walks plus one; the added ones keep an empty record
// from dividing by zero, and it comes out at 600. With 20 steals, 9 times caught, 540 at-bats and
// 59 walks: 30 * 600 / 600 = 30.
double StealFrequency(const PlayerRecord& r) {
  const BattingExtraLine& real = r.BattingExtrasByKind[kRealKind - 1];
  return (real.StolenBases + real.CaughtStealing + 1) * 600.0 /
         (r.CombinedBattingLine.AtBats + r.CombinedBattingLine.BasesOnBalls + 1);
}

// Halved once for any count, then again as the count beats each of three draws.
template <typename Draws>
double HalvedForCount(DefenceCall<Draws>& c, double chance, int count, double factor) {
  // A count of 0 beats no draw, since draws start at 1. A count of 2 takes two factors for sure,
  // the third two times in three and the fourth one time in two; from 4 on, all four apply. The
  // three draws are made whatever the count.
  if (count >= 1) chance *= factor;
  if (count >= c.R(2)) chance *= factor;
  if (count >= c.R(3)) chance *= factor;
  if (count >= c.R(4)) chance *= factor;
  return chance;
}

template <typename Draws>
void ConsiderPickoff(DefenceCall<Draws>& c, const CallCode& start, int margin) {
  Program& p = *c.p;
  GameState& g = *c.g;
  PlayDriverState& d = g.driver;
  if (d.FieldingManagerKind == "C") {
    g.PitchApproach = start;
    d.PickoffBase = 0;
  }
  // The draw comes before the test of attempts, so it is used up even on the first attempt, which
  // passes regardless.
  if (!(d.FieldingManagerKind == "C" && RunnersOnBase(g) > 0 && (c.R(3) == 1 || g.PickoffAttempts == 0))) return;
  g.PitchApproach = start;
  // Stops at first without looking, which relies on the runner count tested above.
  int base = 3;
  while (base > 1 && g.Runners.RunnerOnBase(base) == 0) --base;
  if (g.BasesOccupied == Bases{1, 3} && c.R(10) <= 9) base = 1;
  // Stays set even when no throw is called in the end.
  d.PickoffBase = base;
  const PlayerRecord& r = SidePlayer(p, g.BattingSide, g.Runners.RunnerOnBase(base));
  const double freq = StealFrequency(r);
  const int jump = static_cast<int>(r.StealJumpRating) - 100;
  const int speed = r.BaseRunningRating;
  double k = freq * 4.9;
  if (jump >= c.R(6) + 4) k = k * 1.2 + 2 * jump;
  // The three cuts stack: a jump of 1 or less meets them all and keeps an eighth, while a jump of
  // 4 can meet only the first two.
  if (jump <= c.R(7)) k *= 0.5;
  if (jump <= c.R(5)) k *= 0.5;
  if (jump <= c.R(3)) k *= 0.5;
  if (c.green(base) == 0) k *= 0.5;
  else if (c.green(base) == 1) k *= 1.5;
  if (c.chance(1) <= c.R(35) + 20) k *= 0.7;
  if (c.chance(1) >= c.R(35) + 50) k *= 1.3;
  if (speed <= c.R(5)) k *= 0.8;
  if (speed <= c.R(5) && 5 * c.u() > freq) k *= 0.05;
  if (speed <= c.R(3) && 3 * c.u() > freq) k *= 0.05;
  // Each pass draws anew, so a slow runner may be halved twice.
  for (int twice = 0; twice < 2; ++twice) {
    if (speed <= c.R(3) + 3 && c.chance(base) <= c.R(20) + 30) k *= 0.5;
  }
  k = HalvedForCount(c, k, g.PickoffThrowsThisGame, 0.5);
  k = HalvedForCount(c, k, g.PickoffThrowsThisBatter, 0.5);
  if (jump <= c.R(3) && c.green(base) == 0 && c.chance(base) < c.R(20) + 30) k = 0;
  k = std::min(k, 75.0);
  // A chance below 1 cannot succeed, as the draw is at least 1. The tests that follow can only
  // take the throw back: with men on first and second, 75 in 100 shrinks to a tenth and then a
  // quarter of that, under 2 in 100.
  bool throwOver = c.R(100) <= k;
  if (base == 2 && c.R(100) <= 90) throwOver = false;
  if (base == 3 && c.R(100) <= 99) throwOver = false;
  if (RunnersOnBase(g) >= 2 && c.R(100) <= 75) throwOver = false;
  if (margin >= c.R(2) + 5) throwOver = false;
  // With a margin of 4 in a nine-inning game the bar is inning 6, 7 or 8, so from the eighth on
  // there is no throw.
  if (margin > 3 && g.Inning >= c.R(3) + g.RegulationInnings - 4) throwOver = false;
  if (relief::Real(r).GamesPitched > 2) throwOver = false;
  if (throwOver) g.PitchApproach = "PICKOFF";
}

template <typename Draws>
void ConsiderPitchout(DefenceCall<Draws>& c) {
  Program& p = *c.p;
  GameState& g = *c.g;
  const PlayerRecord& r = SidePlayer(p, g.BattingSide, g.Runners.RunnerOnBase(1));
  const double freq = StealFrequency(r);
  const int jump = static_cast<int>(r.StealJumpRating) - 100;
  const int speed = r.BaseRunningRating;
  double k = freq * 0.7;
  if (jump >= c.R(5) + 5 && c.chance(1) >= c.R(20) + 45) k = k * 1.1 + 2 * jump;
  if (jump <= c.R(2) + 4 && c.chance(1) <= c.R(35) + 25) k *= 0.2;
  if (jump <= c.R(5)) k *= 0.3;
  if (jump <= c.R(5) + 1 && 5 * c.u() > freq) k *= 0.05;
  if (jump <= c.R(3) + 2 && 3 * c.u() > freq) k *= 0.05;
  if (c.green(1) == 0) k *= 0.2;
  else if (c.green(1) == 1) k *= 1.2;
  // A zero set here or below is final, because the later steps only multiply or cap.
  for (int twice = 0; twice < 2; ++twice) {
    if (speed <= c.R(4) + 4 && c.chance(1) <= c.R(25) + 35) k = 0;
  }
  if (jump <= c.R(4)) k = 0;
  k = HalvedForCount(c, k, g.PitchoutsThisGame, 0.3);
  k = HalvedForCount(c, k, g.PitchoutsThisBatter, 0.1);
  if (g.Balls > 1) k *= 0.1;
  // Capped after the cuts for earlier pitchouts: 100 cut by 0.3 is 30 and still ends at 25.
  k = std::min(k, 25.0);
  if (c.R(100) <= k) g.PitchApproach = "PITCHOUT";
  // A second way to a pitchout, apart from the roll above, for an outstanding runner. The steal
  // rate must beat a bar between 0.03 and 0.10: 20 steals in 500 at-bats is about 0.04, enough
  // only when the uniform draw is below about 0.14.
  if (g.Balls < 2 && g.PitchoutsThisGame == 0 && g.PitchoutsThisBatter == 0 && jump >= c.R(3) + 7) {
    const int ch = c.chance(1);
    if (c.R(10) + 75 <= ch && ch <= c.R(4) + 95 && speed >= c.R(4) + 6 &&
        r.BattingExtrasByKind[kRealKind - 1].StolenBases / (r.CombinedBattingLine.AtBats + 1.0) > 0.03 + 0.07 * c.u() &&
        c.R(4) == 1) {
      g.PitchApproach = "PITCHOUT";
    }
  }
}

}  // namespace

void DecidePitchoutOrPickoff(Program& p) {
  GameState& g = *p.game;
  // A pitchout already called is kept as the fallback; any other approach falls back to NORMAL.
  const CallCode start = g.PitchApproach == "PITCHOUT" ? CallCode("PITCHOUT") : CallCode("NORMAL");
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  if (margin > 4) return;
  p.rng.InRun([&](auto& d) {
    DefenceCall<std::remove_reference_t<decltype(d)>> c;
    c.p = &p;
    c.g = &g;
    c.d = &d;
    if (g.PitchByPitchMode == 1 && c.R(4) != 1) return;
    // Must precede the tests of BasesOccupied, here and in ConsiderPickoff.
    RebuildBasesOccupied(g);
    const int limit = g.driver.options.MaxPickoffAttemptsRule;
    bool skip = g.RunnerGoing[1] == 1;
    // With a limit of 3, two attempts spent skip the pickoff nine times in ten; at three, the next
    // line stops 99 in 100 of the rest. A limit of 0 means no rule.
    if (!skip && limit > 0 && g.PickoffAttempts + 1 >= limit && c.R(10) <= 9) skip = true;
    if (!skip && limit > 0 && g.PickoffAttempts >= limit && c.R(100) <= 99) skip = true;
    if (!skip) ConsiderPickoff(c, start, margin);
    // ConsiderPitchout reads the runner on first unchecked, so the bases test must stay ahead of
    // it.
    if (c.R(3) == 1 && !(g.PitchApproach == "PICKOFF") && g.Balls < 3 &&
        (g.BasesOccupied == Bases{1} || g.BasesOccupied == Bases{1, 3}) && margin < 4) {
      ConsiderPitchout(c);
    }
  });
}

}  // namespace bb
