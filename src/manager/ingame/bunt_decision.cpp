// The computer offence's sacrifice call: the batter's own sacrifice habit (his real
// rate, corrected for his era and for how much he has bunted in the replay), his bat
// and power, the inning and score, and the manager's bunt tendency decide; with a
// runner on third a fast runner and a good bunter may try the suicide squeeze.
#include <cstdlib>
#include <type_traits>
#include <string>
#include <string_view>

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
// RandomSource::InRun): nothing else draws while the call is made.
template <typename Draws>
struct BuntCallState {
  Program* p = nullptr;
  GameState* g = nullptr;
  Draws* d = nullptr;
  // t is the manager's bunt tendency and sac the batter's bunt rating less 100, so a rating of 106
  // gives 6.
  int side = 1, opp = 2, batter = 0, t = 0, sac = 0, year = 0, outs = 0;
  bool pitcherBats = false;
  // The running verdict: the situation rules may set it, and Vetoes afterwards can only clear it.
  bool yes = false;
  // avg stays 0 unless the bases call for a plain sacrifice, so the vetoes that need a high
  // average then do not fire.
  double rate = 0, avg = 0;
  StatLine season;
  int realSH = 0, realAB = 0, replaySH = 0, replayAB = 0, realHR = 0;
  int R(int n) const { return RandomInt(*d, n); }
  double u() const { return d->Uniform(); }
  bool half() const { return R(2) == 1; }
};

// Gives 0 for a place outside 1 to 9, which matches no fielding position.
int PlacePosition(const GameState& g, int side, int place) {
  return place >= 1 && place <= 9 ? g.BattingOrderPosition[side][place] : 0;
}

// Builds the figure that the caller compares with a draw of up to 85 (none out) or 110 (one out).
// Ten sacrifices in 499 at bats give 10 / 500 * 1400 = 28, roughly a one in three chance with none
// out.
template <typename Draws>
void SacrificeRate(BuntCallState<Draws>& s, const PlayerRecord& r) {
  GameState& g = *s.g;
  s.rate = s.realSH / (s.realAB + 1.0);
  // A batter without real sacrifices falls back on his combined season line.
  if (s.rate == 0) s.rate = s.season.SacrificeHits / (s.season.AtBats + 1.0);
  s.rate *= 1400;
  const int place = g.CurrentBattingPlace[s.side];
  if (PlacePosition(g, s.side, place) == 2 && s.year <= 1960 + s.R(20)) s.rate *= 1.1;
  if (s.year <= 1920 + s.R(10)) s.rate *= 0.85;
  // Steers the replayed habit back towards the real one, once both samples are large enough; more
  // than 3 real sacrifices also keep the division below from hitting zero.
  if (!s.pitcherBats && s.realSH > 3 && s.replaySH > 2 && s.realAB > 20 && s.replayAB > 20) {
    const double realRate = static_cast<double>(s.realSH) / s.realAB;
    const double replayRate = static_cast<double>(s.replaySH) / s.replayAB;
    // A real 0.020 against a replayed 0.040 is a ratio of 2, so a rate of 28 drops to 16.8.
    if (replayRate / realRate > 1 + 0.05 * s.u()) s.rate *= 0.6;
    else if (replayRate / realRate < 1 - 0.05 * s.u()) s.rate *= 1.4;
    // Can cut the same rate a second time, to 0.36 of what it was, when the excess is large and
    // the rate still high.
    if (s.year < 1996 && s.replaySH >= s.R(5) + 2) {
      if (replayRate > realRate * (1 + 0.3 * s.u()) && s.rate > s.R(12) + 12) s.rate *= 0.6;
    }
  }
  // Without any recorded sacrifices before 1900 the bunt rating stands in: 6 gives a rate of 9.
  if (s.rate == 0 && s.year < 1900) s.rate = s.sac * 1.5;
  if (s.pitcherBats && s.year <= 1970 + s.R(20)) s.rate *= 1.4;
  if (s.t == 3 && (g.GameEra == 0 || (g.GameEra > 1 && g.picker.NormYear == r.StatYear))) s.rate *= g.SacrificeHitFactor;
}

