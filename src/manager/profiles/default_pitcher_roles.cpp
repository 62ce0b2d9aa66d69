// The pitching chart from the pitchers' real season: closer and setup weights by the
// batter's hand, long and blowout relief, and the rotation with its spot starters.
#include <algorithm>
#include <cmath>

#include "engine/stats/pitcher_rates.h"
#include "manager/default_manager.h"
#include "manager/profiles/default_weights.h"
#include "manager/profiles/profile_tools.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

using namespace profile;

namespace {

// The seven chart values of every roster index, as lists the later steps normalise.
struct PitchingChart {
  // Indexed by roster number, so entry 0 stays unused. The left and right lists take entries 0 and
  // 1 of the closer and setup weights.
  RosterValues closerLeft{}, closerRight{}, setupLeft{}, setupRight{}, longRelief{}, blowout{}, rotation{};
};

void ClearChart(PlayerRecord& r) {
  r.CloserChoice.fill(0);
  r.SetupChoice.fill(0);
  r.RotationSlot = 0;
  r.LongReliefChoice = 0;
  r.BlowoutReliefChoice = 0;
}

// How much saves counted in the closer's role in the team's era.
double SaveEraFactor(int seasonYear) {
  if (seasonYear <= 1939) return 0.4;
  if (seasonYear <= 1949) return 0.5;
  if (seasonYear <= 1959) return 0.6;
  if (seasonYear <= 1969) return 0.7;
  return 1.0;
}

// Saves of a pitcher who went long in his appearances count for less.
double AppearanceFactor(double inningsPerGame) {
  // The limits are strict: exactly 1.2 innings a game still counts in full.
  if (inningsPerGame > 2.7) return 0.5;
  if (inningsPerGame > 2.2) return 0.6;
  if (inningsPerGame > 1.8) return 0.7;
  if (inningsPerGame > 1.2) return 0.8;
  return 1.0;
}

double LongReliefFactor(double reliefInnings) {
  if (reliefInnings > 3.1) return 0.9;
  if (reliefInnings > 2.7) return 0.8;
  if (reliefInnings > 1.9) return 0.7;
  if (reliefInnings > 1.7) return 0.5;
  if (reliefInnings > 1.5) return 0.2;
  if (reliefInnings > 1.1) return 0.1;
  return 0.05;
}

// Runs against LongReliefFactor: longer outings lower the setup weight and raise the long-relief
// one.
double SetupFactor(double reliefInnings) {
  if (reliefInnings < 1) return 1.0;
  if (reliefInnings < 1.5) return 0.9;
  if (reliefInnings < 2) return 0.8;
  if (reliefInnings < 2.5) return 0.7;
  return 0.6;
}

// Starts by quality: a good earned-run figure and long outings count, few starts
// or a small share of starts count for less.
double QualityRotationWeight(int gs, int g, double perGame, double era) {
  // The caller holds the earned-run figure within 1..8, so this starts between 1 and 211. At 3.00
  // with 6 innings a game and 30 starts in 30 games it is 151, then 181.2, and 54.36 after the
  // final 0.3.
  double s = 1 + 30 * (8 - era);
  if (perGame >= 5) s = s * perGame / 5;
  if (gs <= 3) s *= 0.2;
  else if (gs <= 5) s *= 0.5;
  else if (gs <= 9) s *= 0.8;
  double share = gs / (g + 0.01);
  if (share < 0.1) s *= 0.2;
  else if (share < 0.2) s *= 0.5;
  else if (share < 0.3) s *= 0.8;
  s *= 0.3;
  // The floor of 1 keeps a pitcher with even one poor start from dropping to zero.
  return std::max(1.0, s);
}

// Turns one season line into seven role weights. The order matters: rotation and closer come first
// because their values are subtracted from the games and innings left for long relief and setup,
// and blowout relief reuses the relief innings found on the way. The record is changed as well:
// its starts may be lowered, its chart fields are cleared and the raw rotation weight is stored.
PitcherRoleWeights RoleWeights(Program& p, int slot, int r, PlayerRecord& rec) {
  PitcherRoleWeights out;
  PitchingTotalsLine& t = rec.PitchingTotals[kRealKind - 1];
  // Written into the record itself; it keeps games minus starts from going negative in the steps
  // below.
  if (t.GamesStarted > t.GamesPitched) t.GamesStarted = t.GamesPitched;
  ClearChart(rec);
  if (!OfProfileTeam(p, slot, r)) return out;
  const bool quality = QualityUsage(p);
  const double g = t.GamesPitched, gs = t.GamesStarted, sv = t.Saves;
  const double ip = t.OutsPitched / 3.0;
  // The added 0.01 avoids a division by zero for a pitcher without games or outs.
  const double perGame = std::min(8.0, ip / (0.01 + g));
  const double era = std::clamp(t.EarnedRuns * 9 / (0.01 + ip), 1.0, 8.0);

  int rotation = 0;
  if (gs > 0) {
    rotation = ChartByte(gs + 0.5 * ip / (g + 1));
    if (quality) rotation = ClampToByte(IntFloor(QualityRotationWeight(t.GamesStarted, t.GamesPitched, perGame, era) + 0.5));
  }
  rec.RotationSlot = static_cast<std::uint8_t>(rotation);

  // A hand other than left or right is taken as right.
  const bool left = rec.Throws == 'L';
  // The part of the weight that goes to the left-hand value; the right-hand value gets the rest. A
  // closer weight of 30 splits 9 and 21 for a right-hander, 12 and 18 for a left-hander.
  const double h = left ? 0.4 : 0.3;

  double closer = sv * SaveEraFactor(ProfileSeasonYear(p)) * AppearanceFactor(perGame);
  // When the era and long outings cut the saves below half, the earned-run figure decides instead:
  // 3.00 gives 1, 2.00 gives 3.375.
  if (sv > 0 && closer < 0.5 * sv) closer = std::pow(3 / era, 3);
  if (quality && sv > 2) closer = (10 - era) * 2;
  int c1 = ChartByte(std::min(200.0, closer * h));
  int c2 = ChartByte(std::min(200.0, closer * (1 - h)));
  if (sv > 0) {
    double d = g - gs;
    int bonus = d >= 20 ? 2 : d >= 10 ? 1 : 0;
    c1 = ClampToByte(c1 + bonus);
    c2 = ClampToByte(c2 + bonus);
    // A pitcher with a save keeps a place in both closer lists; if either value is under 2, both
    // are replaced, with the larger on his own throwing side.
    if (c1 < 2 || c2 < 2) {
      c1 = left ? 2 : 1;
      c2 = left ? 1 : 2;
    }
  }

  // Estimates the relief work left over. 60 games and 70 innings, no starts and closer values 9
  // and 21 leave x = 30, n = 30 and (70 - 33) / 30 = 1.23 innings an outing.
  double x = g - c1 - c2 - gs;
  double n = std::max(1.0, g - rotation - c1 - c2);
  double relief = (ip - 6.5 * rotation - 1.1 * c1 - 1.1 * c2) / n;
  if (gs >= 0.9 * g || x < 0) x = 0;

  int longRelief = ChartByte(x * LongReliefFactor(relief));
  // Pure relievers keep a quarter, while swingmen with 20 games or more are raised. A ratio of
  // exactly 0.25 takes the factor of 6.
  if (gs == 0) {
    longRelief = ChartByte(longRelief * 0.25);
  } else if (g > 19) {
    double q = gs / (g + 1);
    if (q >= 0.1 && q <= 0.25) longRelief = ClampToByte(longRelief * 6LL);
    else if (q >= 0.25 && q <= 0.5) longRelief = ClampToByte(longRelief * 3LL);
  }

  double setup = x - longRelief;
  // Long relief can exceed x after the factor of 6, leaving setup negative. A quarter of the
  // relief games less the closer weight then serves as the lower limit.
  double floor = ((g - gs) - closer) * 0.25;
  if (setup < floor) setup = floor;
  double tf = SetupFactor(relief);
  if (quality) tf += (4 - era) * 0.05;
  int s1 = ChartByte(setup * tf * h);
  int s2 = ChartByte(setup * tf * (1 - h));

  double b = g - gs;
  double q = gs / (g + 1);
  if (q > 0.5) b = 0;
  else if (q > 0.25) b *= 0.25;
  else if (relief > 2) b *= 3;
  else if (relief > 1.5) b *= 2;
  p.working->StatSet = 1;
  double e = std::min(7.0, CalcPitcherRateStats(p, slot, r, 1).EarnedRunAverage);
  // A worse earned-run average raises the blowout weight: 3.00 multiplies it by about 0.44, the
  // cap of 7 by about 2.42.
  b = b * (e / 4.5) * (e / 4.5);
  b = std::min(b, g);
  if (gs > 0.75 * g || sv > 0.2 * g) b = 0;
  b = std::min(b, 99.0);
  int blowout = ChartByte(b);

  std::array<int*, 7> values = {&c1, &c2, &s1, &s2, &rotation, &longRelief, &blowout};
  if (!quality) {
    // Brings a short season to a 162-game scale, at most threefold: a divisor of 60 gives 2.7.
    // Capping the values at 80 first keeps the product within 240. The pointers change the locals,
    // so the result is filled in only afterwards.
    double f = std::min(3.0, 162 / ExpectedSeasonDivisor(p, slot, r));
    for (int* v : values) *v = ChartByte(std::min(*v, 80) * f);
  }
  out.closer[0] = c1;
  out.closer[1] = c2;
  out.setup[0] = s1;
  out.setup[1] = s2;
  out.rotation = rotation;
  out.longRelief = longRelief;
  out.blowout = blowout;
  return out;
}

int ReliefPlace(int place) { return place <= 5 ? 6 - place : 0; }
// Places 1 to 5 become 14 down to 10 and places 6 to 12 become 7 down to 1. The unused 8 and 9
// separate the two groups.
int RotationPlace(int place) { return place <= 5 ? 15 - place : place <= 12 ? 13 - place : 0; }

}  // namespace

