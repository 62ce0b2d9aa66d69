// The computer offence's steal call before the pitch: the count, the score and
// inning, the runner's real stealing record and his chance against this battery,
// the batter at the plate and the manager's steal tendencies decide whether the
// runner on first, second or third goes (the hit-and-run is the driver's own step).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/relief_tools.h"
#include "program/era_state.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

// The call's draws come from the program's source or from a run over it (see
// RandomSource::InRun): a runner weighed makes a score or more of them, and nothing
// else draws while the call is made.
template <typename Draws>
struct StealCall {
  Program* p = nullptr;
  GameState* g = nullptr;
  Draws* d = nullptr;
  // Sides are 1 and 2, as the run totals are indexed; margin is the absolute run difference, so a
  // test on it holds for a lead and a deficit alike.
  int side = 1, opp = 2, reg = 9, margin = 0;
  // Gives 1..n and uses up a draw at each call, so reordering tests, or the operands of a
  // short-circuit, changes the draws that follow.
  int R(int n) const { return RandomInt(*d, n); }
  double u() const { return d->Uniform(); }
  bool half() const { return R(2) == 1; }
  bool trailing() const { return g->RunsBySide[side] < g->RunsBySide[opp]; }
  bool trailingBy(int k) const { return g->RunsBySide[opp] >= g->RunsBySide[side] + k; }
  bool leadingBy(int k) const { return g->RunsBySide[side] >= g->RunsBySide[opp] + k; }
  int chance(int base) const { return g->StealSuccessChance[static_cast<std::size_t>(base)]; }
};

// The count's running chance in pitch-by-pitch play (balls 0..3, strikes 0..2).
int CountChance(int balls, int strikes, int outs) {
  // Rows are balls and columns strikes: two balls and one strike reads 60. The caller scales this
  // by 2.2, so entries of 50 and up always pass its 1..100 draw, while 15 passes 33 times in 100.
  static constexpr std::array<std::array<int, 3>, 4> kChance{{{15, 35, 35}, {15, 15, 50}, {30, 60, 20}, {15, 15, 70}}};
  if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2) return 25;
  if (balls == 3 && strikes == 2 && outs == 2) return 100;
  return kChance[static_cast<std::size_t>(balls)][static_cast<std::size_t>(strikes)];
}

int RealSteals(const PlayerRecord& r) { return r.BattingExtrasByKind[kRealKind - 1].StolenBases; }
int RealCaught(const PlayerRecord& r) { return r.BattingExtrasByKind[kRealKind - 1].CaughtStealing; }
// A man with hardly any at-bats but more than ten real steals. He skips the vetoes meant for
// ordinary runners in StealSecond and StealThird.
bool Specialist(const PlayerRecord& r) { return r.CombinedBattingLine.AtBats < 10 && RealSteals(r) > 10; }

// Nobody runs: the trailing side late, or a lopsided score.
template <typename Draws>
bool ScoreForbids(const StealCall<Draws>& c) {
  const GameState& g = *c.g;
  const int reg = c.reg;
  // With nine regulation innings, a side four down stops running from the fifth, and a side behind
  // by any score from the sixth.
  if (g.Inning >= reg - 4 && c.trailingBy(4)) return true;
  if (g.Inning >= reg - 3 && c.trailingBy(3)) return true;
  if (g.Inning >= reg - 3 && c.trailingBy(1)) return true;
  // From here the size of the gap counts whoever leads: six runs at any time, five from the eighth
  // of nine innings, four from the ninth.
  if (c.margin > 5) return true;
  if (g.Inning >= reg - 1 && c.margin > 4) return true;
  if (g.Inning >= reg && c.margin > 3) return true;
  return g.Inning >= reg && c.trailingBy(2);
}

template <typename Draws>
bool LineupHasRealSteals(StealCall<Draws>& c) {
  for (int place = 1; place <= 9; ++place) {
    const int who = c.g->BattingOrder[c.side][place];
    if (who > 0 && RealSteals(SidePlayer(*c.p, c.side, who)) > 0) return true;
  }
  return false;
}

