// Where the runners and the batter-runner go while the ball is in play: leads,
// turns at first, forced runners on walks, and the gathering at the mound after a
// hit batsman starts a fight.
#include "game/animation/animation_families.h"
#include "game/animation/family_tools.h"

namespace bb {
namespace {

using namespace family;

// Writes stage targets for one animation line, chosen by PlayResult. SetBallLineTargets binds this
// helper to the current line, and its branches fill that line's runner and batter slots through
// it; a slot that no branch writes keeps the value it had. Many targets are weighted means of two
// bases, where the larger weight pulls the figure toward its base and base 4 is home. General
// targets are written first and special cases after them, so the last write wins and the order of
// statements matters.
struct LineTargets {
  FieldStage& s;
  int L;
  bool Has(int r) const { return s.LineRunnerLeft[Ix(L)][Ix(r)] > 0 || s.LineRunnerTop[Ix(L)][Ix(r)] > 0; }
  bool On(int r) const { return s.facts.RunnerAtPlayStart[Ix(r)] > 0; }
  void Runner(int r, double left, double top) {
    s.LineRunnerLeft[Ix(L)][Ix(r)] = left;
    s.LineRunnerTop[Ix(L)][Ix(r)] = top;
  }
  void Batter(double left, double top) {
    s.LineBatterLeft[Ix(L)] = left;
    s.LineBatterTop[Ix(L)] = top;
  }
  // (a × base `from` + b × base `to`) / d, left and top alike.
  void RunnerBetween(int r, double a, int from, double b, int to, double d = 2) {
    Runner(r, (a * BaseL(s, from) + b * BaseL(s, to)) / d, (a * BaseT(s, from) + b * BaseT(s, to)) / d);
  }
  void BatterBetween(double a, double b, double d = 2) {
    Batter((a * BaseL(s, 1) + b * BaseL(s, 4)) / d, (a * BaseT(s, 1) + b * BaseT(s, 4)) / d);
  }
  void BatterToBase(int b) { Batter(BaseL(s, b), BaseT(s, b)); }
  void RunnerToBase(int r, int b) { Runner(r, BaseL(s, b), BaseT(s, b)); }
};

// A hit batsman who charges the mound, and whoever joins him.
void Fight(FieldStage& s, LineTargets& t) {
  const PlayFacts& f = s.facts;
  const double h = s.fielder[1].height;
  // An ejected batter stands half a label height below this midpoint and an ejected pitcher half
  // above it, one height apart. If only the pitcher is ejected, his top is 15% mound and 85%
  // plate: tops of 1000 and 2000 give 1850, less half a height.
  const double midL = (ZL(s, 1) + BaseL(s, 4)) / 2, midT = (ZT(s, 1) + BaseT(s, 4)) / 2;
  if (f.BatterEjected == 1) t.Batter(midL, midT + 0.5 * h);
  if (f.PitcherEjected == 1) {
    double top = f.BatterEjected == 1 ? midT - 0.5 * h : (0.3 * ZT(s, 1) + 1.7 * BaseT(s, 4)) / 2 - 0.5 * h;
    SendTo(s, 1, midL, top);
  }
  if (f.CatcherEjected == 1) SendTo(s, 2, midL - 0.5 * h, midT - 0.5 * h);
  // The pile at the mound, in label heights from the pitcher's zone.
  static constexpr double kPile[10][2] = {{0, 0}, {0, 0}, {0, 0}, {2, 3}, {1, 2}, {-1, 3}, {-2, 1}, {-3, 2}, {0, 2}, {3, 2}};
  for (int i = 3; i <= 9; ++i) {
    // BenchesCleared brings in all of fielders 3 to 9; otherwise only the ejected ones move. The
    // table is indexed by position, so its first three rows are padding.
    if (f.BenchesCleared != 1 && f.FielderEjected[Ix(i)] != 1) continue;
    SendTo(s, i, ZL(s, 1) + kPile[i][0] * h, ZT(s, 1) + kPile[i][1] * h);
  }
}

void GroundBallTargets(FieldStage& s, LineTargets& t) {
  const PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  const Bases bases = f.BasesOccupied;
  const bool bang = Begins(r, "BANG");
  const bool tip = (r == "FOUL" && f.FoulKind == "TIP") || r == "CATCHER-DINGED";
  const bool on1 = t.On(1), on2 = t.On(2);
  for (int b = 1; b <= 3; ++b) {
    if (!t.On(b) || tip) continue;
    // The starting answer is the force: from second with first taken, from third with first and
    // second taken.
    bool moves = b == 1 || (b == 2 && on1) || (b == 3 && on1 && on2) || bases == Bases{1, 2};
    if (b == 2 && f.RunnerOnSecondHolds && !bang) moves = false;
    if (b == 2 && bang && !on1 && f.BallFielder > 4 && f.FielderTakesItHimself) moves = false;
    // On a BANG or BANGS the outcome decides instead: the runner from second moves if the same
    // runner ends up on third, or if the bases forced him.
    if (bang && b == 2) moves = f.RunnerOnBase[3] == f.RunnerAtPlayStart[2] || bases == Bases{1, 2} || bases == Bases{1, 2, 3};
    if (bang && b == 3) moves = f.RunnerOnBase[4] == f.RunnerAtPlayStart[3] || bases == Bases{1, 2, 3};
    if (!moves) continue;
    t.RunnerBetween(b, 0.8, b, 1.2, b + 1);
    s.LineRunnerTop[Ix(t.L)][Ix(b)] -= 200;
  }
  if (r == "BANG" || r == "BANGS" || r == "GBE") {
    t.BatterBetween(0.97, 1.03);
  } else if (!tip) {
    // A slower batter has covered less ground. Rating 5 and a draw of 0.5 give k = 0.35, which is
    // 32.5% of the way to first; k = 1 leaves him at the plate.
    double k = std::min((10 - f.BatterRunningRating) * 0.04 + 0.3 * R(s), 1.0);
    t.BatterBetween(1 - k, 1 + k);
    if (f.RunnerFromThirdGoes || (on1 && f.OutsAtPlayStart <= 1)) t.BatterBetween(0.5, 1.5);
  }
  const int next = std::min(t.L + 1, kStageLines - 1);
  if (s.LineAnimationCode[Ix(next)] == 101 && !f.DoublePlayGrounder && f.BallFielder < 5) t.BatterBetween(1, 1);
  if (f.PriorResultCode == "WACKY-EMPTY-SORGB") {
    t.BatterToBase(1);
    s.LineFielderLeft[Ix(t.L)][4] = BaseL(s, 2);
    s.LineFielderTop[Ix(t.L)][4] = BaseT(s, 2);
  }
}

}  // namespace

void SetBallLineTargets(FieldStage& s) {
  const PlayFacts& f = s.facts;
  const std::string& r = f.PlayResult;
  LineTargets t{s, Line(s)};
  if (r == "K") {
    if (f.BatterInDispute == 1) t.BatterToBase(4);
  } else if (AnyOf(r, {"PB", "BK", "WP", "BALL-WP", "BALL-PB"})) {
    for (int b = 1; b <= 3; ++b) {
      int dest = f.RunnerDestination[Ix(b)];
      if (dest >= 1 && dest <= 4 && t.On(b)) t.RunnerToBase(b, dest);
    }
  } else if (AnyOf(r, {"W", "HBP", "IBB"})) {
    t.BatterToBase(1);
    // Must follow the walk to first, because an ejected batter's target at the mound replaces it.
    Fight(s, t);
    const Bases bases = f.BasesOccupied;
    if (t.On(1)) t.RunnerToBase(1, 2);
    if (t.On(2) && (bases == Bases{1, 2} || bases == Bases{1, 3} || bases == Bases{1, 2, 3})) t.RunnerToBase(2, 3);
    if (t.On(3) && bases == Bases{1, 2, 3}) t.RunnerToBase(3, 4);
  } else if (AnyOf(r, {"S", "D", "T", "HR"})) {
    const std::string& type = f.BattedBallType;
    if (r == "S" && !AnyOf(type, {"POP", "HIGH-POP", "GROUNDER-THROW-RARE"})) {
      // Rating 6 and a draw of 0.4 give k = 0.4, or 80% of the way to first. A liner raises that
      // to 0.6, which is cut to 0.5, or 75%.
      double k = (10 - f.BatterRunningRating) * 0.05 + 0.5 * R(s);
      if (type == "LINER") k += 0.2;
      k = std::clamp(k, 0.05, 0.5);
      t.BatterBetween(2 - k, k);
    } else {
      t.BatterToBase(1);
    }
    // Has() protects a target already set on this line; only runners without one are sent just
    // past the next base.
    for (int b = 1; b <= 3; ++b)
      if (t.On(b) && !t.Has(b)) t.Runner(b, BaseL(s, b + 1) + 100, BaseT(s, b + 1) - 200);
  } else if (r == "FO") {
    t.Batter(BaseL(s, 1) - 300, BaseT(s, 1) + 500);
    if (t.On(1)) t.Runner(1, (BaseL(s, 1) + BaseL(s, 2)) / 2, (BaseT(s, 1) + 3 * BaseT(s, 2)) / 4);
    if (t.On(2)) t.Runner(2, (BaseL(s, 2) + BaseL(s, 3)) / 2, BaseT(s, 2));
    if (t.On(3) && f.OutsAtPlayStart <= 1) t.Runner(3, BaseL(s, 3) + 200, BaseT(s, 3) + 300);
  } else if (r == "FOE") {
    t.BatterToBase(1);
    for (int b = 1; b <= 3; ++b)
      if (t.On(b)) t.RunnerToBase(b, b + 1);
  } else if (AnyOf(r, {"PO", "POE", "FOULE"})) {
    t.BatterBetween(0.7, 1.3);
    if (f.BuntPoppedUp == 1) s.LineBatterTop[Ix(t.L)] = BaseT(s, 4) - 200 - RI(s, 600);
    for (int b = 1; b <= 3; ++b) {
      if (!t.On(b)) continue;
      // With two outs the runners go on contact, 65% of the way to the next base; otherwise they
      // hold their bases for the catch.
      if (f.OutsAtPlayStart == 2) t.RunnerBetween(b, 0.7, b, 1.3, b + 1);
      else t.RunnerToBase(b, b);
    }
  } else if (r == "LO") {
    if (f.BallFielder < 7) t.BatterBetween(0.4, 1.6);
    else t.BatterBetween(0.6, 1.4);
    const bool running = f.HitAndRunOn || f.RunAndHitOn || f.OutsAtPlayStart == 2;
    const bool lean = RI(s, 3) == 1 || f.RunnersGoingOnLineOut || f.RunAndHitOn || f.HitAndRunOn;
    if (lean) {
      // The lean covers 1 - m/2 of the way, so m = 1.4 gives 30%. The running case below
      // overwrites it with 65% and has to stay after it.
      double m = 1.4 + 0.4 * R(s);
      for (int b = 1; b <= 3; ++b)
        if (t.On(b)) t.RunnerBetween(b, m, b, 2 - m, b + 1);
    }
    if (running)
      for (int b = 1; b <= 3; ++b)
        if (t.On(b)) t.RunnerBetween(b, 0.7, b, 1.3, b + 1);
  } else if (AnyOf(r, {"GB", "GBE", "BANGS", "BANG", "GOODBUNT", "BADBUNT", "FOUL", "ODD-BASES-EMPTY-OUT", "RUNDOWN-GB",
                       "HITRUNNER", "CATCHER-DINGED"})) {
    GroundBallTargets(s, t);
  } else {
    // The rarer results: the runners stand at the weighted mean of their base and
    // the next, 0.9 to 1.3.
    for (int b = 1; b <= 3; ++b)
      if (t.On(b) && !t.Has(b)) t.RunnerBetween(b, 0.9, b, 1.3, b + 1, 2.2);
    if (s.LineBatterLeft[Ix(t.L)] == 9) t.BatterBetween(0.9, 1.3, 2.2);
  }
}

}  // namespace bb
