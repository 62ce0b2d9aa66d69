// The later rules of the pinch-hit decision for a pitcher due up in the pitcher's
// place: a no-hitter in progress, tired and losing pitchers, the innings limits of
// his card, relievers who can hit, closers protecting a lead, and the final pass
// with the manager's "PH For Pitchers" setting at the very end.
#include <cstdlib>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "manager/ingame/pinch_hit.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb::pinch {

namespace {

using O = Outcome;

// The lists on the card start at index 0 while s counts from 1, so s must be at least 1 here; a
// zero would wrap to a huge index.
int PullInning(const PinchHitCall& c) { return c.rec->PullForPinchHitterInning[static_cast<std::size_t>(c.s - 1)]; }
int Thrown(const PinchHitCall& c) { return c.g->GamePitchCount[c.side][c.batter]; }
int Estimate(const PinchHitCall& c) { return c.p->working->EstimatedPitchCount[c.side][c.batter]; }
bool Playoff(const PinchHitCall& c) { return c.g->PlayoffGameFlag == "Y"; }

// His batting share: at-bats and walks per real inning pitched.
double BattingShare(const PinchHitCall& c) {
  // Both parts are whole numbers, but the divisor is a double, so no fraction is lost. The 0.01
  // keeps the division defined for a man with no outs pitched. For example, 40 at-bats and 5 walks
  // over 300 outs give 45 / 100.01, about 0.45, well above the 0.2 that the reliever and closer
  // rules ask for.
  const StatLine& line = c.rec->CombinedBattingLine;
  return (line.AtBats + line.BasesOnBalls) / (RealOutsPitched(*c.rec) / 3.0 + 0.01);
}

// Tests the innings limits on the player's card and answers Want or Next, never Keep. The home
// side bats after its pitcher has worked the top of the inning, so the current inning counts for
// it; the visitors bat first, so their pitcher has only finished inning - 1. A limit of 6 is
// therefore reached in inning 6 at home and in inning 7 on the road.
Outcome InningsLimits(PinchHitCall& c) {
  if (c.pu == 1) {
    const int k = c.s;
    const int limit = c.rec->StarterDontPitchPast[static_cast<std::size_t>(k - 1)];
    // A zero limit means none is set; without this exit each inning would be past it.
    if (limit == 0) return O::Next;
    if (c.homeBats()) return c.inning >= limit ? O::Want : O::Next;
    bool want = c.inning - 1 >= limit;
    // These two adjustments touch only the visitors, since the home side has already returned.
    // With s at 3 the limit must be exceeded, not just reached: a limit of 6 asks for a hitter
    // from inning 8 instead of 7. With s at 4 the limit counts only through inning 4.
    if (k == 3) want = limit < c.inning - 1;
    if (k == 4) want = want && c.inning <= 4;
    return want ? O::Want : O::Next;
  }
  // Values of 4 or less, zero among them, are ignored, so this limit cannot act before inning 5 at
  // home or inning 6 on the road.
  const int past = c.rec->DontPitchPastInning;
  if (past > 4 && (c.homeBats() ? c.inning : c.inning - 1) >= past) return O::Want;
  return O::Next;
}

// Keeps certain pitchers on cards before 1986 at bat, provided they have enough at-bats and a
// batting share q above a threshold that moves with each call. It never asks for a hitter: a man
// who does not qualify, or whom no test below keeps, goes on to the next rules.
Outcome VeteranReliever(PinchHitCall& c, double q) {
  const int k = c.n(5);
  const double r0 = c.rnd();
  if (!(c.rec->StatYear < 1986 && c.pu > 1 && c.pl > 19 && AtBatsAll(*c.rec) >= k + 5 && q > 0.2 + 0.25 * r0))
    return O::Next;
  const bool home = c.homeBats();
  const double r = c.rnd();
  // Taken together with reg at 9, the tests from here down keep him through inning 8 when d is 0
  // or more, through inning 7 when absd is above 3, and through inning 6 in any case. From inning
  // 9 on they all miss and the answer is Next.
  if (q > 0.2 + 0.25 * r && c.inning <= c.reg - 1 && c.d >= 0) return O::Keep;
  if (c.absd > 3 && c.inning <= c.reg - 2) return O::Keep;
  if (c.d >= 0 && ((home && c.inning == c.reg - 2) || c.inning <= c.reg - 1)) return O::Keep;
  if (c.d >= 2 && ((home && c.inning == c.reg - 3) || c.inning <= c.reg - 2)) return O::Keep;
  if (c.inning <= c.reg - 3) return O::Keep;
  if (c.inning <= c.reg - 1 && c.d > 0 && c.pl > 15) return O::Keep;
  return O::Next;
}

// Keeps a first-choice closer with at least 15 real saves at bat when the save mark is set and d
// is positive. The more pl he has, the earlier the rule applies; a batting share above 0.2 lowers
// the pl he needs. Outside those cases the later rules decide.
Outcome CloserAtBat(PinchHitCall& c, double q) {
  if (!(c.saveMark == 1 && c.d > 0 && RealSaves(*c.rec) > 14 && FirstChoiceCloser(*c.rec))) return O::Next;
  const bool home = c.homeBats();
  // The home side gets there one inning sooner because its turn in inning 8 of 9 comes just before
  // its pitcher takes the mound for the ninth; for the visitors that turn is the top of the ninth.
  const bool last = (home && c.inning == c.reg - 1) || c.inning >= c.reg;
  if (c.pl > 9 && last) return O::Keep;
  if (c.pl > 19 && ((home && c.inning == c.reg - 2) || c.inning >= c.reg - 1)) return O::Keep;
  if (c.pl >= -4 && q > 0.2 && last) return O::Keep;
  if (c.pl > 10 && q > 0.2 && c.inning >= c.reg - 1) return O::Keep;
  return O::Next;
}

// The second pass: the score and the pitches left decide.
Outcome ScoreAndStamina(PinchHitCall& c) {
  // The rules below run in order and the first match returns, so moving one changes which answer
  // wins. Many compare the complete-game rate with a threshold built on a fresh rnd value, so a
  // man near the border may get different answers in equal situations.
  const int i = c.inning, reg = c.reg, d = c.d, pl = c.pl, pu = c.pu;
  const double g = c.cgr;
  const int year = c.rec->StatYear;
  const int thrown = Thrown(c), estimate = Estimate(c);
  const bool home = c.homeBats();
  if (const double r = c.rnd(); i >= reg - 2 && g < 0.1 + 0.2 * r && pl < 15 && c.absd < 5) return O::Want;
  {
    const double r = c.rnd();
    const int k = c.n(15);
    if (i >= reg - 2 && year >= k + 1975 && g < 0.05 + 0.1 * r && pl < 20 && d <= 0) return O::Want;
  }
  // This must come before the earned-run rule below: a starter who has allowed no hits stays in
  // whatever the later tests would say.
  if ((i < 5 && pl > 25 && thrown < 61) || (pu == 1 && c.oppHits() == 0) || (pu == 1 && year < 1906 && g > 0.5))
    return O::Keep;
  if (!Playoff(c) && c.er > 6) return O::Want;
  if ((pl > 10 && pu == 1 && i == reg && d > 3) || (pl > 20 && pu == 1 && i == reg - 1 && d > 4)) return O::Keep;
  if (const double r = c.rnd(); pl > 5 && i == reg && g > 0.1 + 0.3 * r && d > 0) return O::Keep;
  if (const int k = c.n(15); pl > 10 && i == reg && g > 0.03 && d > 0 && year <= k + 1970) return O::Keep;
  // Shared by the two tests that follow, which differ in rate and year. With reg at 9 it holds in
  // inning 9 for d of 5 or more and pl above 0, or in inning 8 for d of 6 or more and pl above 10,
  // both only with pu at 1.
  const auto bigLead = [&]() {
    return (pl > 0 && pu == 1 && i == reg && d > 4) || (pl > 10 && pu == 1 && i == reg - 1 && d > 5);
  };
  if (g > 0.1 + 0.15 * c.rnd() && bigLead()) return O::Keep;
  {
    const double r = c.rnd();
    const int k = c.n(15);
    if (g > 0.02 + 0.02 * r && year <= k + 1970 && bigLead()) return O::Keep;
  }
  if (g < 0.3 + 0.2 * c.rnd()) {
    if ((i == 8 || i == reg - 2) && d < -3) return O::Want;
    if (pl < 20 && thrown > 0.5 * estimate && d < -2) return O::Want;
  }
  if (pl < 20 && pu > 1 && d <= 0 && (RealSaves(*c.rec) < 10 || c.saveMark == 0)) return O::Want;
  // The margin needed shrinks as the game goes on. With reg at 9, d must be -4 or lower from
  // inning 6, -3 from inning 7 and -2 from inning 8. After that, more than 70 pitches or pl below
  // 30 is enough alone; the rate and the share of the estimate matter only for the first
  // alternative.
  if ((d <= -4 && i >= reg - 3) || (d <= -3 && i >= reg - 2) || (d <= -2 && i >= reg - 1)) {
    const double r = c.rnd();
    if ((g < 0.2 + 0.2 * r && pu == 1 && thrown > 0.7 * estimate) || thrown > 70 || pl < 30) return O::Want;
  }
  {
    const double r = c.rnd();
    if (pu == 1 && (g < 0.3 + 0.2 * r || d < 0) && c.absd < 6) {
      if (pl < 25 && i >= reg - 2 && d < -2) return O::Want;
      if (i >= reg - 1 && (d < 0 || (d == 1 && pl < 25) || (d == 0 && pl < 50))) return O::Want;
    }
  }
  // From inning reg - 1 the last two tests together answer Want for any d up to 5: the first takes
  // everything below 3, the second adds 3, 4 and 5. Only a d of 6 or more goes on.
  if (pu > 1 && year > 1980) {
    if (i >= reg - 2 && d < -1) return O::Want;
    if (i >= reg - 1 && d < 3) return O::Want;
    if (i >= reg - 1 && c.absd < 6) return O::Want;
  }
  if (const double r = c.rnd(); i >= reg - 1 && pl < 12 && d <= 0 && g < 0.1 + 0.2 * r && c.g->manager.BlowoutGame != 1)
    return O::Want;
  if (const double r = c.rnd(); home && pl < 20 && g < 0.2 + 0.2 * r && d < 0) return O::Want;
  if (pu >= 2) {
    if (i >= reg - 4 || (i == reg - 5 && pl < 12 && d <= 0)) return O::Want;
  } else {
    if (const double r = c.rnd(); d <= 1 && g < 0.1 + 0.2 * r && pl < 15) return O::Want;
    if (const double r = c.rnd(); pl < 3 && g < 0.1 + 0.2 * r) return O::Want;
  }
  if (c.saveMark == 1 && c.rec->PullForCloser && pu > 1 && CloserRank(*c.rec, 1) < 4 && CloserRank(*c.rec, 2) < 4)
    return O::Want;
  if (d < 0) {
    if (pu > 1) return O::Want;
    if (const double r = c.rnd(); i >= reg && g < 0.2 + 0.2 * r) return O::Want;
  }
  if (pu > 1) {
    if (c.saveMark == 1 && pl > 19 && RealSaves(*c.rec) > 9 && ((home && i == reg - 1) || i == reg)) return O::Stop;
    if (i >= reg - 2 && pl < 20 && d <= 0) return O::Want;
    if (i >= reg - 1 && pl < 15 && d <= 0) return O::Want;
    if (i >= reg && d <= 0) return O::Want;
    if (const int k = c.n(10); i > 2 && AtBatsAll(*c.rec) <= k) return O::Want;
  }
  if (i < 6 && pu == 1) {
    if (const int k = c.n(3); pl > 24 && c.er <= k + 3) return O::Keep;
  }
  if (i == reg && pu == 1 && d > 1 && pl > 19) return O::Keep;
  if (i <= reg - 3 && pu == 1 && pl > 19) return O::Keep;
  return O::Next;
}

// Hits and walks the batter has allowed today.
int HitsAndWalksToday(const PinchHitCall& c) {
  // Today's line is kept apart by batter split, so both halves have to be added to get the full
  // count.
  int total = 0;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& line = BlockLine(c.rec->SplitPitchingLines, split, kGameKind);
    total += line.BaseHits + line.BasesOnBalls;
  }
  return total;
}