// A runner's real success rate as a whole percentage, with his attempts estimated
// where old records lack them.
template <typename Draws>
int SuccessPercent(StealCall<Draws>& c, const PlayerRecord& r, double& sb, double& cs) {
  // Both go back to the caller. sb may be replaced below by an estimate, which StealSecond then
  // uses in its own steal thresholds; cs stays the recorded count.
  sb = RealSteals(r);
  cs = RealCaught(r);
  double attempts = std::max(1.0, sb + cs);
  if (r.StatYear < 1920 && !LineupHasRealSteals(c)) {
    // An unknown league reads as league 1 and the year is held within the era table's span, so the
    // look-up has a valid key.
    const int league = r.StatLeague >= 1 && r.StatLeague <= 5 ? r.StatLeague : 1;
    const int year = r.StatYear < kEraFirstYear ? kEraFirstYear : std::min<int>(r.StatYear, kEraLastYear);
    const EraRecord& era = c.p->era->EraTable(league, year);
    double leagueSB = era.EraStolenBases;
    if (year < 1900) leagueSB = std::max(leagueSB, 35.0);
    // League steals per time on base, scaled by the runner's rating in tenths. With 50 steals,
    // 1000 hits and 249 walks the share is 0.04; a rating of 5 makes it 0.02, so 500 at-bats and
    // walks give 10 steals.
    const double formula = leagueSB / (era.EraHits + era.EraWalks + 1) * r.BaseRunningRating / 10.0;
    sb = (r.CombinedBattingLine.AtBats + r.CombinedBattingLine.BasesOnBalls) * formula;
    attempts = cs + sb;
  }
  // No recorded caught stealing would read as a perfect runner, so a rate is assumed that grows
  // with his steals. With 30 steals: 30 / 0.80 * 1.1 + 1 = 42.25 attempts, which comes out as 71
  // percent.
  if (r.StatYear < 1940 && cs == 0 && sb > 0) {
    const double rate = sb > 40 ? 0.88 : sb > 35 ? 0.83 : sb > 25 ? 0.80 : sb > 20 ? 0.75 : sb > 10 ? 0.67 : sb > 4 ? 0.66 : 0.60;
    attempts = sb / rate * 1.1 + 1;
  }
  // An estimate can leave attempts at zero or a fraction; the floor keeps the division defined.
  attempts = std::max(1.0, attempts);
  return static_cast<int>(sb / attempts * 100);
}

template <typename Draws>
int EraRunAdjust(StealCall<Draws>& c, int year) {
  // Each cutoff moves by a fresh 1..20 draw, so eras blend: 1920 always gets -4, 1930 half the
  // time at this test. The result is added to the bars in StealSecond, so a negative value makes
  // running easier.
  if (year <= 1919 + c.R(20)) return -4;
  if (year <= 1950 + c.R(20)) return -10;
  if (year <= 1979 + c.R(20)) return -7;
  return year <= 1999 ? -3 : 0;
}

// The steal-second tendency pushed toward its ends: a running manager runs more,
// a cautious one less.
template <typename Draws>
int ExaggeratedTendency(StealCall<Draws>& c, int t) {
  // A tendency of 5 or more always gains 2, a 4 half the time, and 3 or less never.
  if (t >= c.R(2) + 3) t += 2;
  if (c.half() && t != 3) {
    // Takes off 2 or 3, so a 1 can end at -2; StealSecond raises negatives to 0.
    if (t <= 2 && t <= c.R(2)) t = t - 1 - c.R(2);
    else if (t > 3 && t > c.R(2) + 2) t = t + 1 + c.R(3);
  }
  return t;
}

