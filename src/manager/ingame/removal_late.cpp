// The manager's judgement, second stage: blowouts, the closer's call, a tired or
// battered pitcher, the size of the bullpen left, the starter's last innings and the
// early exit of a starter who is hit hard.
#include "manager/ingame/removal_rules.h"

namespace bb {

using namespace relief;

namespace {

using R = RemovalOutcome;

bool IsCloserRole(const RemovalContext& c) { return c.role == ReliefRole::Closer; }

// Like each step here it answers Pull, Keep or None, and None hands the decision to the next step.
// The two pulls come first, so they win over the blowout Keep that follows.
R BlowoutAndCloser(RemovalContext& c) {
  const PlayerRecord& r = *c.rec;
  const ReliefSituation& s = c.rank();
  if (s.BlowoutGame == 1 && c.O == 0 && c.BasesEmpty() && c.PC > 20) {
    if (c.C < 0.2 + c.rnd() * 0.2 && r.DontPitchInBlowouts && !c.starter && c.A > 1) return R::Pull;
  }
  if (c.oppRuns > 0 && c.oppH > 0 && c.L < -5 && c.C < 0.03 + c.rnd() * 0.1 && c.PC > 20 && c.A > 1) return R::Pull;
  if (s.BlowoutGame == 1 && c.I >= c.N - 3 && c.margin > 4 && c.A < 3 && c.ER <= 7 && c.L >= 0) return R::Keep;
  // Taken before the test, so c.rnd() is called here whatever the role.
  double r4 = c.rnd();
  if (IsCloserRole(c) && c.C < 0.03 + r4 * 0.03 && c.I >= c.N - 2 && c.oppRuns > 0) {
    int k10 = c.K(10), k5 = c.K(5);
    bool stands = false;
    // The check on FinishingCloser comes before SidePlayer, so no record is looked up when nobody
    // is named.
    if ((!c.starter || c.L < k10 + 20 || (c.Y < 1996 && c.oppRuns > 3 && c.L < 10)) && s.FinishingCloser > 0) {
      const PlayerRecord& fc = SidePlayer(*c.p, c.side, s.FinishingCloser);
      // The named closer justifies a pull only with k5 + 10 or more real saves and a grid rank of
      // 5 against one hand.
      stands = Real(fc).Saves >= k5 + 10 && (CC(fc, 1) == 5 || CC(fc, 2) == 5) && (c.Y > 1989 || c.L < 25);
    }
    if (stands) {
      // With c.I at c.N or beyond the pull needs nothing more; one or two short of it,
      // EarlyCloserCall must be set as well.
      if (c.I >= c.N) return R::Pull;
      if (s.EarlyCloserCall == 1) return R::Pull;
    }
  }
  if (IsCloserRole(c) && !c.starter && c.I == c.N && c.SV > 10) {
    if (c.L > 5) return R::Keep;
    if (c.O > 0 && c.L > 0) return R::Keep;
  }
  if (IsCloserRole(c) && !c.starter && c.I == c.N - 1 && c.L > 12 && c.SV > 9 && c.RIP > 1.3) return R::Keep;
  return R::None;
}

// Can only keep the pitcher, never pull him. The year limit moves with k: at k = 4 the rule
// reaches 1989.
R OldStyleStarter(RemovalContext& c) {
  double r = c.rnd();
  int k = c.K(10);
  if (!(c.starter && c.Y <= 1985 + k && c.C > 0.05 + r * 0.05)) return R::None;
  if (c.I == c.N) {
    if (c.L > 0) return R::Keep;
    // The floor for c.L drops as c.O rises: -4 at one, -9 at two.
    if (c.O == 2 && c.L >= -9) return R::Keep;
    if (c.O == 1 && c.L >= -4) return R::Keep;
    if (c.O > 0 && c.L > 0 && c.oppRuns + 3 < c.own) return R::Keep;
  }
  if (c.Visitors() && c.I == c.N - 1 && c.C > 0.1 + c.rnd() * 0.1) {
    if (c.O == 2 && c.L > 0) return R::Keep;
    if ((c.O == 1 && c.L > 5) || c.L > 10) return R::Keep;
  }
  return R::None;
}

// The limits on c.A and c.PC tighten as c.I nears c.N. With c.N at 9, c.I = 5, c.A = 4 and c.PC =
// 18 keep him by the second test; at c.I = 6 the same numbers do not.
R ShortBullpen(const RemovalContext& c) {
  const int I = c.I, N = c.N, A = c.A;
  if ((I <= N - 5 && A < 6 && c.PC < 25) || (I <= N - 4 && A < 5 && c.PC < 20) || (I <= N - 3 && A < 4 && c.PC < 15))
    return R::Keep;
  if ((I >= N + 1 && A < 4 && c.L >= -8) || (I >= N + 2 && A < 3 && c.L >= -6) || (I >= N + 3 && A < 2 && c.L >= -9))
    return R::Keep;
  if (c.rank().BlowoutGame == 1 && c.O == 0 && c.BasesEmpty() && !c.rec->DontPitchInBlowouts && c.L > 0 &&
      !c.starter && c.ER <= 3)
    return R::Keep;
  return R::None;
}

R StarterOnly(RemovalContext& c) {
  if (!c.starter) return R::None;
  if (c.I >= c.N) {
    // Each test calls c.rnd() afresh, so the limit for c.C differs from one to the next, and a
    // call is made only when the tests before it in the chain hold.
    if (c.C > 0.03 + c.rnd() * 0.03 && c.rank().BlowoutGame == 1 && c.L >= -4) return R::Keep;
    if (c.O > 0 && c.C > 0.03 + c.rnd() * 0.03 && c.L > 0) return R::Keep;
    if (c.O > 1 && c.L > 0 && c.C > 0) return R::Keep;
    if (c.C > 0.03 + c.rnd() * 0.03 && c.L >= -4) return R::Keep;
  }
  if (c.I <= c.N - 1) {
    if (c.L < 10 && c.C < 0.03 + c.rnd() * 0.05) return R::Pull;
    // A wider limit when c.clean is 1: at a c.rnd() of 0.5 it is 0.075, against 0.055 on the line
    // above.
    if (c.clean == 1 && c.L < 10 && c.C < 0.05 + c.rnd() * 0.05) return R::Pull;
  }
  if (c.I == c.N - 1 && c.O == 2 && c.C > 0.03 + c.rnd() * 0.03 && c.L > 15) return R::Keep;
  return R::None;
}

R Tired(RemovalContext& c) {
  if (c.PC <= 25) return R::None;
  const PlayerRecord& r = *c.rec;
  if (c.L < 4 && c.oppRuns > 0 && r.PullWhenTired && c.A > 1 && c.C < 0.05 + c.rnd() * 0.1) return R::Pull;
  if (c.ER >= 10) return R::Pull;
  if (c.OUTS <= 6 && c.ER >= 7 && c.C < 0.03 + c.rnd() * 0.07) return R::Pull;
  if (c.EPC + 10 < c.PC && c.ER >= c.K(2) + 6) return R::Pull;
  // The lower c.L is, the higher the c.C that still leads to a pull. At a c.rnd() of 0.5 the
  // limits are 0.045 below 1, 0.2 below -4 and 0.35 below -9.
  if (c.L < 1 && c.C < 0.03 + c.rnd() * 0.03) return R::Pull;
  if (c.L < -4 && c.C < 0.1 + c.rnd() * 0.2) return R::Pull;
  if (c.L < -9 && c.C < 0.2 + c.rnd() * 0.3) return R::Pull;
  return R::None;
}

R StarterLastInnings(RemovalContext& c) {
  // When the closer is wanted and the record has PullForCloser, this step stands aside and leaves
  // the matter to the later ones.
  bool firmCloserCall = IsCloserRole(c) && c.rec->PullForCloser;
  if (!c.starter || firmCloserCall) return R::None;
  if (c.C > 0.03 + c.rnd() * 0.03) {
    if (c.I == c.N && c.L >= -6) return R::Keep;
    if (c.I == c.N - 1 && (c.L > 25 || c.C > 0.05 + c.rnd() * 0.1)) {
      if (c.L > 10 && c.C > 0.03 + c.rnd() * 0.05 && c.own >= c.oppRuns) return R::Keep;
      if (c.O >= c.K(2) && c.L > 10) return R::Keep;
      if (c.O == 2 && c.L > 5) return R::Keep;
    }
  }
  {
    double r = c.rnd();
    // With the closer role wanted, c.L must be over 5. A c.L above 20 makes the test on c.C
    // unnecessary.
    if (c.I == c.N && (!IsCloserRole(c) || c.L > 5) && (c.L > 20 || c.C > 0.03 + r * 0.03)) return R::Keep;
  }
  double r = c.rnd();
  if (c.Leads() && c.C > 0.03 + r * 0.05 && c.I == c.N - 1) {
    if (c.O >= c.K(2) && c.L > 5) return R::Keep;
    if (c.O == 2 && c.L > 5) return R::Keep;
    if (c.O == 2 && c.L > 10 && c.oppRuns + c.B < c.own) return R::Keep;
    if (c.O == 1 && c.L > 15 && c.oppRuns + c.B < c.own) return R::Keep;
  }
  return R::None;
}

// With c.N at 9, the pitcher stays at c.I 5 or 6 if c.A is under 5, at 7 if under 4 and at 8 if
// under 3.
R DepthAndBlowout(const RemovalContext& c) {
  const int I = c.I, N = c.N, A = c.A;
  if (I > N - 5) {
    if ((I == N - 4 || I == N - 3) && A < 5) return R::Keep;
    if (I == N - 2 && A < 4) return R::Keep;
    if (I == N - 1 && A < 3) return R::Keep;
  } else if (!c.starter && c.L > 5) {
    return R::Keep;
  }
  if (c.rank().BlowoutGame == 1 && c.L >= 0 && !c.rec->DontPitchInBlowouts) return R::Keep;
  if (I <= N - 1 && c.L > 20 && c.Y < 1980 && c.OUTS <= 3) return R::Keep;
  return R::None;
}

R EarlyTrouble(RemovalContext& c) {
  const GameState& g = *c.p->game;
  double r0 = c.rnd();
  int k0 = c.K(2);
  // InningsRow holds the index within the table when a game runs past its last row.
  int inningRuns = g.InningRuns[c.opp][InningsRow(c.I)];
  bool applies = (!c.starter || c.ER >= 2) && c.C < 0.5 + r0 * 0.3 && c.A > 1 &&
                 (c.clean == 1 || inningRuns > 2 || (inningRuns > 1 && c.B >= k0));
  if (!applies) return R::None;
  // This writes to the shared context, so the steps after this one also see 0 for a reliever, even
  // when no pull results. It also shuts him out of the reprieve on c.C near the end of this step.
  if (!c.starter) c.C = 0;
  const int thirds = c.OUTS / 3;
  const int hw = c.H + c.W;
  // The limits rise with each full three outs. At 10 outs thirds is 3, so c.ER = 5 is short of 8,
  // yet with c.H + c.W = 8 the last test still pulls.
  bool pull = c.ER >= 5 + thirds || (c.ER >= 4 + thirds && c.H >= 5 + thirds && hw >= c.ER + 3) ||
              (c.ER >= 5 && c.ER >= 2 + thirds && hw >= c.ER + 3);
  int k2 = c.K(2), k4 = c.K(4);
  if (k4 == 1 || c.B >= k2 || (c.B > 0 && c.O < 2)) {
    if (c.I < 2 && c.ER >= c.K(2) + 4 && hw >= c.K(3) + 4) pull = true;
    if (c.I < 3 && c.ER >= c.K(2) + 5 && hw >= c.K(3) + 5) pull = true;
    if (c.I < 4 && c.ER >= c.K(2) + 6 && hw >= c.K(3) + 5) pull = true;
  }
  // The c.PC limit grows with c.I: 60 at 2, 80 at 3, 120 at 5.
  if (c.starter && c.I > 1 && c.I < 6 && c.PC >= 20 * c.I + 20) {
    if (c.ER >= 4 + thirds || (c.ER >= 2 + thirds && c.H >= 5 + thirds) || (c.ER >= 5 && c.ER >= 2 + thirds))
      pull = true;
  }
  {
    double r = c.rnd();
    if (c.clean == 1 && c.starter && c.I < 6 && c.own < c.oppRuns + 2 && c.C < 0.4 + r * 0.3) {
      if (c.PC > 49 && c.ER > c.I + 2 && c.PC >= 25 * c.I) pull = true;
    }
  }
  // These two lines can only cancel a pull, so they must stay after every test that sets one.
  if (c.C > 0.05 + c.rnd() * 0.15 && c.I >= c.N && c.L >= -4) pull = false;
  if ((c.I < 4 && c.A < 4) || c.PC < 30) pull = false;
  return pull ? R::Pull : R::None;
}

R Tiredness(RemovalContext& c) {
  const PlayerRecord& r = *c.rec;
  // A setting above 0 for his role switches this step off; the tests that follow can only clear
  // tired, never set it again.
  bool tired = !(c.starter ? r.PullStarterSetting > 0 : r.PullRelieverSetting > 0);
  double r1 = c.rnd();
  if (c.I == c.N && c.C > 0.05 + r1 * 0.15) tired = false;
  if (c.I == c.N && c.O == 2) tired = false;
  double r2 = c.rnd();
  if (c.I == c.N - 1 && c.C > 0.1 + r2 * 0.1) {
    if ((c.BasesEmpty() && c.L > 14) || (c.O == 1 && c.B < 2 && c.L > 9) || (c.O == 2 && c.B < 2 && c.L > 4))
      tired = false;
  }
  if (!tired) return R::None;
  // The further c.L falls, the less the margin matters: below -10 it is ignored, from -10 it may
  // be 7 at most, from -5 at most 5. At c.L = -7 a margin of 8 gives None.
  if (c.L < -10) return R::Pull;
  if (c.L >= -10 && c.L < -5 && c.margin <= 7) return R::Pull;
  if (c.L >= -5 && c.L < -1 && c.margin <= 5) return R::Pull;
  return R::None;
}

R StarterLastRegulation(RemovalContext& c) {
  {
    double r = c.rnd();
    if (c.starter && c.I == c.N && c.C > 0.03 + r * 0.05) {
      if (c.O == 2 && c.B < 2 && c.L > 0) return R::Keep;
      if (c.O == 1 && c.BasesEmpty() && c.L > 5) return R::Keep;
    }
  }
  if (!c.starter || c.I != c.N) return R::None;
  if (c.O > 0) {
    // Keeps him in a game well behind: 2 own runs, c.B = 1 and 7 against give 6 < 7.
    if (c.own + c.B + 3 < c.oppRuns && (c.L > 0 || (c.L >= -4 && c.C > 0.05 + c.rnd() * 0.05))) return R::Keep;
    {
      double r = c.rnd();
      int k = c.K(2);
      if (c.C > 0.15 + r * 0.15 && c.B <= k && c.L >= -4) return R::Keep;
    }
    {
      double r = c.rnd();
      int k = c.K(2);
      if (c.C > 0.05 + r * 0.05 && c.B <= k + 1 && c.L > 0) return R::Keep;
    }
  }
  {
    double r = c.rnd();
    int k = c.K(2);
    if (c.O == 2 && c.C >= 0.1 + r * 0.1 && c.B <= k && c.L > 0) return R::Keep;
  }
  // With the closer role wanted, the last chances to stay are open only if PullForCloser is off
  // and c.L is above 0.
  if (!IsCloserRole(c) || (!c.rec->PullForCloser && c.L > 0)) {
    if (c.L > 0 || c.C > 0.03 + c.rnd() * 0.1) {
      if (c.BasesEmpty() && c.L >= -4) return R::Keep;
      // At 5 to 2 with c.B = 1 he stays, since 2 + 1 + 1 < 5.
      if (c.L > 0 && c.oppRuns + c.B + 1 < c.own) return R::Keep;
      if (c.O == 2 && c.BasesEmpty() && c.L >= 0) return R::Keep;
      if (c.O == 2 && c.B < 2 && c.C > 0.05 + c.rnd() * 0.05 && c.L > 0) return R::Keep;
      if (c.O == 1 && c.BasesEmpty() && c.C > 0.15 + c.rnd() * 0.2 && c.L > 0) return R::Keep;
    }
  }
  return R::None;
}

R EarlyCloser(RemovalContext& c) {
  // Asks for a minimum c.BF before the early call can apply: 3 at two short of c.N, 2 at one short
  // and then only before 1986.
  if (!((c.BF >= 3 && c.I == c.N - 2) || (c.BF >= 2 && c.I == c.N - 1 && c.Y < 1986))) return R::None;
  const ReliefSituation& s = c.rank();
  double r1 = c.rnd();
  if (IsCloserRole(c) && s.EarlyCloserCall == 1 && c.oppRuns > 0 && c.C < 0.03 + r1 * 0.03 &&
      (c.rec->PullForCloser || c.L < 10)) {
    if (c.L <= 9) return R::Pull;
    if (c.I == c.N - 1 || (c.I == c.N - 2 && c.B > 0)) return R::Pull;
  }
  double r2 = c.rnd();
  // For years before 1985 a second chance to pull, which does not ask for PullForCloser.
  if (IsCloserRole(c) && c.Y < 1985 && s.EarlyCloserCall == 1 && c.oppRuns > 0 && c.C < 0.03 + r2 * 0.03) {
    int k = c.K(2);
    if (c.I == c.N - 2 && c.B >= k && c.L < 10) return R::Pull;
    if (c.I == c.N - 2 && c.B > 0 && c.O < 2 && c.L < 10) return R::Pull;
    if (c.I == c.N - 1 && c.L < c.K(5) + 15) return R::Pull;
    if (c.L <= 10) return R::Pull;
  }
  return R::None;
}

}  // namespace

// Runs the steps in order and returns the first answer that is not None, so the order is the
// priority. EarlyTrouble may also change c.C for the steps behind it.
RemovalOutcome LateInningRules(RemovalContext& c) {
  using Step = R (*)(RemovalContext&);
  // The two lambdas wrap the steps that take a const context, whose function type does not match
  // Step.
  static constexpr Step kSteps[] = {
      BlowoutAndCloser,
      OldStyleStarter,
      [](RemovalContext& x) { return ShortBullpen(x); },
      StarterOnly,
      Tired,
      StarterLastInnings,
      [](RemovalContext& x) { return DepthAndBlowout(x); },
      EarlyTrouble,
      Tiredness,
      StarterLastRegulation,
      EarlyCloser,
  };
  for (Step step : kSteps) {
    if (R out = step(c); out != R::None) return out;
  }
  return R::None;
}

}  // namespace bb