// Not a pure query: RoleWeights clears this pitcher's chart fields and leaves the raw rotation
// weight in RotationSlot, replacing places set earlier.
PitcherRoleWeights PitcherRoleWeightsOf(Program& p, int slot, int r) {
  if (slot < 1 || slot > kSlotCount || r < 1 || r > kPlaces) return {};
  return RoleWeights(p, slot, r, p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)]);
}

void SetDefaultPitcherRoles(Program& p, int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  auto& players = p.working->PlayerTable[static_cast<std::size_t>(slot)];
  for (int r = 1; r <= kPlaces; ++r) ClearChart(players[static_cast<std::size_t>(r)]);
  PitchingChart c;
  for (int r = 1; r <= kPlaces; ++r) {
    PitcherRoleWeights wt = RoleWeights(p, slot, r, players[static_cast<std::size_t>(r)]);
    auto k = static_cast<std::size_t>(r);
    c.closerLeft[k] = wt.closer[0];
    c.closerRight[k] = wt.closer[1];
    c.setupLeft[k] = wt.setup[0];
    c.setupRight[k] = wt.setup[1];
    c.rotation[k] = wt.rotation;
    c.longRelief[k] = wt.longRelief;
    c.blowout[k] = wt.blowout;
  }

  // Works on whole lists, so every pitcher's weights must be gathered first.
  SpreadToShares(c.closerLeft);
  SpreadToShares(c.closerRight);
  SpreadToShares(c.setupLeft);
  SpreadToShares(c.setupRight);
  SpreadToShares(c.blowout);
  SpreadToShares(c.longRelief);
  SpreadToShares(c.blowout);
  SpreadToShares(c.rotation);

  RosterValues closerLeft = ChartPlaces(c.closerLeft, true, ReliefPlace);
  RosterValues closerRight = ChartPlaces(c.closerRight, true, ReliefPlace);
  RosterValues setupLeft = ChartPlaces(c.setupLeft, false, ReliefPlace);
  RosterValues setupRight = ChartPlaces(c.setupRight, false, ReliefPlace);
  RosterValues longRelief = ChartPlaces(c.longRelief, false, ReliefPlace);
  RosterValues blowout = ChartPlaces(c.blowout, false, ReliefPlace);
  RosterValues rotation = ChartPlaces(c.rotation, true, RotationPlace);
  for (int r = 1; r <= kPlaces; ++r) {
    auto k = static_cast<std::size_t>(r);
    PlayerRecord& rec = players[k];
    rec.CloserChoice = {static_cast<std::uint8_t>(closerLeft[k]), static_cast<std::uint8_t>(closerRight[k])};
    rec.SetupChoice = {static_cast<std::uint8_t>(setupLeft[k]), static_cast<std::uint8_t>(setupRight[k])};
    rec.LongReliefChoice = static_cast<std::uint8_t>(longRelief[k]);
    rec.BlowoutReliefChoice = static_cast<std::uint8_t>(blowout[k]);
    // Replaces the raw weight that RoleWeights left in this field with the final rotation place.
    rec.RotationSlot = static_cast<std::uint8_t>(rotation[k]);
  }
}

}  // namespace bb