// A batting pitcher with a runner on first or second: bunts unless he can hit.
template <typename Draws>
void PitcherBunts(BuntCallState<Draws>& s) {
  GameState& g = *s.g;
  const StatLine& L = s.season;
  // Discards the verdict reached from the rate; a batting pitcher is judged by the rules here
  // alone.
  s.yes = false;
  const int chance = s.year <= 1950 + s.R(30) ? 45 : 85;
  if (s.sac >= s.R(2) && s.rate > 0 && s.R(100) <= chance && s.outs == 0) s.yes = true;
  // With one out these reasons to bunt are weighed only about half the time.
  if (s.outs == 0 || (s.outs == 1 && s.half())) {
    if (s.year >= 1970 + s.R(30)) s.yes = true;
    if (s.avg < 0.101 + 0.051 * s.u()) s.yes = true;
    if (L.SacrificeHits >= s.R(10) || s.sac >= s.R(10)) s.yes = true;
  }
  const PlayerRecord& r = SidePlayer(*s.p, s.side, s.batter);
  const int outsPitched = relief::Real(r).OutsPitched;
  // At bats per inning pitched: 70 at bats over 600 outs (200 innings) give 0.35. Under 10 outs it
  // counts as 0, which also avoids dividing by zero.
  const double b = outsPitched < 10 ? 0.0 : L.AtBats / (outsPitched / 3.0);
  const double f = g.SacrificeHitFactor;
  if (b > 0.02 * s.u() || (s.avg > 0.131 + 0.4 * s.u() && L.BaseHits >= s.R(4) + 4)) {
    const double x = f - 1;
    if (s.avg > 0.111 + s.u() + x && s.year <= 1950 + s.R(30) && s.half()) s.yes = false;
    // The edges add up, each with its own draws, so the better he hits the likelier he swings: at
    // a sacrifice factor of 1, a .300 hitter loses the bunt here about one time in four.
    for (double edge : {0.131, 0.151, 0.171, 0.191}) {
      if (s.avg > edge + s.u() + x && s.half()) s.yes = false;
    }
    if (s.avg > 0.131 + s.u() + x && L.HomeRuns >= s.R(4) && s.half()) s.yes = false;
    if (s.avg > 0.151 + s.u() + x && L.HomeRuns >= s.R(4) && L.Doubles >= s.R(5) && s.half()) s.yes = false;
  }
  if (s.R(10) <= 8 && b > 0.1 + 0.1 * s.u() && s.avg > 0.101 + 0.5 * s.u() + f && s.year < 1951) s.yes = false;
}

// Lets a strong bat swing away. Homers and doubles totalling 55 exceed even the highest first
// limit of 50; the batting average counts only above 200 at bats.
template <typename Draws>
void PowerVeto(BuntCallState<Draws>& s) {
  const StatLine& L = s.season;
  if (L.HomeRuns + L.Doubles > s.R(30) + 20) s.yes = false;
  if (s.outs == 1 && L.HomeRuns + L.Doubles > s.R(30) + 30) s.yes = false;
  if (L.AtBats > 200 && L.BaseHits / (L.AtBats + 1.0) > 0.301 + 0.05 * s.u()) s.yes = false;
}