// The final pass: the starter's and the reliever's own rules.
// Next means the starters' stops follow.
Outcome StarterOrReliever(PinchHitCall& c) {
  // With pu at 1 the block ends in a return on every path, so the saves, games and at-bats rules
  // further down apply only to the others. The early Stops for cards before 1981 come first and so
  // outrank the Wants after them.
  const int pl = c.pl, d = c.d, year = c.rec->StatYear;
  if (c.pu == 1) {
    {
      const int a = c.n(2), b = c.n(3);
      if (year < 1981 && pl > 11 && d > a && c.oppRuns() <= b) return O::Stop;
    }
    if (const int k = c.n(2); year < 1981 && pl > 15 && d > k && c.oppRuns() == 0) return O::Stop;
    if (const double r = c.rnd(); pl < 11 && c.cgr < 0.1 + 0.2 * r && c.inning >= c.reg - 1 && c.absd < 4)
      return O::Want;
    // Anyone without a set save mark, the closer setting and a low rate leaves here. For the rest,
    // each test below takes its own rnd value, so failing one does not settle the next.
    if (const double r = c.rnd(); !(c.saveMark == 1 && c.rec->PullForCloser && c.cgr < 0.1 + 0.2 * r)) return O::Next;
    if (c.cgr < 0.35 * c.rnd() && c.oppRuns() > 0 && pl > 14) return O::Want;
    if (c.cgr < 0.1 + 0.2 * c.rnd() && pl > 14) return O::Want;
    if (c.cgr < 0.1 + 0.2 * c.rnd() && pl > 4) return O::Want;
    return O::Next;
  }
  const int saves = RealSaves(*c.rec), atBats = AtBatsAll(*c.rec), games = RealGamesPitched(*c.rec);
  if (c.saveMark == 1 && (saves <= c.n(7) || year > 1980)) {
    if (c.inning >= c.reg) return O::Want;
    if (year < 1981 && c.inning >= c.reg - 1) return O::Want;
    const int a = c.n(10), b = c.n(10);
    if (games >= a + 30 && saves < 10 && atBats < b + 5) return O::Want;
  }
  if (atBats < c.n(15) + 10) return O::Want;
  const int a = c.n(20), b = c.n(10);
  if (games >= a + 40 && saves < 15 && atBats < b + 10) return O::Want;
  return O::Next;
}

