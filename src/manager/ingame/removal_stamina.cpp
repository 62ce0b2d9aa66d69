// The manager's judgement, first stage: the pitcher's stamina against his estimated
// count, the era of his season, his complete-game habit, the league's minimum of
// batters, the pinch-hit memo and the starter's finish.
#include <algorithm>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "manager/ingame/removal_rules.h"
#include "program/program.h"

namespace bb {

using namespace relief;

namespace {

using R = RemovalOutcome;

// Lets a pitcher run past his estimate when the game is well in hand, and more so as outs mount.
// Only the last test pulls.
R LateAllowances(RemovalContext& c) {
  // A reliever gets 35% of the starter's allowance: 3.5, 5.25 and 7 pitches instead of 10, 15 and
  // 20.
  const double w = c.starter ? 1 : 0.35;
  const int pc = c.PC, epc = c.EPC;
  if (c.I >= c.N - 1 && c.margin > 3 && c.ER <= 6 && c.Y <= 1990 + c.K(20)) {
    if (pc <= epc + 10 * w || (pc <= epc + 15 * w && c.O == 1) || (pc <= epc + 20 * w && c.O == 2)) return R::Keep;
  }
  if (c.I >= c.N - 1 && c.margin > 4 && c.ER <= 5 && c.Y <= 1990 + c.K(20)) {
    if (pc <= epc + 20 * w || (pc <= epc + 30 * w && c.O == 1) || (pc <= epc + 40 * w && c.O == 2)) return R::Keep;
  }
  if (c.BasesEmpty() && c.O > 0 && c.starter && c.L > 10 && c.Y <= 1980 + c.K(20)) return R::Keep;
  if (c.Visitors() && c.I == c.N - 1 && c.own < c.oppRuns + 3 && c.L > 10 && c.Y <= 1980 + c.K(20)) {
    if (c.C > 0.05 + c.rnd() * 0.1 || c.RIP > 6) return R::Keep;
  }
  const PlayerRecord& r = *c.rec;
  if (!c.starter && c.Leads() && (c.SV > 9 || r.CloserChoice[0] == 7 || r.CloserChoice[1] == 7)) {
    if (c.I == c.N - 2 && c.L > 25 - 4 * c.O) return R::Keep;
    if (c.I == c.N - 1 && c.L > 15 - 4 * c.O) return R::Keep;
    if (c.I >= c.N && c.L >= -5) return R::Keep;
  }
  // Reaching the setting is not enough by itself: a further run by the draw, more than one runner,
  // fewer than two out or under 10 pitches left must go with it.
  if (!c.starter && c.BF >= 5 && r.PullRelieverSetting > 0 && c.ER >= r.PullRelieverSetting &&
      (c.ER >= r.PullRelieverSetting + c.K(2) || c.B > 1 || c.O < 2 || c.L < 10))
    return R::PullForced;
  return R::None;
}

R LateHold(RemovalContext& c) {
  const PlayerRecord& r = *c.rec;
  if (r.PullWhenTired) return R::None;
  // Both draws are made before the test, whether or not it uses them.
  double rnd1 = c.rnd(), rnd2 = c.rnd();
  bool applies = c.starter && c.ER < 6 && c.C > rnd2 * 0.05 &&
                 (c.L > 0 || (c.L >= -4 && c.C > 0.05 + rnd1 * 0.1 && c.margin > 2 && c.O == 2));
  if (!applies) return R::None;
  // For the visitors the half inning at N - 1 may be their last on the mound, since a home side
  // that stays ahead does not bat in inning N.
  bool lastInning = c.I == c.N || (c.Visitors() && c.I == c.N - 1 && c.oppRuns >= c.own);
  if (!lastInning || !(c.L >= -4 || c.O == 2 || c.BasesEmpty())) return R::None;
  if (c.C > 0.03 + c.rnd() * 0.03 && c.L >= -4 && c.margin > 2 && c.O == 2) return R::Keep;
  if (c.margin > 2 && c.C > 0.05 + c.rnd() * 0.05 && c.L >= -4) return R::Keep;
  if (c.Leads()) return R::Keep;
  if (c.L > 0 && c.C > 0.1 + c.rnd() * 0.1) return R::Keep;
  return R::None;
}

// Enforces the minimum number of batters only once the half inning is under way. If he faced one
// of three and that ended the inning, a new half with no count, out, runner or run leaves him free
// to go. An unavailable pitcher is exempt too.
R LeagueMinimum(RemovalContext& c) {
  Program& p = *c.p;
  const GameState& g = *p.game;
  const DriverOptions& o = p.game->driver.options;
  const int minimum = o.LeagueRuleOptions[0];
  if (!IsYes(p.session.GameUnderway) || minimum <= 0 || p.working->PlayerUnavailable[c.side][c.P] != 0) return R::None;
  if (Today(*c.rec).BattersFaced >= minimum) return R::None;
  // The runner placed on second in extra innings does not show that play has begun.
  bool autoRunner = o.LeagueRuleOptions[12] == 1 && c.I > c.N;
  if (g.Strikes > 0 || g.Balls > 0 || c.O > 0 || g.Runners.RunnerOnBase(3) > 0 ||
      (g.Runners.RunnerOnBase(2) > 0 && !autoRunner) || g.Runners.RunnerOnBase(1) > 0 ||
      g.InningRuns[c.opp][InningsRow(c.I)] > 0)
    return R::Keep;
  return R::None;
}

// Honours the note that this pitcher was to stay, unless the lead is gone or he is more than 9
// pitches over.
R PinchHitMemo(RemovalContext& c) {
  ManagerScratch& m = c.p->game->manager;
  R out = R::None;
  if (c.clean == 1 && m.StayingPitcherSide == c.side && m.StayingPitcher == c.P && !c.rec->PullForCloser) {
    bool dropped = c.oppRuns >= c.own || c.L < -9;
    if (!dropped) out = R::Keep;
  }
  // Cleared whether or not it matched, so a note serves one decision at most. A rule that decides
  // earlier leaves it standing.
  m.StayingPitcherSide = m.StayingPitcher = 0;
  return out;
}

// Several independent tests may set finish, one veto clears it, and the score and inning then
// decide whether it earns a keep.
R StarterFinish(RemovalContext& c) {
  if (!c.starter || c.L <= -c.K(5)) return R::None;
  bool finish = false;
  if (c.RIP >= 5 && (c.C > 0 || (c.RIP >= 5.5 && c.L > 5))) finish = true;
  if (c.I < c.N && c.RIP > 5 && c.L > 12 - 3 * c.O) finish = true;
  if (c.I == c.N && c.RIP > 5.5 && c.L > 9 - 3 * c.O) finish = true;
  if (c.RRIP <= 1.1 * c.RIP && c.C > c.rnd() * 0.05) finish = true;
  if (c.RRIP <= 1.2 * c.RIP && c.C > c.rnd() * 0.1) finish = true;
  if (c.RRIP <= 1.1 * c.RIP && c.RIP > 5 + c.rnd()) finish = true;
  if (c.RRIP <= 1.2 * c.RIP && c.RIP > 6 + c.rnd()) finish = true;
  // Must follow the tests above, as it overrides them.
  if ((c.L < 0 && c.rec->PullWhenTired) || c.L < -10 || (c.O < 2 && c.ER >= 7)) finish = false;
  if (!finish) return R::None;
  if (c.I == c.N && c.L > 5 && c.margin > 3) return R::Keep;
  if (c.I == c.N - 1 && c.L > 15 && c.margin > 4) return R::Keep;
  if (c.I == c.N && c.margin > 5) return R::Keep;
  if (c.I == c.N && c.BasesEmpty() && c.L >= -4 && c.margin > 1) return R::Keep;
  if (c.I == c.N && c.BasesEmpty() && c.L > 0 && c.margin > 0) return R::Keep;
  double rnd1 = c.rnd(), rnd2 = c.rnd();
  if (c.I == c.N && (c.C > 0.03 + rnd1 * 0.1 || c.RIP > 5 + rnd2)) return R::Keep;
  return R::None;
}

// Does not decide anything itself but lowers L by up to 15 for the tests before RankAgain. A
// starter at -3 can drop to -18 and then meet the pull below -15.
void StarterBeingHit(RemovalContext& c) {
  double r0 = c.rnd();
  if (!(c.starter && c.A > 2 && Real(*c.rec).OutsPitched > 10 && c.ER > c.ERA + r0 && c.own + 1 < c.oppRuns &&
        c.PC > 50))
    return;
  // With RIP 7 and a draw of 0.5 the left side is 5.25, so he loses the 10 pitches through the
  // sixth inning.
  if ((0.5 + c.rnd() * 0.5) * c.RIP > c.I - 1) c.L -= 10;
  if (c.ER > c.ERA + 1.5 + c.rnd()) c.L -= 5;
}

R FacedNobody(RemovalContext& c) {
  const GameState& g = *c.p->game;
  if (c.BF == 0 && g.RainDelayFlag == 0 && g.PitcherEjected == "N" && g.InjuryReplacementState == 0 &&
      g.RainDelaySide != c.side)
    return R::Keep;
  return R::None;
}

// The second ranking replaces the adjustments made so far. The game has not changed
// since the decision's first ranking, so that one stands when it read no draw.
void RankAgain(RemovalContext& c) {
  // Changes to L made earlier in this list end here; later rules see the ranking's values again.
  const ReliefSituation& s = RankRelieversAgain(*c.p, c.side, c.kept);
  c.L = s.PitchesLeft;
  c.role = s.RoleWanted;
  c.clean = s.CleanInningStart;
  c.C = s.CompleteGameRatio;
}

// Keeps a starter by his complete-game ratio, with less demanded as outs rise. Only before inning
// N can a starter with a very low ratio be pulled for earned runs.
R OldTimeStarter(RemovalContext& c) {
  if (!c.starter) return R::None;
  if (c.Y < 1906 && c.C > 0.25 + c.rnd() * 0.1 && c.L >= -24 && c.PC > 50) return R::Keep;
  if (c.I >= c.N) {
    if (c.C > 0.1 + c.rnd() * 0.1 && c.L > 0) return R::Keep;
    if (c.C > 0.01 + c.rnd() * 0.1 && c.L > 1) return R::Keep;
    if (c.C > 0.1 + c.rnd() * 0.15 && c.L >= -4) return R::Keep;
    {
      double r = c.rnd();
      int k = c.K(2);
      if (c.C > 0.1 + r * 0.1 && c.O == 2 && c.L >= -9 && c.B <= k) return R::Keep;
    }
    {
      double r = c.rnd();
      int k = c.K(2);
      if (c.C > 0.1 + r * 0.1 && c.O == 1 && c.L > 0 && c.B <= k) return R::Keep;
    }
    // The bar is below 0.001, so practically any ratio above zero passes.
    if (c.C > 0.0009 * c.rnd()) {
      if (c.O == 1 && c.oppRuns + 2 < c.own && c.L > 3) return R::Keep;
      if (c.O == 2 && c.oppRuns + 1 < c.own && c.L > 0) return R::Keep;
    }
  }
  if (c.C < 0.03 + c.rnd() * 0.05 && c.I <= c.N - 1) {
    int k = c.K(2);
    if (c.ER >= 6 && c.L < 25 && (c.B >= k || c.O < 2)) return R::Pull;
    if (c.O == 0 && c.L < 15 && c.ER >= 7) return R::Pull;
    if (c.O == 0 && c.L < 20 && c.ER >= 6 && c.B > 1) return R::Pull;
  }
  return R::None;
}

}  // namespace

// The order carries the meaning: allowances and the batter minimum precede the pulls, and the
// second ranking comes after every test that relies on an adjusted L.
RemovalOutcome StaminaRules(RemovalContext& c) {
  if (R out = LateAllowances(c); out != R::None) return out;
  if (R out = LateHold(c); out != R::None) return out;
  if (!c.rec->PullWhenTired) {
    if (c.PC < 20 && c.I <= c.N - 4) return R::Keep;
    if (c.L > 0 && c.oppRuns > 0 && c.oppH > 0 && c.PC > 50) return R::Keep;
  }
  if (R out = LeagueMinimum(c); out != R::None) return out;
  if (R out = PinchHitMemo(c); out != R::None) return out;
  {
    double r = c.rnd();
    if (c.starter && c.ER >= 1 && c.A > 1 && c.I < c.N && c.PC > 49 && c.C < 0.03 + r * 0.03) {
      if (c.L < -5) return R::Pull;
      if (c.clean == 1 && c.L < 5) return R::Pull;
    }
  }
  // Lasts only until RankAgain, where L is read anew.
  if (!c.starter && c.RRIP < 1.2 * c.RIP && c.L > c.K(5)) c.L += 5;
  // A starter with no hit allowed stays up to 19 pitches over, ahead of the pulls below. The
  // similar keep further down has no pitch limit but comes after them.
  if (c.I >= c.N - 1 && c.starter && c.own >= c.oppRuns && c.oppH == 0 && c.L >= -19) return R::Keep;
  if (R out = StarterFinish(c); out != R::None) return out;
  StarterBeingHit(c);
  // He is spared only in extra innings with at most one reliever available.
  if (c.rec->OneBatterMax && c.BF >= 1 && (c.A > 1 || c.I <= c.N)) return R::Pull;
  // Each runner counts against the margin: 6 with one on leaves 5 and passes.
  if (c.I >= c.N && c.margin - c.B > 4 && c.L >= -4) return R::Keep;
  // The old-time keep below would leave such a starter in; these pulls come first.
  if (c.ER >= 8 + c.K(3) && !OldTimeFinisher(c)) return R::Pull;
  if (c.L < -15 && c.PC > 20 && !OldTimeFinisher(c)) return R::Pull;
  if (R out = FacedNobody(c); out != R::None) return out;
  if (c.I >= c.N - 3 && c.starter && c.own >= c.oppRuns && c.oppH == 0) return R::Keep;
  RankAgain(c);
  return OldTimeStarter(c);
}

}  // namespace bb