// Each rule here can only take the bunt away, so their order does not change what they mean, but
// it does fix the order of the random draws.
template <typename Draws>
void Vetoes(BuntCallState<Draws>& s, Bases bases) {
  GameState& g = *s.g;
  Program& p = *s.p;
  const StatLine& L = s.season;
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  const bool trails2 = g.RunsBySide[s.opp] >= g.RunsBySide[s.side] + 2;
  const int reg = g.RegulationInnings;
  const int place = g.CurrentBattingPlace[s.side];
  // Looks one place ahead without wrapping, so it is false for the ninth batter.
  const bool pitcherNext = place < 9 && PlacePosition(g, s.side, place + 1) == 1;
  if (s.half() && s.year < 1938 && L.SacrificeHits <= s.R(10) && s.sac < s.R(4) + 3) {
    if (s.R(10) <= 7 && L.HomeRuns + L.Doubles > s.R(20) + 10) s.yes = false;
    PowerVeto(s);
  }
  if (s.R(10) <= 8 && L.HomeRuns >= s.R(40) + 10 && L.SacrificeHits <= s.R(10) && s.sac < s.R(4) + 3) PowerVeto(s);
  // A tendency of 0 rules out the bunt whatever the situation.
  if (s.t == 0) s.yes = false;
  if (g.Runners.RunnerOnBase(2) > 0 && s.outs >= 1 && s.avg > 0.191 + 0.61 * s.u()) s.yes = false;
  if (!s.pitcherBats && s.realSH == 0) {
    if (s.realHR > s.R(20) + 10) s.yes = false;
    if (s.half() && (L.BasesOnBalls + L.BaseHits) / (L.AtBats + L.BasesOnBalls + 1.0) > 0.271 + 0.101 * s.u()) s.yes = false;
  }
  if (pitcherNext) {
    if (L.SacrificeHits < s.R(10)) s.yes = false;
    if (s.outs == 1) s.yes = false;
  }
  // For tendencies up to 2 this gate is open whatever the draw; at 3 the draw must be 9 or less.
  if (s.outs >= 1 && s.R(10) <= 12 - s.t) {
    if (margin >= s.R(3) + 3) s.yes = false;
    if (margin > 4 && g.Inning >= s.R(2) + reg - 3) s.yes = false;
    if (s.pitcherBats) {
      if (s.sac <= 1) s.yes = false;
    } else if (s.sac <= s.R(3) + 4) {
      s.yes = false;
    }
  }
  if (!s.pitcherBats && margin > 2 && s.R(10) <= 9) s.yes = false;
  if (g.Inning >= reg && trails2 && s.sac < s.R(7) + 3) s.yes = false;
  // On the last strike nobody bunts, the pitcher included, since a foul bunt would put him out.
  if (g.Strikes + 1 == g.StrikesForStrikeout) s.yes = false;
  if (g.Inning >= reg - 2 && trails2) s.yes = false;
  // The starter bats next and still has more than 20 pitches in him, so he would probably come up
  // himself: with a limit of 100 and 70 thrown, 90 < 100 clears the bunt.
  if (place <= 8 && pitcherNext && g.PitchersUsedCount[s.side] == 1) {
    const int own = g.PitchersUsedList[s.side][1];
    if (own > 0 && g.GamePitchCount[s.side][own] + 20 < relief::Epc(p, s.side, own)) s.yes = false;
  }
  if (s.outs == 1) {
    if (s.sac <= s.R(3) + 6 && g.Inning >= reg - 3) s.yes = false;
    if (s.sac <= s.R(3) + 7 && margin < 3 && g.Inning >= reg - 2) s.yes = false;
    if (s.avg > 0.212 + 0.05 * s.u()) s.yes = false;
    if (s.avg > 0.151 + 0.5 * s.u() && bases != Bases{1} && bases != Bases{1, 3} && s.avg > 0.112 + 0.05 * s.u()) s.yes = false;
  }
  // With an out already made and first base empty, only a fast batter may still bunt.
  if (s.outs >= 1 && g.Runners.RunnerOnBase(1) == 0 && SidePlayer(p, s.side, s.batter).BaseRunningRating < 9) s.yes = false;
}

}  // namespace