// Can only hold the starter in or pass him on; it never asks for a hitter. Several tests look
// alike but use separate rnd values, so a starter who misses one may still be stopped by a later
// one.
Outcome StarterStops(PinchHitCall& c) {
  if (c.pu != 1) return O::Next;
  const int pl = c.pl, d = c.d;
  const double g = c.cgr;
  const bool visitors = !c.homeBats();
  if (g > 0.1 + 0.3 * c.rnd() && c.oppRuns() == 0 && pl > 9) return O::Stop;
  if (const double r = c.rnd(); c.inning <= c.reg - 1 && g > 0.1 + 0.2 * r && pl > 4 && d > 0) return O::Stop;
  {
    const double r = c.rnd();
    const int k = c.n(2);
    if (c.inning <= c.reg - 3 && g > 0.1 + 0.3 * r && d >= -k && pl > 19) return O::Stop;
  }
  if (const double r = c.rnd(); d > 0 && g > 0.1 + 0.3 * r && pl > 4) return O::Stop;
  if (const double r = c.rnd(); visitors && d > 0 && g > 0.1 + 0.3 * r && pl > 9) return O::Stop;
  {
    const double r = c.rnd();
    const int k = c.n(2);
    if (visitors && d > k && g > 0.1 + 0.3 * r && pl > 14) return O::Stop;
  }
  return O::Next;
}