template <typename Draws>
void StealSecond(StealCall<Draws>& c, int plain, int t) {
  Program& p = *c.p;
  GameState& g = *c.g;
  const int reg = c.reg;
  const int runner = g.Runners.RunnerOnBase(1);
  const PlayerRecord& r = SidePlayer(p, c.side, runner);
  double sb = 0, cs = 0;
  const int pct = SuccessPercent(c, r, sb, cs);
  const int era = EraRunAdjust(c, r.StatYear);
  const double ch = c.chance(1);
  bool go = false;
  // Must come before k is worked out: a tendency of -1 would divide by zero.
  if (t < 0) t = 0;
  // Shrinks the bars as the tendency grows: 284 * k is 71 at tendency 3 but 35.5 at 7. The tests
  // below run in order and a later one overrides an earlier, so their sequence is part of the
  // rule.
  const double k = 1.0 / (t + 1);
  if (g.StealGoFlag[1] == 1) {
    if (c.R(100) <= 3 * t + 85) go = true;
    if (pct - 5 - 5 * c.u() > ch) go = false;
    if (ch >= pct + c.R(3)) go = true;
    if (c.half() && sb >= c.R(30) + 90 && ch >= pct - 10 * c.u()) go = true;
  }
  const bool specialist = Specialist(r);
  // Sends him even without the go flag, and past the block below, but the vetoes from the
  // zero-tendency test on still apply to him.
  if (specialist && ch > 50) go = true;
  if (!specialist) {
    if (g.Inning >= reg - 3 && c.trailingBy(c.R(2) + 3 + 1) && ch < c.R(10) + 284 * k) go = false;
    if (g.Inning >= reg - 2 && c.trailingBy(c.R(2) + 1) && ch < era + c.R(10) + 272 * k) go = false;
    if (g.Inning >= reg - 1 && c.trailing() && ch < era + c.R(15) + 280 * k) go = false;
    if (g.Inning >= c.R(2) + reg - 2 && c.margin >= c.R(3) + 3 && ch < 95) go = false;
    if (g.Inning >= reg - 1 && c.margin >= c.R(2) + 3) go = false;
    if (r.StatYear > 1886 && sb == 0 && cs == 0) go = false;
    if (g.Inning > 6 && ch < era + (pct - 10) * 4 * k) go = false;
    // Both must hold for the score vetoes inside to apply. A runner with 70 steals or more escapes
    // them two times in three through the first; one with 12 or more and a chance above 78 escapes
    // three times in four through the second.
    const bool first = c.R(3) == 1 || sb < c.R(20) + 50;
    const bool second = c.R(4) == 1 || sb < c.R(5) + 7 || ch <= c.R(5) + 73;
    if (first && second) {
      // A bolder manager accepts a wider gap: at tendency 2 a two-run margin stops the steal from
      // the eighth of nine innings, at 4 it takes four runs.
      if (g.Inning >= reg - 1 && c.margin >= t) go = false;
      if (g.Inning >= reg - 2 && c.margin >= t + 2) go = false;
      if (g.Inning >= reg - 3 && c.margin >= t + 4) go = false;
      if (c.leadingBy(7)) go = false;
      if (g.BasesOccupied == Bases{1, 3} && g.Outs <= c.R(2) && c.half()) go = false;
      if (g.Inning >= reg - 2 && c.margin > 4) go = false;
      if (g.Inning >= reg - 1 && c.margin > 2) go = false;
    }
  }
  // The pushed tendency can be 0 for a manager whose plain one is 1 or 2, so such managers
  // sometimes refuse outright.
  if (t == 0) go = false;
  const bool onThird = g.Runners.RunnerOnBase(3) > 0;
  // Holds a runner whose chance here falls well short of his record. At tendency 3 a rate of 80
  // against a chance of 65 stops him (80 > 75); at 7 it does not (40 < 75).
  if (sb < c.R(20) + 80 && pct * 4 * k > ch + 10) go = false;
  if (g.Outs == 0 && pct < era + c.R(10) + 176 * k) go = false;
  if (g.Outs == 2 && onThird && g.CurrentBattingPlace[c.side] < 6 && c.R(4) == 1) go = false;
  if (g.Inning >= reg && g.RunsBySide[c.opp] - g.RunsBySide[c.side] == 1 && onThird) go = false;
  if (g.Inning >= reg && c.margin == 0 && onThird) go = false;
  if (g.BasesOccupied == Bases{1, 3} && ch < era + c.R(20) + 264 * k) go = false;
  const int place = g.CurrentBattingPlace[c.side];
  // Position 1 is the mound: with two out nobody goes while the pitcher bats. The range check on
  // the place guards the index.
  if (g.Outs == 2 && place >= 1 && place <= 9 && g.BattingOrderPosition[c.side][place] == 1) go = false;
  if (g.Outs == 2 && g.Inning >= reg - 1 && c.trailing() && ch < era + 85) go = false;
  if (plain == 0) go = false;
  if (ch < c.R(10) + 20) go = false;
  if (g.Inning >= reg - 1 && c.trailingBy(2)) go = false;
  if (!go) return;
  g.StealCalled = true;
  g.RunnerGoing[1] = 1;
}

