// The pinch-hit rules for a batter outside the pitcher's place: defence kept in the
// late innings, the bench kept for the pitcher's place and for extra innings, the
// positions left to fill, and the batter's worth against a bar that rises with the
// inning and is softened for older seasons, before the manager's "PH For Batters"
// setting has the last word.
#include <cstdlib>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "manager/ingame/pinch_hit.h"
#include "records/player/player_record.h"

namespace bb::pinch {

namespace {

using O = Outcome;

// Leaves out the pitcher (1), place 10 and every other code a batting place can hold.
bool FieldingPlace(int pos) { return pos >= 2 && pos <= 9; }
// The array starts at zero, so position 2 reads element 1. Positions outside 1 to 9 give 0, the
// poorest range, so no defence rule protects such a batter.
int RangeAt(const PlayerRecord& r, int pos) { return pos >= 1 && pos <= 9 ? r.FieldingRange[static_cast<std::size_t>(pos - 1)] : 0; }
bool Blowout(const PinchHitCall& c) { return c.g->manager.BlowoutGame == 1; }

// The innings from which the manager's "PH For Batters" setting lets a batter be
// replaced for his worth alone.
bool PinchForBattersAllowed(int v, int inning, int reg) {
  // With nine regulation innings, setting 3 opens the rule in the 7th. Settings 6 to 8 name fixed
  // innings whatever the game's length, and any other value, 0 included, forbids the change.
  switch (v) {
    case 1: return inning >= reg;
    case 2: return inning >= reg - 1;
    case 3: return inning >= reg - 2;
    case 4: return inning >= reg - 3;
    case 5: return inning >= reg - 4;
    case 6: return inning >= 4;
    case 7: return inning >= 3;
    case 8: return inning >= 2;
    default: return false;
  }
}

// Can raise the flag but never clears it; ValueBar, run afterwards for fielders, wipes the result
// in innings 1 to 5.
void Platoon(PinchHitCall& c) {
  if (c.absd > 5) return;
  if (c.inning == c.reg && c.sameHanded()) c.flag = 1;
  (void)c.n(30);
  (void)c.n(3);
  if (c.inning >= c.reg - 1 && c.sameHanded()) c.flag = 1;
  if (c.n(3) == 1 && c.sameHanded() && c.inning >= c.reg - 2) {
    // The cutoff falls between 1991 and 2010, so a 2000 season passes for draws 1 to 10, half the
    // time.
    if (c.rec->StatYear >= c.n(20) + 1990) c.flag = 1;
  }
}

// A season up to 1971 is certain of the first addition and one up to 1941 of both; later seasons
// depend on the draw. In a nine-inning game the sum is doubled through the 6th, sometimes in the
// 7th and 8th.
double EraAllowance(PinchHitCall& c) {
  double a = 0;
  if (c.rec->StatYear <= c.n(30) + 1970) a += 0.25 + 0.125 * c.rnd();
  if (c.rec->StatYear <= c.n(30) + 1940) a += 0.25 + 0.125 * c.rnd();
  if (c.inning <= c.n(3) + c.reg - 4) a *= 2;
  return a;
}

// The allowance lowers each bar. In the 7th of nine, a value of 0.600 is under 0.621 and raises
// the flag, but an allowance of 0.25 drops the bar to 0.371 and he stays.
void ValueBar(PinchHitCall& c, double a) {
  const double v = c.g->manager.PinchHit.CurrentBatterValue;
  const int i = c.inning, reg = c.reg;
  if (i >= 1 && i <= 5) c.flag = 0;
  if (i == reg - 3 && v < 0.551 - a) c.flag = 1;
  if (i == reg - 2 && v < 0.621 - a) c.flag = 1;
  if (i == reg - 1) {
    if (v < 0.641 - a) c.flag = 1;
    // The draw sits in the initialiser, so it is taken whether or not the game is a blowout.
    if (const double r = c.rnd(); Blowout(c) && v < 0.601 + 0.201 * r - a) c.flag = 1;
  }
  if (i >= reg) {
    if (v < 0.701 - a) c.flag = 1;
    if (const double r = c.rnd(); Blowout(c) && v < 0.651 + 0.201 * r - a) c.flag = 1;
  }
}

}  // namespace

Outcome LateLead(PinchHitCall& c) {
  if (c.d > 0 && c.inning >= c.reg - 1 && FieldingPlace(c.pos)) {
    const int range = RangeAt(*c.rec, c.pos);
    // A range of 7 or more is kept for any lead, a range of 6 only for a lead of three or more.
    if (range > 6 || (range > 5 && c.d > 2)) return O::Stop;
  }
  return O::Next;
}

Outcome LateInningDefender(PinchHitCall& c) {
  if (c.batter > 0 && c.inning >= c.reg - 2 && c.d > 0 && c.pos != 1 && c.rec->UseAsLateInningDefense) return O::Stop;
  return O::Next;
}

// NoChange differs from Stop: it still reaches FinalComparison, which with the flag clear only
// records a pitcher due up as staying in.
Outcome PositionScreen(PinchHitCall& c) {
  c.g->manager.PinchHit.CurrentBatterValue = 0;
  const int h = c.halfInningPosition();
  if (c.inning <= 2 || h == 1) return O::Next;
  c.flag = c.subsAt(c.pos) < 1 ? 0 : 1;
  const int here = c.subsAt(c.pos);
  // Through the 6th the place needs two substitutes, from the 7th to the 10th one, and after that
  // none; the position held at the start of the half-inning needs one throughout.
  if (!((c.inning > 10 || here > 0) && (c.inning > 6 || here > 1) && c.subsAt(h) > 0)) {
    c.flag = 0;
    return O::NoChange;
  }
  for (int i = 2; i <= 9; ++i) {
    if (c.g->PlayerAtPosition[c.side][i] == 0 && c.subsAt(i) < 2 && RealGamesAt(*c.rec, i) > 0) {
      c.flag = 0;
      return O::NoChange;
    }
  }
  const int ph = c.pinchHitters();
  if (c.barMark == 1 && c.flag == 1 && ((ph > 0 && c.inning >= c.reg - 3) || (c.inning > 2 && ph > 1)) &&
      FieldingPlace(c.pos) && c.subsAt(c.pos) > 0 && c.barred())
    return O::Want;
  return O::Next;
}

Outcome NeverHitAndNoStatistics(PinchHitCall& c) {
  if (c.pos != 1 && c.barMark == 1 && c.inning > 8 && c.pinchHitters() > 0 && FieldingPlace(c.pos) &&
      c.subsAt(c.pos) > 0 && c.barred())
    return O::Want;
  if (AtBatsAll(*c.rec) == 0 && RealGamesPitched(*c.rec) == 0) return O::Want;
  return O::Next;
}

Outcome BenchDepth(PinchHitCall& c) {
  if (c.pos == 1) return O::Next;
  const int ph = c.pinchHitters(), i = c.inning, reg = c.reg;
  if (i <= reg - 1 && ph < 3 && c.absd > 2) return O::Stop;
  // In a nine-inning game this asks for five pinch hitters through the 6th, four in the 7th, three
  // in the 8th and two from the 9th to the 11th.
  if ((i <= reg - 3 && ph < 5) || (i <= reg - 2 && ph < 4) || (i <= reg - 1 && ph < 3) || (i <= reg && ph < 2) ||
      (ph < 2 && i < 12))
    return O::Stop;
  const int atBats = AtBatsAll(*c.rec);
  if (const int k = c.n(25); ph == 1 && atBats > k + 25) return O::Stop;
  if (const int k = c.n(55); ph < 3 && i < 7 && atBats > k + 25) return O::Stop;
  // The last pinch hitters are kept for the pitcher's place.
  if (c.g->PitcherBattingSlot[c.side] <= 9 && ph < 3 && c.g->CurrentBattingPlace[c.side] > 4) return O::Stop;
  return O::Next;
}

Outcome EraAndBenchGate(PinchHitCall& c) {
  if ((c.year < 1910 && c.inning < 6) || c.subs.NoBenchAvailable == 1) return O::Stop;
  const int p = c.pos;
  if (p < 2 || p > 10) return O::Next;
  const int subs = c.subsAt(p);
  if (subs == 0) return O::Stop;
  // With a single substitute the change goes on only from the last regulation inning, when
  // trailing or in a blowout, and never for a catcher.
  if (subs < 2 && (c.inning <= c.reg - 1 || (!Blowout(c) && c.d >= 0) || p == 2)) return O::Stop;
  if (p <= 9) {
    if (const int k = c.n(2); c.d > 0 && !Blowout(c) && RangeAt(*c.rec, p) >= k + 6) return O::Stop;
  }
  return O::Next;
}

// Later steps overwrite the flag set by earlier ones, so their order is their precedence.
Outcome BatterFinalPass(PinchHitCall& c) {
  const int i = c.inning, reg = c.reg, ph = c.pinchHitters();
  if (c.d >= 0 && i < reg && FieldingPlace(c.pos) && RangeAt(*c.rec, c.pos) > 7) return O::Stop;
  // The bench kept for extra innings.
  if ((i == reg + 1 && ph <= 1) || (i == reg + 2 && ph <= 2) || (i >= reg + 3 && ph <= 3)) return O::Stop;
  c.g->manager.PinchHit.CurrentBatterValue = SplitOps(*c.rec, c.batterSplit);
  c.pitcherSplit = PitcherSplitOf(c.rec->Bats, c.batterSplit);
  c.flag = 0;
  Platoon(c);
  double a = 0;
  if (FieldingPlace(c.pos)) {
    a = EraAllowance(c);
    ValueBar(c, a);
    if (!Blowout(c)) {
      const int range = RangeAt(*c.rec, c.pos);
      if (const int k = c.n(2); c.d > 0 && range >= k + 5) c.flag = 0;
      if (range < 5 && c.g->manager.PinchHit.CurrentBatterValue < 0.551 - 1.5 * a) c.flag = 1;
    }
  }
  {
    const int k40 = c.n(40), k4 = c.n(4);
    // Seasons from 2010 on always qualify; an earlier one can still get in on the one-in-four
    // draw.
    if (k4 == 1 || c.rec->StatYear >= k40 + 1970) {
      if (const int k = c.n(2); i == reg && c.absd >= k + 5) c.flag = 1;
      if (const int k = c.n(3); k == 1 && Blowout(c) && i >= reg - 1) c.flag = 1;
    }
  }
  {
    const double r = c.rnd();
    const int k30 = c.n(30), k2 = c.n(2), k10 = c.n(10);
    // An older-era good hitter keeps his early at-bats seven times in ten.
    if (k10 <= 7 && i <= k2 + 6 && c.g->manager.PinchHit.CurrentBatterValue > 0.5 + 0.1 * r &&
        c.rec->StatYear <= k30 + 1965)
      c.flag = 0;
  }
  // The two vetoes come last because any step above may raise the flag again.
  if (c.rec->NeverPullForPinchHitter) c.flag = 0;
  if (!PinchForBattersAllowed(ManagerTendency(*c.p, c.side, 8), i, reg)) c.flag = 0;
  return O::Next;
}

}  // namespace bb::pinch