// Settles the case through c.flag rather than a return value. The flag is not reset on entry, so
// it keeps its incoming value if no line below changes it. Later lines override earlier ones: the
// score and pitch rules mostly raise it, and the clearing rules near the end have the last word.
void ClosingTally(PinchHitCall& c) {
  const int i = c.inning, reg = c.reg, d = c.d, pl = c.pl;
  const double g = c.cgr;
  const bool home = c.homeBats();
  int& f = c.flag;
  if (c.pu == 1) {
    if (const double r = c.rnd(); pl < 16 && g < 0.1 + 0.2 * r) f = 1;
    if (const double r = c.rnd(); home && i >= reg - 4 && pl < 16 && g < 0.2 * r) f = 1;
    const int k = c.n(2);
    if (pl < 16 && i >= reg - 3 && (g < 0.1 || (g <= 0.2 && k == 1))) f = 1;
  } else {
    if (pl <= 10) f = 1;
    if (i >= reg - 2 && d <= 0) f = 1;
  }
  if (i >= reg && d < 0) f = 1;
  if (g < 0.3 + c.rnd()) {
    int k = c.n(2);
    if (pl < 26 && i >= reg - 3 && d < -1 - k) f = 1;
    k = c.n(2);
    if (pl < 26 && i >= reg - 2 && d < -k) f = 1;
    if (pl < 21 && i >= reg - 2 && d < 0) f = 1;
    if (i >= reg - 1 && d <= 0) f = 1;
    if (i >= reg && d == 0) f = 1;
  }
  {
    const double r = c.rnd();
    if (i >= reg - 1 && g < 0.5 + r && d < 0) f = 1;
  }
  if (i >= reg - 4 && d < -4) f = 1;
  // The bar rises with the inning. In inning 5 with k at 1, er must be above 8 to raise the flag.
  if (const int k = c.n(4); i > 2 && c.er > i + 2 + k) f = 1;
  if (i >= reg && d <= 0) f = 1;
  if (pl < 11 && i >= reg - 3 && d < 0) f = 1;
  if (pl < 16 && home && i >= reg - 4 && d < 0) f = 1;
  if (i > 4 && c.pu > 1 && pl < 11) f = 1;
  {
    const double r = c.rnd();
    if (pl < 6 && g < 0.05 + 0.3 * r && i > 5) f = 1;
  }
  // Clears whatever was raised above for a starter early in the game with d at 0 or more; with reg
  // at 9 that means through inning 5.
  if (i <= reg - 4 && d >= 0 && c.pu == 1) f = 0;
  if (i >= reg - 1 && d <= 0 && g < 0.3) f = 1;
  // Takes the flag back from a starter who is pitching well. In inning 5 with k at 1, up to 9 hits
  // and walks with er below 5 clear it; 3 or fewer clear it whatever er is.
  if (c.pu == 1 && i <= reg - 3 && pl > 24) {
    const int b = HitsAndWalksToday(c);
    if (const int k = c.n(2); c.er < 5 && b <= k + i + 3) f = 0;
    if (b <= 3) f = 0;
  }
  // This and the manager's setting must stay last, because nothing may raise the flag after them.
  // A Want returned earlier in the final pass never reaches them.
  if (c.rec->NeverPullForPinchHitter) f = 0;
  // A setting of 0 always clears the flag; any other value v leaves it alone from inning v + 4.
  // With v at 3 it is cleared through inning 6 and can stand from inning 7.
  const int v = ManagerTendency(*c.p, c.side, 7);
  if (v == 0 || i - 4 < v) f = 0;
}

}  // namespace