// Leaves its answer in BuntOn, SqueezeOn and the two call texts. The flags are cleared first, so
// an early return means no bunt.
void DecideBuntOrSqueeze(Program& p) {
  GameState& g = *p.game;
  PlayDriverState& d = g.driver;
  g.BuntOn = false;
  d.SqueezeOn = false;
  RebuildBasesOccupied(g);
  const Bases bases = g.BasesOccupied;
  if (bases.Empty()) return;
  // A return inside this block ends only the block; the flags cleared above then stand.
  p.rng.InRun([&](auto& draws) {
    BuntCallState<std::remove_reference_t<decltype(draws)>> s;
    s.p = &p;
    s.g = &g;
    s.d = &draws;
    s.side = g.BattingSide;
    s.opp = relief::Other(s.side);
    s.outs = g.Outs;
    if (g.PitchByPitchMode == 1) {
      // The further the count has gone, the less often a bunt is considered; on three balls with
      // fewer than two strikes it is not considered at all.
      if (g.Balls + g.Strikes >= s.R(5) + 1) return;
      if (g.Balls == 3 && g.Strikes < 2) return;
    }
    s.batter = relief::CurrentBatter(g, s.side);
    if (s.batter <= 0) return;
    const int place = g.CurrentBattingPlace[s.side];
    s.pitcherBats = g.PlayerAtPosition[s.side][1] == s.batter || PlacePosition(g, s.side, place) == 1;
    if (g.PitchByPitchMode == 1 && g.Strikes == 2 && !s.pitcherBats) return;

    const PlayerRecord& r = SidePlayer(p, s.side, s.batter);
    s.t = ManagerTendency(p, s.side, 6);
    s.sac = static_cast<int>(r.BuntSacRating) - 100;
    s.year = r.StatYear;
    s.season = r.CombinedBattingLine;
    const StatLine real = CombinedLine(r.SplitBattingLines, kRealKind);
    const StatLine replay = CombinedLine(r.SplitBattingLines, kReplayKind);
    s.realSH = real.SacrificeHits;
    s.realAB = real.AtBats;
    s.realHR = real.HomeRuns;
    s.replaySH = replay.SacrificeHits;
    s.replayAB = replay.AtBats;
    // Bases loaded belongs to neither group below, so no bunt is called then.
    const bool forceState = bases == Bases{1} || bases == Bases{2} || bases == Bases{1, 2} || bases == Bases{1, 3};
    s.avg = forceState ? s.season.BaseHits / (s.season.AtBats + 0.1) : 0.0;
    SacrificeRate(s, r);

    // A possible squeeze without a runner on first: only a batting pitcher with none out can get a
    // yes here, on rare draws.
    if (bases == Bases{3} || bases == Bases{2, 3}) {
      if (s.outs == 0) {
        if (s.R(20) == 1 && s.pitcherBats && s.sac >= s.R(3) + 3) s.yes = true;
        if (s.R(20) == 1 && s.pitcherBats && s.sac >= s.R(3) + 3) s.yes = true;
        if (s.R(20) == 1 && s.pitcherBats) s.yes = true;
      }
      if (s.t == 0) s.yes = false;
    } else if (forceState) {
      if (s.outs == 0 && s.R(85) <= s.rate) s.yes = true;
      if (s.outs == 1) {
        // Squaring makes the tendency weigh heavily: a rate of 28 counts in full at 3, as about
        // 12.4 at 2 and as about 3.1 at 1.
        const double k = s.t / 3.0;
        if (s.R(110) < k * k * s.rate && s.sac >= s.R(4) + 4 && s.season.SacrificeHits > 0) s.yes = true;
      }
      if (s.pitcherBats) PitcherBunts(s);
    }
    Vetoes(s, bases);
    if (!s.yes) return;
    g.BuntOn = true;
    d.BuntCall = "SAC";
    // Set for every bunt, even with third base empty; SqueezeOn goes up only for the suicide
    // squeeze.
    d.SqueezeCall = "SAFETY";
    const int third = g.Runners.RunnerOnBase(3);
    // The runner test comes first, so the draws are made only with somebody on third.
    if (third > 0 && SidePlayer(p, s.side, third).BaseRunningRating >= s.R(4) + 6 && s.sac >= s.R(4) + 6 &&
        s.R(3) == 1) {
      d.SqueezeOn = true;
      d.SqueezeCall = "SUICIDE";
    }
  });
}

}  // namespace bb