template <typename Draws>
void StealThird(StealCall<Draws>& c) {
  Program& p = *c.p;
  GameState& g = *c.g;
  const int reg = c.reg;
  const int runner = g.Runners.RunnerOnBase(2);
  const PlayerRecord& r = SidePlayer(p, c.side, runner);
  bool go = g.StealGoFlag[2] == 1;
  const int t = ManagerTendency(p, c.side, 3);
  const double k = 1.0 / (t + 1);
  // Recorded figures only; the estimate StealSecond works with is not made here.
  const int sb = RealSteals(r), cs = RealCaught(r);
  const double ch = c.chance(2);
  const bool specialist = Specialist(r);
  if (!specialist) {
    if (g.Inning > reg - 4 && c.margin > 3) go = false;
    if (g.Inning > reg - 3 && ch < c.R(10) + 208 * k) go = false;
    if (sb >= c.R(30) + 90) go = true;
    if (c.R(3) == 1) go = false;
  }
  if (r.StatYear > 1886 && sb == 0 && cs == 0) go = false;
  if (g.Outs == 2) go = false;
  if (g.Inning >= reg - 3 && c.trailing()) go = false;
  if (c.margin > 3 && g.Inning > 6) go = false;
  if (t == 0) go = false;
  // Placed after the vetoes above, so it can send a specialist they held; only the tests that
  // follow can still stop him.
  if (specialist && ch > c.R(10) + 40) go = true;
  if (g.Inning >= reg - 1 && c.trailingBy(2)) go = false;
  if (g.Inning >= reg - 1 && c.margin > 2) go = false;
  if (g.Inning >= reg - 1 && c.margin > 1 && g.Outs >= c.R(2)) go = false;
  // Decides whether the batter's quality may hold the runner. Below 4 steals it is always true;
  // from 120 up, only the one-in-three draw makes it so.
  const bool weakRunner = sb < c.R(10) + 3 || c.R(3) == 1 || (c.R(10) <= 9 && sb < c.R(100) + 20);
  const int batter = relief::CurrentBatter(g, c.side);
  if (weakRunner && batter > 0) {
    const StatLine& b = SidePlayer(p, c.side, batter).CombinedBattingLine;
    if (b.AtBats > 5) {
      const double avg = static_cast<double>(b.BaseHits) / b.AtBats;
      if (b.BaseHits > 10 && avg >= 0.3) go = false;
      if (b.BaseHits > 10 && avg >= 0.27 && b.HomeRuns >= c.R(10) + 10 && b.Doubles >= c.R(10) + 25) go = false;
      if (b.HomeRuns >= c.R(10) + 15) go = false;
    }
  }
  if (!go) return;
  g.StealCalled = true;
  g.RunnerGoing[2] = 1;
  const int first = g.Runners.RunnerOnBase(1);
  // The trailing runner joins only once the lead runner is going, and needs a chance of 56 to 75
  // and 1 to 10 real steals, as drawn.
  if (first > 0 && c.chance(1) >= c.R(20) + 55 && RealSteals(SidePlayer(p, c.side, first)) >= c.R(10)) g.RunnerGoing[1] = 1;
}

template <typename Draws>
void StealHome(StealCall<Draws>& c) {
  Program& p = *c.p;
  GameState& g = *c.g;
  const int reg = c.reg;
  const PlayerRecord& r = SidePlayer(p, c.side, g.Runners.RunnerOnBase(3));
  bool go = g.StealGoFlag[3] == 1;
  const int t = ManagerTendency(p, c.side, 4);
  const double ch = c.chance(3);
  if (c.trailing()) go = false;
  if (g.Inning <= 3) go = false;
  if (g.Inning > reg - 4 && c.margin > 3) go = false;
  if (g.Inning > reg - 3 && ch < c.R(15) + 160.0 / (t + 1)) go = false;
  // The bar is 8 to 10: a rating of 7 or less never goes, a 10 always clears it.
  if (r.BaseRunningRating < c.R(3) + 7) go = false;
  if (c.half()) go = false;
  if (t == 0) go = false;
  if (g.Outs == 2) go = false;
  if (g.Inning >= reg - 2 && c.trailing()) go = false;
  // From the seventh of nine innings this leaves two chances in ten, on top of the even draw
  // above.
  if (g.Inning >= reg - 2 && c.R(10) <= 8) go = false;
  if (!go) return;
  g.StealCalled = true;
  g.RunnerGoing[3] = 1;
}

}  // namespace

void DecideStealOrHitAndRun(Program& p) {
  GameState& g = *p.game;
  if (g.PitchByPitchMode == 1) {
    // Within a count the call is most often not made: that one draw comes before
    // the run the call proper is made in.
    const double chance = CountChance(g.Balls, g.Strikes, g.Outs) * 2.2;
    if (RandomInt(p, 100) > chance) return;
  }
  p.rng.InRun([&](auto& d) {
    StealCall<std::remove_reference_t<decltype(d)>> c;
    c.p = &p;
    c.g = &g;
    c.d = &d;
    c.side = g.BattingSide;
    c.opp = relief::Other(c.side);
    c.reg = g.RegulationInnings;
    c.margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
    const int plain = ManagerTendency(p, c.side, 2);
    const int t = ExaggeratedTendency(c, plain);
    // Must precede the base tests here and in StealSecond, which read BasesOccupied.
    RebuildBasesOccupied(g);
    if (c.trailingBy(5) || ScoreForbids(c)) return;
    const Bases bases = g.BasesOccupied;
    // The lead runner's next base must be open, so empty and loaded bases match no branch and no
    // steal is called.
    if (bases == Bases{1} || bases == Bases{1, 3}) StealSecond(c, plain, t);
    else if (bases == Bases{2} || bases == Bases{1, 2}) StealThird(c);
    else if (bases == Bases{3} || bases == Bases{2, 3}) StealHome(c);
  });
}

}  // namespace bb