// Runs the rule groups in order of precedence and returns the first answer other than Next. Apart
// from the opening no-hitter test, which itself needs pos 1, nothing here applies to other
// positions.
Outcome SecondPass(PinchHitCall& c) {
  if (c.pos == 1 && c.pu == 1 && c.oppHits() == 0 && c.inning >= c.reg - 3 && c.d > 0) return O::Keep;
  if (c.pos != 1) return O::Next;
  const int i = c.inning, reg = c.reg, d = c.d, pl = c.pl, pu = c.pu;
  const double g = c.cgr;
  if (pu == 1 && c.rec->StatYear < 1971 && i >= reg && d > 0 && pl >= -9 && c.oppRuns() == 0) return O::Keep;
  if (c.rec->PullWhenTired && pl < 20 && c.relievers() > 0 && c.absd < 5) return O::Want;
  if (const double r = c.rnd(); pu == 1 && d >= 0 && pl > 19 && g > 0.7 + 0.3 * r) return O::Keep;
  if (const double r = c.rnd(); i == reg - 2 && g > 0.5 + 0.2 * r && pl > 25 && d >= 0) return O::Keep;
  if (i == reg - 1 && g > 0.8 && pl > 15) return O::Keep;
  if (i >= reg - 2 && g < 0.45 && d <= -1 && (Thrown(c) > 69 || pl < 30)) return O::Want;
  {
    const double r1 = c.rnd(), r2 = c.rnd();
    if ((pl > 25 || (g > 0.05 + 0.1 * r1 && pl > 15)) &&
        (g > 0.05 + 0.2 * r2 || !c.rec->PullForCloser || c.saveMark == 0)) {
      // A card value of 10 keeps him in whatever the inning, and a value from 1 to 9 keeps him
      // until that inning comes: 7 keeps him through inning 6. Zero says nothing and falls
      // through, as does an inning already reached.
      const int p = PullInning(c);
      if (p == 10) return O::Keep;
      if (p != 0 && i < p) return O::Keep;
    }
  }
  // The innings limits go first so that a limit already reached beats the Keeps for hitting
  // relievers and closers. The batting share is worked out once and handed to both of those.
  if (O out = InningsLimits(c); out != O::Next) return out;
  const double q = BattingShare(c);
  if (O out = VeteranReliever(c, q); out != O::Next) return out;
  if (O out = CloserAtBat(c, q); out != O::Next) return out;
  return ScoreAndStamina(c);
}

