// The manager's judgement, last stage: the hands of the coming batters, the role the
// situation calls for (closer, setup man, long man, mop-up man), the last pitch-count
// and run tests, and the platoon change against a batter with the hand advantage.
// A pitcher no rule removes stays.
#include "manager/ingame/removal_rules.h"

namespace bb {

using namespace relief;

namespace {

using R = RemovalOutcome;

// The role tested is the one the situation calls for, not the pitcher's own, so Closer(c) can hold
// while a starter is on the mound.
bool Closer(const RemovalContext& c) { return c.role == ReliefRole::Closer; }
bool Setup(const RemovalContext& c) { return c.role == ReliefRole::Setup; }
bool LongOrMopup(const RemovalContext& c) { return c.role == ReliefRole::Long || c.role == ReliefRole::Mopup; }
int Epc(const RemovalContext& c, int r) { return relief::Epc(*c.p, c.side, r); }
bool Short(const RemovalContext& c, int r) { return ShortRest(*c.p, c.side, r); }

// The pitcher bats at one of the next three places of his own side.
bool DueToBat(const RemovalContext& c, bool wrap) {
  const GameState& g = *c.p->game;
  int place = g.CurrentBattingPlace[c.side];
  for (int k = 0; k < 3; ++k) {
    int at = place + k;
    // Places run from 1 to 9. From place 8 the loop reads 8 and 9; the next would be 10, so it
    // stops there unless wrap is set and PlaceAfter carries it round the order.
    if (at > 9) {
      if (!wrap) break;
      at = PlaceAfter(place, k);
    }
    if (at >= 1 && at <= 9 && g.BattingOrder[c.side][at] == c.P) return true;
  }
  return false;
}

// Settles which batting hand the inning is likely to bring, then pulls a pitcher whose record
// limits him against that hand. Starters, bullpens of two or fewer, 20 or more pitches left and
// extra innings pass untouched.
R ComingHands(RemovalContext& c) {
  if (c.starter || c.A <= 2 || c.L >= 20 || c.I > c.N) return R::None;
  const GameState& g = *c.p->game;
  const ReliefSituation& s = c.rank();
  // With two out there is no look ahead, and this hand from the split stands.
  char hand = s.PitcherSplit == 1 ? 'L' : 'R';
  if (c.O <= 1) {
    // None out looks at four batters, one out at three. The count starts at one when the split is
    // already left-handed.
    int n = 4 - c.O;
    int count = s.PitcherSplit == 1 ? 1 : 0;
    int place = g.CurrentBattingPlace[c.opp];
    for (int k = 0; k < n; ++k) {
      int who = g.BattingOrder[c.opp][PlaceAfter(place, k)];
      if (who <= 0) continue;
      char bats = SidePlayer(*c.p, c.opp, who).Bats;
      if (bats == 'L' || (bats == 'S' && c.rec->Throws == 'R')) ++count;
    }
    // Each test has its own draw, so the second can reverse the first. With none out and a count
    // of 1, a draw of 0.3 sets the bar at 0.7 and gives 'L'; a second draw of 0.8 sets it at 1.2
    // and turns that to 'R'.
    if (count > (n + 1) * 0.2 * c.rnd() + 0.4) hand = 'L';
    if (count < (n + 1) * 0.2 * c.rnd() + 0.4) hand = 'R';
  }
  if ((hand == 'L' && c.rec->LimitVsLeftHandedBatters) || (hand == 'R' && c.rec->LimitVsRightHandedBatters))
    return R::Pull;
  return R::None;
}

// Works outward from 110% of the estimated count. With EPC 100 the limit is 110: the keeps that
// look at the count need fewer than 115 pitches, and more than 120 forces the pull. In between,
// the remaining tests decide.
R CountAndLead(RemovalContext& c) {
  const double limit = 1.1 * c.EPC;
  if (c.PC < limit + 5 && ((c.O == 2 && c.L > 5) || (c.O == 1 && c.L > 10))) {
    if (c.O == 2 && c.B < 2) {
      // Two out and at most one runner: before inning N more than 6 pitches left is enough, while
      // from N on a closer situation also asks for SV of 10 or so, depending on the draw.
      if (c.I <= c.N - 1 && c.L > 6) return R::Keep;
      if (Closer(c) && c.I >= c.N && c.SV >= c.K(5) + 5) return R::Keep;
    }
    if (!Closer(c) && c.ER <= 3 && c.L > 5) {
      if (c.oppRuns + c.B < c.own || c.margin > 3) return R::Keep;
    }
  }
  // The keeps above stop at limit + 5, so they cannot shield a pitcher from this.
  if (c.PC > limit + 10) return R::PullForced;
  // The lead needed grows with runners and shrinks with outs: bases empty and two out asks for 2
  // runs, two on and one out for 5.
  if (c.I >= c.N && (c.own >= c.oppRuns + c.B - c.O + 4 || c.margin > 4) && c.PC < limit + 5) return R::Keep;
  // A pitcher about to bat is held more easily, but the pitches he must have left rise as the outs
  // fall. The batting order is not wrapped here, so place 9 looks at one place only.
  if (c.I < c.N && DueToBat(c, false)) {
    if (c.O == 2 && c.L > 5 && c.oppRuns + c.B < c.own) return R::Keep;
    if (c.O == 1 && c.L > c.K(5) + 10 && c.oppRuns < c.own) return R::Keep;
    if (c.O == 0 && c.L > c.K(5) + 15 && c.oppRuns < c.own) return R::Keep;
  }
  return R::None;
}

// Applies only when the ranking marked a clean start of the half inning. Starters in inning N can
// only be kept and relievers only pulled; before N a starter can go either way.
R CleanHalfInning(RemovalContext& c) {
  if (c.clean != 1) return R::None;
  if (c.starter && c.I == c.N) {
    {
      // Both draws are taken before the test, so the second is used up even when the first half
      // fails. Where a draw stands inside a condition it is taken only if the terms before it
      // hold. Reordering terms therefore changes the random sequence of everything after.
      double r = c.rnd();
      int k = c.K(5);
      if (c.C > 0.03 + r * 0.05 && c.L > k) return R::Keep;
    }
    if ((c.margin > 1 && c.L > 15) || (c.margin > 2 && c.L > 10) || (c.Leads() && c.L > 15)) return R::Keep;
    if (c.Leads() && c.L > 0 && c.C > 0.1 + c.rnd() * 0.1) return R::Keep;
    if (c.margin > 1 && c.L > 0 && c.C > 0.1 + c.rnd() * 0.1) return R::Keep;
    if (c.margin > 2 && c.L >= -4 && c.C > 0.05 + c.rnd() * 0.1) return R::Keep;
  } else if (c.starter && c.I <= c.N - 1) {
    if ((c.C > 0.05 + c.rnd() * 0.1 || c.RIP >= 5) && c.own < c.oppRuns && c.L > 25) return R::Keep;
    double r = c.rnd();
    int k = c.K(2);
    if (c.L < 11 && c.C < 0.03 + r * 0.05 && c.margin <= k + 3) return R::Pull;
  } else if (!c.starter && c.I == c.N) {
    if (c.PC >= c.K(5) + 5 && c.L < 11 && c.SV < 3) return R::Pull;
  } else if (!c.starter && c.I <= c.N - 1) {
    int k = c.K(5);
    // One k serves the whole expression. The reserve asked for grows with the work done: after 3
    // outs a reliever needs 11 pitches left, after 6 outs 16, after 9 outs 21. So 6 outs with 15
    // left pulls him.
    bool pull = (c.I >= c.N - 3 && c.PC > 24 && (c.margin < 5 || c.L < 20) && c.SV < 10) ||
                (c.I >= c.N - 3 && c.OUTS >= 6 && (c.margin < 5 || c.L < 25) && c.SV < 10) ||
                (c.OUTS >= 3 && c.L < 11) || (c.OUTS >= 6 && c.L < 16) || (c.OUTS >= 9 && c.L < 21) ||
                (c.PC >= k + 5 && c.L < 11) || (c.PC > 14 && c.L < 6 && 0.3 * c.EPC > c.L);
    if (pull) return R::Pull;
  }
  return R::None;
}

// First finds out whether the starter is doubtful enough (want), then whether the primary setup
// man can take over, then lets two exceptions cancel the pull.
R SetupAfterStarter(RemovalContext& c) {
  if (!c.starter || !Setup(c)) return R::None;
  bool want = false;
  {
    // The four tests trade one bound against the other: the higher the complete-game ratio that
    // still counts as low, the fewer pitches may be left. Each makes its own draws, and want is
    // never cleared.
    double r = c.rnd();
    int k = c.K(5);
    if (c.C < 0.01 + r * 0.05 && c.L < k + 15) want = true;
  }
  {
    double r = c.rnd();
    int k = c.K(5);
    if (c.C < 0.03 + r * 0.07 && c.L < k + 10) want = true;
  }
  {
    double r = c.rnd();
    int k = c.K(5);
    if (c.C < 0.05 + r * 0.1 && c.L < k + 5) want = true;
  }
  {
    double r = c.rnd();
    int k = c.K(5);
    if (c.clean == 1 && c.C < 0.03 + r * 0.05 && c.L < k + 20) want = true;
  }
  const int psm = c.rank().PrimarySetupMan;
  if (!want || psm == 0 || psm == c.P || Short(c, psm)) return R::None;
  bool pull = false;
  // The setup man must be good for more pitches the earlier he comes in: over 14 at N - 2, over 9
  // at N - 1. In other innings no pull arises.
  if (c.I == c.N - 2 && Epc(c, psm) > 14) pull = true;
  if (c.I == c.N - 1 && Epc(c, psm) > 9) pull = true;
  // These must follow the two tests above, since they take back a pull already set.
  if (c.I == c.N - 2 && c.BF <= 2 && c.BasesEmpty() && c.O > 0 && c.L > 12) pull = false;
  if (c.oppRuns == 0 && c.C > 0.05 + c.rnd() * 0.15) pull = false;
  return pull ? R::Pull : R::None;
}

// Decides between a starter and the closer. The keeps for a starter near the end come first, so
// PullForCloser acts only on one whom none of them holds.
R CloserWithStarter(RemovalContext& c) {
  if (!Closer(c) || !c.starter) return R::None;
  const PlayerRecord& r = *c.rec;
  const ReliefSituation& s = c.rank();
  if (c.I == c.N) {
    {
      double x = c.rnd();
      int k = c.K(15);
      if (c.C > 0.03 + x * 0.05 && c.L > 0 && c.Y < 1975 + k) return R::Keep;
    }
    // The pitches needed follow runners and outs: one on and one out gives 3.5 * 3 = 10.5, bases
    // empty and two out 3.5.
    if (c.C > 0.03 + c.rnd() * 0.05 && c.L > 3.5 * (c.B - c.O + 3)) return R::Keep;
    if (c.O >= c.K(2) && c.B < 2 && c.L > 14) return R::Keep;
    if (c.oppRuns + 4 < c.own && c.L > 10) return R::Keep;
    if (!r.PullForCloser) {
      if (c.L > c.B + 2) return R::Keep;
      if (c.Leads() && c.L > 1 && c.B < 2) return R::Keep;
    }
  }
  {
    int k = c.K(2);
    if (c.I == c.N - 1 && c.O > k) {
      // With one out 10 pitches must be left, with two out 5. A single runner raises that by five
      // on the next line.
      if (c.BasesEmpty() && c.L >= 15 - 5 * c.O) return R::Keep;
      if (c.B < 2 && c.L >= 20 - 5 * c.O) return R::Keep;
    }
  }
  // Without a closer to bring in, the setting below has no effect.
  bool someCloser = c.scored().BestCloser > 0 || s.FinishingCloser > 0;
  if (r.PullForCloser && c.P != s.BestCloser && c.P != s.FinishingCloser && someCloser) {
    // With two on the bar is 9, so 8 pitches left pulls him even with a big lead; the next test
    // adds the close score.
    if (c.L < 3 * c.B + 3) return R::Pull;
    if (c.L < 10 && c.B > 0 && c.oppRuns + c.K(2) >= c.own) return R::Pull;
  }
  return R::None;
}

// For the low-stakes roles a lopsided score in either direction is reason to stay. The lead must
// exceed the runners on base by more than 3, while a deficit of 5 or more counts whatever the
// bases.
R LongMopupKeep(RemovalContext& c) {
  if (!LongOrMopup(c)) return R::None;
  if (c.starter && c.L > 5 && c.C > 0.03 + c.rnd() * 0.05) return R::Keep;
  if (c.rank().BlowoutGame == 1 && c.I >= c.N && c.L > 0) return R::Keep;
  if (c.oppRuns + c.B + 3 < c.own && c.L > 5) return R::Keep;
  if (c.own + 4 < c.oppRuns && c.L > 5) return R::Keep;
  return R::None;
}

R StarterByRole(RemovalContext& c) {
  {
    double r = c.rnd();
    // The last term stands outside the bracket: a starter who has allowed no hit stays whatever
    // his count, inning or role wanted.
    if ((!Closer(c) && c.C > 0.03 + r * 0.07 && c.I >= c.N && c.L > 0) || c.oppH == 0) return R::Keep;
  }
  if (c.oppRuns == 0 && c.L >= -10) {
    // With no run allowed he may be up to 10 pitches over. The three keeps ask for less lead when
    // the bases are empty or pitches remain.
    if (c.own > 0 && c.BasesEmpty()) return R::Keep;
    if (c.own > 3 && c.B < 3) return R::Keep;
    if (c.own > 0 && c.L > 0 && c.C > 0.05 + c.rnd() * 0.15) return R::Keep;
  }
  if (c.I >= c.N && c.L > 14 && c.oppRuns + c.B + 3 < c.own) return R::Keep;
  {
    double r = c.rnd();
    int k = c.K(100);
    // This reads the season of the side's team, not c.Y, the season of his statistics.
    int year = SideTeam(*c.p, c.side).TeamSeasonYear;
    if (year < 1901 && k <= 99 && c.L >= -14 && c.C > 0.25 + r * 0.5) return R::Keep;
  }
  if (!Closer(c) && c.I == c.N) {
    if (c.Leads() && c.L > 0) return R::Keep;
    if (c.Leads() && c.L >= -9 && c.C > 0.2 + c.rnd() * 0.3) return R::Keep;
  }
  return R::None;
}

// Keeps a reliever who already is the man the ranking would choose for the role, so that he is not
// changed for himself or a lesser choice. It never pulls.
R ByRoleAndPitcher(RemovalContext& c) {
  const ReliefSituation& s = c.rank();
  if (c.starter) return StarterByRole(c);
  if (Setup(c)) {
    if (c.L > 0 && c.P == s.PrimarySetupMan && c.own >= c.oppRuns) return R::Keep;
    // The scored ranking is consulted only when no primary setup man is named and the pitches left
    // suffice, because the terms are tested left to right.
    if (c.L > 5 && s.PrimarySetupMan == 0 && c.P == c.scored().BestSetupMan && c.own >= c.oppRuns) return R::Keep;
  } else if (LongOrMopup(c)) {
    if (c.L > 5) return R::Keep;
  } else {
    if (c.L > 0 && c.P == s.FinishingCloser && c.own >= c.oppRuns) return R::Keep;
    if (c.L >= 0 && s.FinishingCloser == 0 && c.P == c.scored().BestCloser && c.own >= c.oppRuns) return R::Keep;
  }
  return R::None;
}

R ByInning(RemovalContext& c) {
  const ReliefSituation& s = c.rank();
  // Here the order does wrap, unlike in CountAndLead. The bar rises by two pitches a runner: with
  // one on he needs more than 12.
  if ((c.I <= c.N - 1 || (c.side == 2 && c.oppRuns >= c.own)) && c.L > 2 * c.B + 10 && DueToBat(c, true))
    return R::Keep;
  if (s.BlowoutGame == 1 && c.I >= c.N && c.L > 0) return R::Keep;
  const int I = c.I, N = c.N;
  // Protects a pitcher who has only just begun, by pitches in the early innings and by batters
  // faced in the later ones.
  if (I >= 1 && I <= N - 4 && (c.PC <= 25 || (c.starter && c.PC < 36))) return R::Keep;
  if (I == N - 3 && (c.PC <= 25 || c.BF <= 3)) return R::Keep;
  if (I == N - 2 && c.BF <= 2) return R::Keep;
  // A closer situation is left out, so the closer rules further down still get their say on a
  // fresh pitcher.
  if ((I == N - 1 || I == N) && c.BF <= 2 && !Closer(c)) return R::Keep;
  if (I >= N + 1 && c.own < c.oppRuns && c.L > 0) return R::Keep;
  return R::None;
}

// Gathers the remaining reasons to let a starter finish, and only when a closer is wanted goes on
// to whether one can replace him.
R StarterLate(RemovalContext& c) {
  if (!c.starter) return R::None;
  const ReliefSituation& s = c.rank();
  const PlayerRecord& r = *c.rec;
  if (c.I == c.N) {
    if (c.C > 0.03 + c.rnd() * 0.03 && c.L > 5) return R::Keep;
    // One on and one out asks for 2 + 4.5 * 2 = 11 pitches left, on top of a lead of two.
    if (c.own >= c.oppRuns + 2 && c.L >= 2 * c.B + 4.5 * (3 - c.O)) return R::Keep;
  }
  {
    double x = c.rnd();
    int k = c.K(10);
    if (c.C > 0.03 + x * 0.07 && c.I >= c.N && c.Y <= 1984 + k) {
      if (c.oppRuns <= c.K(2) + 1 && c.Leads() && c.L > 0) return R::Keep;
      if (c.Y <= 1984 + c.K(10) && c.oppRuns == 0 && c.L >= -9) return R::Keep;
      if (c.L >= 3 * c.B) return R::Keep;
    }
  }
  // Beyond this line a starter in inning N or earlier has at most 15 pitches left.
  if (c.I <= c.N && c.L > 15) return R::Keep;
  // One draw opens the whole block. The tests inside draw again, so the same starter can pass here
  // and still fail the similar limits below.
  if (c.C > 0.03 + c.rnd() * 0.03 && c.I >= c.N) {
    {
      int k3 = c.K(3), k5 = c.K(5);
      // A starter set to yield to the closer needs the larger reserve, k5 + 7; for others k3 + 3
      // is enough.
      if (c.BasesEmpty() && c.oppRuns + 1 < c.own && c.O == 2 && c.L > k3 + 3 && (c.L > k5 + 7 || !r.PullForCloser))
        return R::Keep;
    }
    {
      int k5 = c.K(5);
      if (c.L > 6 && c.O == 2 && c.oppRuns + 2 < c.own && c.B < 2 && (c.L > k5 + 7 || !r.PullForCloser))
        return R::Keep;
    }
    if (c.Leads() && c.C > 0.1 + c.rnd() * 0.2 && c.L > 4) return R::Keep;
    if (c.own > c.oppRuns + 1 + c.K(2) && c.L >= 0) return R::Keep;
    if (c.own + 1 >= c.oppRuns && c.C > 0.5 + c.rnd() * 0.5) return R::Keep;
    if (c.L > 0 && c.Leads() && c.C > 0.05 + c.rnd() * 0.25) return R::Keep;
    if (c.L > 0 && c.oppRuns + 1 < c.own && c.C > 0.01 + c.rnd() * 0.2) return R::Keep;
    if (c.L >= -5 && c.oppRuns == 0 && c.C > 0.1 + c.rnd() * 0.5) return R::Keep;
    if (c.L >= -5 && c.own >= c.oppRuns + 1 && c.oppRuns == 0 && c.C > 0.1 + c.rnd() * 0.2) return R::Keep;
    if (c.L > 4 && c.own >= c.oppRuns + 3 && c.oppRuns == 0) return R::Keep;
  }
  if (!Closer(c)) return R::None;
  if (!r.PullForCloser && c.L > 10) {
    if (c.I >= c.N && c.C > 0.15 + c.rnd() * 0.2 && c.L >= -3) return R::Keep;
    if (c.I >= c.N - 1 && c.L > 15 && c.C > 0.2 + c.rnd() * 0.3) return R::Keep;
  }
  {
    double x = c.rnd();
    int k = c.K(2);
    if (c.I >= c.N && c.B < 2 && c.O >= k && c.C > 0.1 + x * 0.2 && c.L > 9) return R::Keep;
  }
  double x = c.rnd();
  if (r.PullForCloser && (c.L < 10 || c.C < 0.01 + x * 0.2)) {
    int fc = s.FinishingCloser, bc = c.scored().BestCloser;
    // With an estimate of 15 the finishing closer is called for up to 18 pitches still to get, or
    // for any number in inning N. The best closer below must have fewer than 18 to get, with no
    // exception for N.
    if (fc > 0 && fc != c.P && !Short(c, fc) && (Epc(c, fc) + 3 >= s.PitchesToFinishGame || c.I == c.N))
      return R::Pull;
    if (bc > 0 && !Short(c, bc) && s.PitchesToFinishGame < Epc(c, bc) + 3) return R::Pull;
  }
  return R::None;
}

// Keeps only. The higher his closer choices or SV, the further past his count he may go; None
// leaves him to the pull rules that follow.
R CloserReliever(RemovalContext& c) {
  const ReliefSituation& s = c.rank();
  const PlayerRecord& r = *c.rec;
  const int choices = CloserSum(r);
  const bool mainCloser = c.P == s.FinishingCloser || c.P == c.scored().BestCloser;
  if (choices > 8) {
    if (c.I >= c.N && c.L >= -9) return R::Keep;
    if (c.I >= c.N && c.O > 0 && c.L > 0 && c.SV > c.K(10) + 10) return R::Keep;
    if (c.I >= c.N - 2 && mainCloser && c.L >= -1) return R::Keep;
    if (c.I >= c.N - 1 && mainCloser && c.L > 3) return R::Keep;
    int k10 = c.K(10), k3a = c.K(3), k3b = c.K(3);
    if (c.I >= c.N - 1 && c.L >= 0 && c.Y <= 1984 + k10 && c.SV >= k3a + 1 && choices > k3b) return R::Keep;
  }
  if (c.I < c.N - 1) return R::None;
  {
    int k10 = c.K(10), k3 = c.K(3);
    if (((c.SV >= k3 + 1 && c.Y <= 1984 + k10) || CC(r, 1) > 4 || CC(r, 2) > 4) && c.L >= -4) return R::Keep;
  }
  int k2a = c.K(2), k2b = c.K(2), k10 = c.K(10), k4 = c.K(4);
  if ((c.SV > k4 + 1 && c.Y <= 1984 + k10) || (CC(r, 1) >= k2a + 3 && CC(r, 2) >= k2b + 3)) {
    // The first SV band he reaches is final, so a closer who fails its pitch limit is not tried
    // against the looser SV bands below. With SV 35 and a draw of 5 the band is 25, and he stays
    // down to -10.
    if (c.SV >= c.K(10) + 20) return c.L >= -10 ? R::Keep : R::None;
    if (c.SV >= c.K(10) + 10) return c.L >= -5 ? R::Keep : R::None;
    if (c.SV >= c.K(5) + 2) {
      int k = c.K(10);
      if (c.L >= -2 && c.Y <= 1984 + k) return R::Keep;
    }
  }
  return R::None;
}

// Splits by the role wanted, and whatever is not long, mop-up or setup goes to CloserReliever.
R RelieverLate(RemovalContext& c) {
  if (c.starter) return R::None;
  const ReliefSituation& s = c.rank();
  const PlayerRecord& r = *c.rec;
  if (c.I >= c.N + 1 && !Closer(c) && c.L > 0) return R::Keep;
  if (c.I >= c.N - 4 && c.own < c.oppRuns + 2 && c.L > 25) return R::Keep;
  if (LongOrMopup(c)) {
    if (c.L > 3 && c.ER <= 4) return R::Keep;
    if (c.I <= c.N - 2 && c.PC < c.K(5) + 15) return R::Keep;
    if (c.I >= c.N + 1 && c.PC < 20) return R::Keep;
  } else if (Setup(c)) {
    if (c.P == s.PrimarySetupMan && c.L > 7) return R::Keep;
    if (c.I == c.N && c.P == s.FinishingCloser && c.L > 10) return R::Keep;
    if (s.PrimarySetupMan > 0 && s.PrimarySetupMan != c.P) {
      if (c.I == c.N - 2 && c.BF <= 3 && c.BasesEmpty() && c.O > 0 && c.PC + 4 < c.EPC) return R::Keep;
      if (c.L > 2 * c.B + 4 && SetupSum(r) >= c.K(3) + 3) return R::Keep;
      // A fresh draw gives a second chance to a pitcher who just failed the line above on his
      // setup choices.
      if (c.L > 5 && SetupSum(r) >= c.K(3) + 3) return R::Keep;
    }
  } else {
    return CloserReliever(c);
  }
  return R::None;
}

// A rough outing ends sooner the fewer outs he has got. Once he has recorded nine outs the run
// limits no longer apply.
R RunsByOuting(RemovalContext& c) {
  {
    double x = c.rnd();
    if (c.L < 5 && c.C < 0.2 + x * 0.2 && c.rec->PullWhenTired) return R::Pull;
  }
  if (c.PC < c.K(5) + 15) return R::None;
  const int outs = Today(*c.rec).OutsPitched;
  if (outs > 8) return R::None;
  // No out allows 3 runs, one to four outs 4, five to eight outs 5, plus the draw. With two outs
  // and k = 1, 5 earned runs pull him if C is very low, and 7 if C is merely low.
  int x = outs == 0 ? 3 : outs <= 4 ? 4 : 5;
  int y = x + 2;
  {
    double r = c.rnd();
    int k = c.K(2);
    if (c.ER >= k + x && c.C < 0.05 + r * 0.1) return R::Pull;
  }
  double r = c.rnd();
  int k = c.K(2);
  if (c.ER >= k + y && c.C < 0.1 + r * 0.2) return R::Pull;
  return R::None;
}

// Reached by starters no keep has held. Each pull requires a complete-game ratio close to zero, so
// habitual finishers pass.
R StarterPull(RemovalContext& c) {
  if (!c.starter) return R::None;
  {
    double r = c.rnd();
    int k = c.K(3);
    if (c.I >= c.N - 1 && c.L < 15 && c.C < 0.03 + r * 0.03 && c.oppH >= k && c.B > 0) return R::Pull;
  }
  if (c.I <= c.N - 1 && c.C < 0.03 + c.rnd() * 0.05 && c.L < 15 && c.O == 0) return R::Pull;
  if (c.I >= c.N - 1 && c.C < 0.03 + c.rnd() * 0.05 && c.L < c.B + 10) return R::Pull;
  if (!Closer(c)) return R::None;
  double r = c.rnd();
  if (c.rec->PullForCloser && (c.B > 0 || c.L < 10) && c.C < 0.03 + r * 0.03 && (c.oppRuns > 0 || c.oppH > 3))
    return R::Pull;
  if (c.I >= c.N && c.C < 0.03 + c.rnd() * 0.03) {
    if ((c.L < 5 && c.O == 0 && c.oppH > 0 && c.BasesEmpty()) || c.L < 3 || (c.O < 2 && c.L < 10 && c.B >= c.K(2)) ||
        (c.L < 10 && c.B > 1))
      return R::Pull;
  }
  return R::None;
}

R RelieverPull(RemovalContext& c) {
  if (c.starter) return R::None;
  const ReliefSituation& s = c.rank();
  const PlayerRecord& r = *c.rec;
  // The inning is scaled to nine: the sixth of a seven-inning game counts as the eighth. He must
  // have thrown a pitch, so a man just brought in is not taken out at once.
  if (c.PC > 0 && r.DontPitchPastInning > 0 && PastDontPitchInning(r.DontPitchPastInning, c.ScaledInning()))
    return R::Pull;
  if (Closer(c)) {
    bool someCloser = c.scored().BestCloser > 0 || s.FinishingCloser > 0;
    if (r.PullForCloser && c.P != s.BestCloser && c.P != s.FinishingCloser) return R::Pull;
    int k = c.K(3);
    if (c.I >= c.N && c.I > 8 && c.P != s.FinishingCloser && someCloser && CloserSum(r) <= k + 3) return R::Pull;
  }
  const int psm = s.PrimarySetupMan;
  if (Setup(c) && psm > 0 && psm != c.P && !Short(c, psm)) {
    bool pull = false;
    // The setup man needs five pitches more than when he relieves a starter: over 19 and over 14
    // instead of 14 and 9.
    if (c.I == c.N - 2 && Epc(c, psm) > 19) pull = true;
    if (c.I == c.N - 1 && Epc(c, psm) > 14) pull = true;
    if (c.I == c.N - 2 && c.BF <= 3 && c.B < 2 && c.O > 0 && c.L > 5) pull = false;
    if (pull) return R::Pull;
  }
  return R::None;
}

// First checks that a change is worthwhile: no more than four runs behind, pitchers still to
// spend, opposite splits, no switch hitter, and a reliever listed under the pitcher's split. Then
// mark names him a candidate and change confirms it.
R PlatoonChange(RemovalContext& c) {
  const GameState& g = *c.p->game;
  const ReliefSituation& s = c.rank();
  int batter = CurrentBatter(g, c.opp);
  bool switchHitter = batter > 0 && SidePlayer(*c.p, c.opp, batter).Bats == 'S';
  int byHand = g.manager.Substitutes[c.side].RelieversByHand[static_cast<std::size_t>(s.PitcherSplit)];
  if (!(c.own + 4 >= c.oppRuns && g.PitchersUsedCount[c.side] < c.K(2) + 4 && c.I > c.N - 5 &&
        s.PitcherSplit != s.BatterSplit && !switchHitter && byHand >= 1))
    return R::None;
  bool mark = false, change = false;
  if (c.starter) {
    if (c.PC > 80) {
      double r = c.rnd();
      if (c.I < c.N && c.C < 0.1 + r * 0.1 && c.L < 20) mark = true;
      if (c.I >= c.N && c.C < 0.07 + r * 0.04 && c.L < 25) mark = true;
    }
  } else {
    mark = true;
    if (Closer(c) && c.I >= c.N - 2) {
      // With SV above 9 he is kept with 1 pitch left in inning N, 11 in N - 1 and 21 in N - 2; SV
      // of 6 to 9 asks for ten more.
      int t = c.I >= c.N ? 16 : c.I == c.N - 1 ? 26 : 36;
      if ((c.L >= t - 15 && c.SV > 9) || (c.L >= t - 5 && c.SV > 5)) return R::Keep;
      if (c.L >= t && c.SV > 2 && c.Y <= 1970 + c.K(15)) return R::Keep;
    }
  }
  // A left-hander facing split 1 qualifies whatever his pitches left; others need 25 or fewer.
  if (mark && c.I >= c.N - 4 && c.margin < 4 && ((c.rec->Throws == 'L' && s.BatterSplit == 1) || c.L <= 25)) {
    const bool runnersThreat = c.O < 2 && c.B > 0;
    if (c.I == c.N - 3 && c.A > 3 && c.L < 15 && (runnersThreat || c.B >= c.K(2))) change = true;
    if (c.I == c.N - 2 || c.I == c.N - 1) {
      int a = c.I == c.N - 2 ? 3 : 2;
      if (c.A >= a && (runnersThreat || c.B >= c.K(2))) change = true;
    }
    if ((c.I == c.N - 1 || c.I == c.N) && (c.L <= 27 || c.L < 2 * c.B + 4)) change = true;
    if (c.I <= c.N - 2 && (c.L <= 25 || c.L < 2 * c.B + 2)) change = true;
    // Comes last so that it overrides a change set above.
    if (c.I == c.N - 4 && Setup(c) && c.L > 11 && SetupSum(*c.rec) >= c.K(4) + 4) return R::Keep;
  }
  return change ? R::Pull : R::None;
}

}  // namespace

// Runs the steps in order and stops at the first that answers. Most keeps stand ahead of the pulls
// they guard against, so moving a step changes decisions.
RemovalOutcome RoleRules(RemovalContext& c) {
  if (!c.starter && !Closer(c) && !Setup(c) && c.L > 9 && c.L > 0.1 * c.EPC) return R::Keep;
  using Step = R (*)(RemovalContext&);
  static constexpr Step kSteps[] = {
      ComingHands, CountAndLead, CleanHalfInning, SetupAfterStarter,
      [](RemovalContext& x) {
        if (!Closer(x) && x.I > x.N + 1 && x.L > 4) return R::Keep;
        if (x.I >= x.N + 2 && x.PC < 15 && x.own != x.oppRuns) return R::Keep;
        return R::None;
      },
      CloserWithStarter, LongMopupKeep, ByRoleAndPitcher, ByInning, StarterLate, RelieverLate, RunsByOuting,
      StarterPull, RelieverPull, PlatoonChange,
  };
  for (Step step : kSteps) {
    if (R out = step(c); out != R::None) return out;
  }
  // No step objected, so the pitcher stays; callers never get None from this list.
  return R::Keep;
}

}  // namespace bb
