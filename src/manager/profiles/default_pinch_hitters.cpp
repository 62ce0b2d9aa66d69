// The pinch-hit order against each hand: good bench bats with the platoon edge
// first; regulars, utility infielders, catchers and pitchers last or not at all.
#include <algorithm>

#include "engine/stats/batter_rates.h"
#include "engine/stats/rate_text.h"
#include "manager/default_manager.h"
#include "manager/profiles/default_weights.h"
#include "manager/profiles/profile_tools.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

using namespace profile;

namespace {

// A bench player's bat counts for more the fewer times a game he came up.
double BenchFactor(double v, double perGame) {
  // The caps keep each boosted tier within a byte: 40 * 6 + 6 = 246, 60 * 4 + 4 = 244, 120 * 2 + 2
  // = 242 and 240 + 1 = 241. A bat worth 50 becomes 246 at 1.4 times up a game but 35 at 3.6.
  if (perGame < 1.5) return std::min(v, 40.0) * 6 + 6;
  if (perGame < 2) return std::min(v, 60.0) * 4 + 4;
  if (perGame < 2.5) return std::min(v, 120.0) * 2 + 2;
  if (perGame < 3) return std::min(v, 240.0) + 1;
  if (perGame < 3.5) return v * 0.8;
  if (perGame < 4) return v * 0.7;
  return v * 0.6;
}

// The weight of the player at r against pitchers of `hand` (0 = not in the chart).
double PinchHitWeight(Program& p, int slot, int r, const PlayerRecord& rec, int hand) {
  if (hand < 1 || hand > 2) return 0;
  const int pitched = RealPitching(rec).GamesPitched;
  if (!OfProfileTeam(p, slot, r) || pitched >= 4) return 0;
  // StatSet is shared by the working set and stays at 1 after the call.
  p.working->StatSet = 1;
  RateStatContext ctx;
  double v = ParseStatText(CalcBatterRateStats(p, slot, r, 1, ctx).SplitRcText[static_cast<std::size_t>(hand)]);
  const int played = RealGamesPlayedOf(rec);
  if (pitched != 0 || played <= 4) return 0;
  // Hand 1 is a left-handed pitcher and 2 a right-handed one, so the edge goes to the opposite
  // side: a value of 4 becomes 30. Any other Bats value gets no bonus.
  if ((rec.Bats == 'L' && hand == 2) || (rec.Bats == 'R' && hand == 1)) v = 5 * v + 10;
  if (RealAtBatsVs(rec, hand) < 30) v *= 0.25;
  const int ab = rec.CombinedBattingLine.AtBats, walks = rec.CombinedBattingLine.BasesOnBalls;
  // The extra game in the divisor lowers the rate slightly: 100 at-bats and 10 walks in 54 games
  // give 110 / 55 = 2.0, which falls in the tier below 2.5.
  if (ab > 50 || (QualityUsage(p) && ab > 25)) v = BenchFactor(v, static_cast<double>(ab + walks) / (played + 1));
  if (RealGamesAt(rec, 4) > 4 && RealGamesAt(rec, 5) > 4 && RealGamesAt(rec, 6) > 4) v *= 0.05;
  if (!QualityUsage(p)) {
    // The two cuts multiply: 15 games leave a quarter of the weight, 30 games a half.
    if (played < 20) v *= 0.5;
    if (played < 40) v *= 0.5;
  }
  const int caught = RealGamesAt(rec, 2);
  // These multiply too, so a man with 60 games at catcher keeps 0.04 of his weight.
  if (caught > 20) v *= 0.2;
  if (caught > 50) v *= 0.2;
  if (ab > 500) v *= 0.2;
  return std::min(v, 255.0);
}

// The first place is stored as 15 and the fifteenth as 1; later places get 0, the same value as a
// player outside the chart.
int PinchHitPlace(int place) { return place <= 15 ? 16 - place : 0; }

}  // namespace

double PinchHitterWeight(Program& p, int slot, int r, int hand) {
  if (slot < 1 || slot > kSlotCount || r < 1 || r > kPlaces) return 0;
  return PinchHitWeight(p, slot, r, p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)], hand);
}

// Each hand is ranked on its own: the weights of the whole roster are gathered first, since a
// place depends on everyone else's weight, and only then are the places written back.
void SetDefaultPinchHitterOrder(Program& p, int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  auto& players = p.working->PlayerTable[static_cast<std::size_t>(slot)];
  for (int r = 1; r <= kPlaces; ++r) players[static_cast<std::size_t>(r)].PinchHitterChoice.fill(0);
  for (int hand = 1; hand <= 2; ++hand) {
    RosterValues list{};
    for (int r = 1; r <= kPlaces; ++r)
      list[static_cast<std::size_t>(r)] = ChartByte(PinchHitWeight(p, slot, r, players[static_cast<std::size_t>(r)], hand));
    RosterValues places = ChartPlaces(list, false, PinchHitPlace);
    for (int r = 1; r <= kPlaces; ++r)
      players[static_cast<std::size_t>(r)].PinchHitterChoice[static_cast<std::size_t>(hand - 1)] =
          static_cast<std::uint8_t>(places[static_cast<std::size_t>(r)]);
  }
}

}  // namespace bb