// Weighs the clear cases first: late deficits ask for a hitter before any of the Keeps for a
// pitcher with d above 0 are looked at. Next means that none of the rules settled it.
Outcome PitcherWithRelievers(PinchHitCall& c) {
  const int i = c.inning, reg = c.reg, d = c.d, pl = c.pl;
  if (d <= -3 && i >= reg - 3) return O::Want;
  if (d <= -2 && i >= reg - 1) return O::Want;
  if (const int k = c.n(15); c.pu > 1 && AtBatsAll(*c.rec) < k + 5) return O::Want;
  if (c.cgr > 0 && pl > 20 && d > 3 && (i == reg || i == reg - 1)) return O::Keep;
  if (const int k = c.n(3); c.rec->StatYear < 1981 && pl >= -10 && d > 0 && c.oppRuns() <= k) return O::Keep;
  if ((d >= 3 && pl > 11) || (d >= 2 && pl > 17)) return O::Keep;
  if (i <= reg - 1 && d > 1 && pl > 19) return O::Keep;
  {
    const double r = c.rnd();
    const int k = c.n(2);
    if (pl > 14 && c.cgr > 0.05 * r && d > k) return O::Keep;
  }
  if (pl > 14 && (d > 2 || (d > 0 && c.oppRuns() == 0))) return O::Keep;
  if (const double r = c.rnd(); i >= reg - 2 && c.cgr < 0.01 + 0.2 * r && d <= 0 && pl < 20) return O::Want;
  if (const double r = c.rnd(); c.cgr < 0.05 + 0.25 * r && c.oppRuns() > 2 && pl < 15) return O::Want;
  if (Thrown(c) > 19 || c.pu > 1) {
    const double g = c.cgr;
    bool want = false;
    // Early innings need a larger deficit but allow a higher complete-game rate. In inning 2, d of
    // -7 with a rate of 0.55 gives Want; in inning 4, d of -6 passes only with a rate below 0.5.
    // The branches are tried in order, so innings up to 4 use the early rows even when reg is
    // small.
    if (i <= 2) want = d < -6 && g < 0.6;
    else if (i <= 4) want = d < -5 && g < 0.5;
    else if (i == reg - 4 || i == reg - 3) want = d < -4 && g < 0.4;
    else if (i == reg - 2) want = d < -3 && g < 0.4;
    else want = d < -3 && g < 0.3;
    if (want) return O::Want;
  }
  if (i >= reg && d <= 0) return O::Want;
  if (i >= reg - 2 && c.pu > 1) return O::Want;
  return O::Next;
}

