/*
 * Draws a player's alternate ratings at random around the rates of his real batting and pitching
 * lines. Most ratings take the same path: a count becomes an index, a ladder holds it back by
 * sample size, random spreads move it, and bounds and rounding finish it. Batting, pitching,
 * damping and durability run in that order on one shared set of samples, and damping must follow
 * batting because it rescales the stored ratings. The random numbers are drawn through the program
 * object, so adding, dropping or reordering a draw shifts the later ones.
 */
#include "store/gameday/alternate_ratings.h"

#include <algorithm>
#include <cmath>

#include "program/program.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "store/catalog/era_table.h"
#include "program/working_set.h"

namespace bb {
namespace {

// One action of a sample ladder on the rating X.
enum class Op { None, Cap, Floor, Tail };
// The default does nothing, so a ladder entry left empty keeps the rating as it is.
struct Action {
  Op op = Op::None;
  double value = 0;
};

// Tail bends a high rating instead of cutting it: with Tail(250), 350 becomes 250 + 0.6 * 100 =
// 310, so better players stay ahead.
void Apply(const Action& a, double& x) {
  switch (a.op) {
    case Op::Cap: x = std::min(x, a.value); break;
    case Op::Floor: x = std::max(x, a.value); break;
    case Op::Tail:
      if (x > a.value) x = a.value + 0.6 * (x - a.value);
      break;
    case Op::None: break;
  }
}

constexpr Action Cap(double v) { return {Op::Cap, v}; }
constexpr Action Floor(double v) { return {Op::Floor, v}; }
constexpr Action Tail(double v) { return {Op::Tail, v}; }
constexpr Action Nothing() { return {}; }

// Small samples are held to cautious values: the sample is compared with
// thresholds drawn in turn, and the first one it falls below decides.
struct Ladder {
  Action rungs[5];        // below R(3)+3, R(20)+10, R(30)+20, R(50)+50, R(100)+100
  bool hasMiddle = true;  // whether the R(30)+20 rung is there
  Action beyond;          // the sample passed every rung
};

// A new threshold is drawn at each rung reached. If a sample of 55 has passed the earlier rungs
// and the draw of the fourth is 10, the threshold is 60 and rungs[3] applies. A rung holding
// Nothing still ends the climb, so `beyond` is then not applied.
void Climb(Program& p, double sample, const Ladder& l, double& x) {
  static constexpr int kDraw[5] = {3, 20, 30, 50, 100};
  static constexpr int kBase[5] = {3, 10, 20, 50, 100};
  for (int k = 0; k < 5; ++k) {
    // A ladder without the middle rung makes no draw for it, and its rungs[2] is only a filler.
    if (k == 2 && !l.hasMiddle) continue;
    if (sample < RandomInt(p, kDraw[k]) + kBase[k]) {
      Apply(l.rungs[k], x);
      return;
    }
  }
  Apply(l.beyond, x);
}

void Spread(Program& p, double& x, int n) {
  // Two separate statements fix the order of the draws, which a single expression would leave to
  // the compiler. Their difference is centred on zero, so the rating has no drift up or down.
  int plus = RandomInt(p, n);
  int minus = RandomInt(p, n);
  x += plus - minus;
}

void Jitter(Program& p, double& x) {
  if (x > RandomInt(p, 10)) Spread(p, x, 20);
  if (x > 20) Spread(p, x, 20);
  // The draw stands first in the condition, so it is made whatever the rating is.
  if (RandomInt(p, 3) == 1 && x > 50) Spread(p, x, 30);
  // Only the lower end is bounded here; the callers set their own upper limit.
  x = std::max(x, 1.0);
}

// Now and then a rating moves by a further good or bad stretch.
void Streak(Program& p, double& x) {
  // One draw decides both directions: up to 4 lowers the rating, 5 to 8 raises it, and anything
  // higher leaves it alone.
  int d = RandomInt(p, 50);
  if (d <= 4) x -= RandomInt(p, 20);
  else if (d <= 8) x += RandomInt(p, 20);
}

// The player's rate against the league's, as an index (100 = the league rate).
double Index(double count, double sample, double leagueRate) {
  // The sample must not be 0, which the caller ensures. A count of 30 in a sample of 500 is 60 per
  // thousand; against a league rate of 50 that is an index of 120.
  double perThousand = count / sample * 1000;
  return std::floor(0.5 + EraRatio(100 * perThousand, leagueRate, 100));
}

std::int16_t Store(double x) { return ClampToInt16(RoundHalfEven(x)); }

// Both sample sizes start at 1 because they serve as divisors. The era pointer is borrowed and
// must be set before the rating steps, which read it unchecked.
struct Samples {
  StatLine bat;   // his real batting
  StatLine pit;   // real pitching against both hands
  double bab = 1, pab = 1;
  double games = 0;  // real games pitched
  int year = 2011;
  const EraRecord* era = nullptr;
};

void BattingRatings(Program& p, const Samples& s, PlayerExtraRecord& x) {
  const EraRecord& e = *s.era;
  // True for a man who hardly pitched but did bat; it gives him higher floors for hits and walks
  // below.
  const bool fewGames = s.games < 2 && s.bab > 4;

  double v = Index(s.bat.BaseHits, s.bab, e.EraHits);
  Climb(p, s.bab, {{Cap(90), Cap(95), Cap(100), Cap(110), Cap(120)}, true, Cap(130)}, v);
  // These floors come before the spreads, so a stored rating can still end under them; only the
  // 130 is applied last.
  if (fewGames) v = std::max(v, 80.0);
  v = std::max(v, 50.0);
  Spread(p, v, 7);
  if (RandomInt(p, 5) == 1) Spread(p, v, 10);
  Streak(p, v);
  x.AltBatHits = Store(std::min(v, 130.0));

  v = Index(s.bat.HomeRuns, s.bab, e.EraHomeRuns);
  // Up to 1949 a large sample keeps its full home run index, bounded only by the 800 below.
  Action homeRunTail = s.year > 1949 ? Tail(250) : Nothing();
  Climb(p, s.bab, {{Cap(90), Cap(100), Nothing(), Cap(150), Cap(200)}, false, homeRunTail}, v);
  Jitter(p, v);
  x.AltBatHomeRuns = Store(std::min(v, 800.0));

  v = Index(s.bat.Triples, s.bab, e.EraTriples);
  Climb(p, s.bab, {{Cap(90), Cap(100), Nothing(), Cap(150), Cap(200)}, false, Tail(500)}, v);
  Jitter(p, v);
  x.AltBatTriples = Store(std::min(v, 500.0));

  v = Index(s.bat.Doubles, s.bab, e.EraDoubles);
  Climb(p, s.bab, {{Cap(90), Cap(100), Nothing(), Cap(150), Cap(200)}, false, Tail(350)}, v);
  Jitter(p, v);
  x.AltBatDoubles = Store(std::min(v, 350.0));

  v = Index(s.bat.BasesOnBalls, s.bab, e.EraWalks);
  Climb(p, s.bab, {{Cap(90), Cap(100), Nothing(), Cap(150), Cap(200)}, false, Tail(250)}, v);
  if (fewGames) v = std::max(v, 30.0);
  v = std::max(v, 20.0);
  Spread(p, v, 25);
  v = std::max(v, 10.0);
  x.AltBatWalks = Store(std::min(v, 350.0));

  v = Index(s.bat.Strikeouts, s.bab, e.EraStrikeouts);
  // The tail is applied before the ladder here, so it works for every sample size. Many strikeouts
  // are bad for a batter, so caution means a floor, and a small sample is lifted to 200 or 150.
  Apply(Tail(250), v);
  Climb(p, s.bab, {{Floor(200), Floor(150), Nothing(), Floor(100), Floor(80)}, false, Nothing()}, v);
  v = std::max(v, 20.0);
  Spread(p, v, 25);
  x.AltBatStrikeouts = Store(std::min(v, 350.0));
}

// Extra-base hits allowed: a pitcher with no games gets a poor rating.
double PitchingExtraBaseRating(Program& p, const Samples& s, double count, double leagueRate) {
  double v = Index(count, s.pab, leagueRate);
  Climb(p, s.pab, {{Floor(120), Floor(110), Floor(100), Floor(70), Floor(40)}, true, Floor(30)}, v);
  // Set after the ladder so that it replaces whatever the ladder gave. Jitter follows the clamp
  // and can carry the rating past 200, up to 350.
  if (s.games == 0) v = 200;
  v = std::clamp(v, 30.0, 200.0);
  Jitter(p, v);
  return std::min(v, 350.0);
}

void PitchingRatings(Program& p, const Samples& s, const PlayerRecord& r, PlayerExtraRecord& x) {
  const EraRecord& e = *s.era;
  double v = Index(s.pit.BaseHits, s.pab, e.EraHits);
  Climb(p, s.pab, {{Floor(120), Floor(110), Floor(100), Floor(90), Floor(70)}, true, Floor(70)}, v);
  // With no games he starts at 150 and ends at the limit of 130 unless the draws take off more
  // than 20.
  if (s.games == 0) v = 150;
  v = std::min(v, 150.0);
  Spread(p, v, 7);
  Spread(p, v, 15);
  Streak(p, v);
  v = std::min(v, 130.0);
  x.AltPitHits = Store(std::max(v, 70.0));

  x.AltPitHomeRuns = Store(PitchingExtraBaseRating(p, s, s.pit.HomeRuns, e.EraHomeRuns));
  x.AltPitTriples = Store(PitchingExtraBaseRating(p, s, s.pit.Triples, e.EraTriples));
  x.AltPitDoubles = Store(PitchingExtraBaseRating(p, s, s.pit.Doubles, e.EraDoubles));

  v = Index(s.pit.BasesOnBalls, s.pab, e.EraWalks);
  Climb(p, s.pab, {{Floor(120), Floor(110), Floor(90), Floor(40), Floor(30)}, true, Floor(10)}, v);
  if (s.games == 0) v = 200;
  v = std::clamp(v, 10.0, 300.0);
  if (s.games < 2 && r.CombinedPitchingLine.AtBats > 4) v = std::max(v, 30.0);
  v = std::max(v, 20.0);
  Spread(p, v, 25);
  v = std::max(v, 20.0);
  x.AltPitWalks = Store(std::min(v, 350.0));

  v = Index(s.pit.Strikeouts, s.pab, e.EraStrikeouts);
  Apply(Tail(250), v);
  // Strikeouts favour the pitcher, so a small sample is capped here, where the other pitching
  // ladders use floors.
  Climb(p, s.pab, {{Cap(110), Cap(130), Cap(150), Cap(170), Nothing()}, true, Nothing()}, v);
  v = std::max(v, 30.0);
  // Set after the floor of 30, which would otherwise lift it.
  if (s.games == 0) v = 10;
  Spread(p, v, 25);
  x.AltPitStrikeouts = Store(std::min(v, 350.0));
}

// A small batting sample is held a little below his rates.
void DampSmallSample(Program& p, const Samples& s, PlayerExtraRecord& x) {
  // One draw serves all five ratings, so they are damped together or not at all. Hits lose a
  // further 1 percent in either case: 120 becomes 120 * 0.99 * 0.95 = 112.86, stored as 113. Walks
  // take the factor twice.
  double f = s.bab < RandomInt(p, 100) + 150 ? 0.95 : 1.0;
  x.AltBatHits = Store(x.AltBatHits * 0.99 * f);
  x.AltBatDoubles = Store(x.AltBatDoubles * f);
  x.AltBatTriples = Store(x.AltBatTriples * f);
  x.AltBatHomeRuns = Store(x.AltBatHomeRuns * f);
  x.AltBatWalks = Store(x.AltBatWalks * f * f);
}

void DurabilityRating(Program& p, const Samples& s, const PlayerRecord& r, PlayerExtraRecord& x) {
  // Starts from the durability already in the record, so that has to be rated before this runs.
  double v = r.Durability;
  Spread(p, v, 4);
  if (RandomInt(p, 15) == 1) Spread(p, v, 5);
  int d = RandomInt(p, 5);
  int e = RandomInt(p, 10);
  if (e == 1 && v >= d) v += RandomInt(p, 10);
  // For a pitcher with more than two games a 6 becomes 1 + 1.3 * 6 = 8.8, stored as 9.
  if (RandomInt(p, 10) <= 8 && s.games > 2) v = 1 + 1.3 * v;
  // The spreads can leave the range, so the clamp must precede the narrowing to eight bits.
  v = std::clamp(v, 1.0, 10.0);
  x.AltDurability = static_cast<std::uint8_t>(RoundHalfEven(v));
}

}  // namespace

void RollAlternateRealityRatings(Program& p, const PlayerRecord& r, PlayerExtraRecord& x, const EraRecordTable& era) {
  Samples s;
  s.bat = r.CombinedBattingLine;
  s.pit = CombinedLine(r.SplitPitchingLines, kRealKind);
  // Without at-bats the sample counts as 1, which avoids a division by zero and falls to the
  // cautious end of the ladders.
  s.bab = s.bat.AtBats != 0 ? s.bat.AtBats : 1;
  s.pab = s.pit.AtBats != 0 ? s.pit.AtBats : 1;
  s.games = r.PitchingTotals[kRealKind - 1].GamesPitched;
  s.year = r.StatYear < 1876 || r.StatYear > 2050 ? 2011 : r.StatYear;
  // A league of 0 or above 2 is measured against the rates of league 1.
  int league = r.StatLeague == 0 || r.StatLeague > 2 ? 1 : r.StatLeague;
  // Static, so the pointer taken on the next line stays valid when the table has no row for the
  // league and year.
  static const EraRecord kNoData;
  s.era = EraRecordTable::Contains(league, s.year) ? &era(league, s.year) : &kNoData;

  BattingRatings(p, s, x);
  PitchingRatings(p, s, r, x);
  DampSmallSample(p, s, x);
  DurabilityRating(p, s, r, x);
}

void RollAlternateRealityRatings(Program& p, int slot, int rosterIndex) {
  // An index out of range returns before any draw, leaving the records and the random sequence
  // untouched.
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  WorkingSet& w = *p.working;
  RollAlternateRealityRatings(p, w.PlayerTable[slot][rosterIndex], w.PlayerExtraTable[slot][rosterIndex],
                              p.era->EraTable);
}

}  // namespace bb