// Rules out a change that would leave the side short of relievers, then tries the starter and
// reliever rules, then the card's pull inning. If all of them pass, ClosingTally leaves the
// verdict in c.flag and the result is Next, so a caller has to read the flag as well.
Outcome PitcherFinalPass(PinchHitCall& c) {
  if (c.relievers() == 0) return O::Stop;
  if (c.pu == 1 && c.oppHits() == 0) return O::Stop;
  const int year = c.rec->StatYear;
  const bool any = c.relievers() > 0;
  // The late-game Wants set the flag too, so flag and answer agree. They stand before the reliever
  // counts below, which means that one reliever is enough for them.
  if (const int k = c.n(10); any && c.d <= 1 && c.inning >= c.reg && year > k + 1930) {
    c.flag = 1;
    return O::Want;
  }
  {
    const int k = c.n(20);
    if (any && c.d <= 0 && c.runnersOn() > 1 && c.inning >= c.reg - 1 && year > k + 1950) {
      c.flag = 1;
      return O::Want;
    }
  }
  if (any && c.inning >= c.reg && c.d < 0 && year > 1900) {
    c.flag = 1;
    return O::Want;
  }
  // With reg at 9 these three lines demand three relievers through inning 5, two in innings 6 to 9
  // and one in extra innings.
  if (c.inning <= c.reg - 4 && c.relievers() < 3) return O::Stop;
  if (c.inning >= c.reg - 3 && c.inning <= c.reg && c.relievers() < 2) return O::Stop;
  if (c.inning > c.reg && c.relievers() < 1) return O::Stop;
  const PitchingTotalsLine& real = c.rec->PitchingTotals[kRealKind - 1];
  // Replaces the rate the call came in with, and every later rule in this pass reads the new one.
  // The extra start avoids dividing by zero, and the cast keeps the fraction: 10 complete games in
  // 19 starts give 10 / 20, or 0.5. With pu other than 1 the rate is 0.
  c.cgr = c.pu == 1 ? static_cast<double>(real.CompleteGames) / (real.GamesStarted + 1) : 0;
  if (O out = StarterOrReliever(c); out != O::Next) return out;
  if (O out = StarterStops(c); out != O::Next) return out;
  if (c.inning <= c.reg - 2 && c.relievers() < 2) return O::Stop;
  if (c.inning == c.reg - 1 && c.relievers() < 1) return O::Stop;
  if (c.inning >= c.reg && c.relievers() < 1 && c.d >= 0) return O::Stop;
  if (const int k = c.n(10); c.inning >= c.reg && c.d > 0 && RealSaves(*c.rec) >= k + 10 && c.pl <= 5) return O::Stop;
  if (const double r = c.rnd(); c.year < 1901 && c.cgr > r + 0.35) return O::Stop;
  const int p = PullInning(c);
  if (p == 10 && c.d < -4 && c.pl < 1) return O::Stop;
  if (p >= 1 && p <= 9 && c.inning >= p) {
    // Clears any earlier value so that only the three tests here decide. If none of them holds,
    // the flag goes on as 0 into the rules below.
    c.flag = 0;
    if (c.pl <= 15) c.flag = 1;
    if (c.inning >= c.reg - 1 && c.d <= 0) c.flag = 1;
    const int k = c.n(3);
    if (c.inning >= c.reg - 4 && c.d <= -2 - k) c.flag = 1;
    if (c.flag == 1) return O::Want;
  }
  if (c.pu == 1 && c.pl > 9 && c.inning >= c.reg - 4) {
    if (c.inning <= c.reg - 4 && c.er < 5) return O::Stop;
    if (c.inning <= c.reg - 3 && c.er == 0 && c.d > 0) return O::Stop;
    // The lower pl is, the more of these lines apply, each with its own rnd value. At pl 10 the
    // first can match, and the next two give further chances if absd is below 5 or d is negative.
    if (c.pl < 11 && c.cgr < 0.1 + 0.3 * c.rnd()) return O::Want;
    if (c.pl < 16 && c.absd < 5 && c.cgr < 0.1 + 0.3 * c.rnd()) return O::Want;
    if (c.pl < 21 && c.d < 0 && c.cgr < 0.15 + 0.3 * c.rnd()) return O::Want;
    if (c.pl < 6 && c.cgr < 0.2 + 0.5 * c.rnd()) return O::Want;
  }
  ClosingTally(c);
  return O::Next;
}

}  // namespace bb::pinch
