/*
 * Turns a player's real-season totals into limits on how he may be used. Role tiers come from his
 * shares of starts, relief games and saves and go into his record, while the catching limit comes
 * from games caught over season games and is kept in the working set. Neither result feeds the
 * other, so they can be worked out in either order.
 */
#include "store/gameday/pitcher_roles.h"

#include <algorithm>

#include "program/program.h"
#include "program/working_set.h"

namespace bb {
namespace {

int StarterTier(double startShare) { return startShare > 0.25 ? 2 : startShare > 0.05 ? 1 : 0; }
int ReliefTier(double reliefShare) { return reliefShare > 0.3 ? 2 : reliefShare > 0.05 ? 1 : 0; }
int CloserTier(double savesPerRelief) { return savesPerRelief > 0.2 ? 2 : savesPerRelief > 0.05 ? 1 : 0; }

}  // namespace

void SetUsageTiers(PlayerRecord& r) {
  r.StarterRating = 0;
  r.ReliefRating = 0;
  r.CloserRating = 0;
  const PitchingTotalsLine& t = r.PitchingTotals[kRealKind - 1];
  double g = t.GamesPitched;
  double gs = t.GamesStarted;
  double sv = t.Saves;
  if (g == 0) return;
  int starter = StarterTier(gs / g);
  int relief = ReliefTier((g - gs) / g);
  // With 40 games, 10 starts and 7 saves, the start share of 0.25 is not above 0.25 and gives tier
  // 1, the relief share of 0.75 gives 2, and 7 saves in 30 relief games give 2. The test avoids
  // dividing by zero when every game was a start.
  int closer = gs < g ? CloserTier(sv / (g - gs)) : 0;
  if (sv == 0) closer = 0;
  if (gs == 0) starter = 0;
  if (gs == g) {
    starter = 2;
    relief = 0;
    closer = 0;
  }
  // Relief never ranks below closer: 20 games with 18 starts and 1 save give relief tier 1 but
  // closer tier 2, so relief becomes 2.
  relief = std::max(relief, closer);
  r.StarterRating = static_cast<std::uint8_t>(starter);
  r.ReliefRating = static_cast<std::uint8_t>(relief);
  r.CloserRating = static_cast<std::uint8_t>(closer);
}

void SetPlayerUsageFlags(Program& p, int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  WorkingSet& w = *p.working;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    PlayerRecord& r = w.PlayerTable[slot][i];
    if (r.PlayerTeamNumber == w.CurrentTeam) SetUsageTiers(r);
  }
}

double CatchingStreakLimitFor(int gamesCaught, int seasonGames) {
  double c = gamesCaught;
  double n = std::max(seasonGames, 1);
  double r = c / n;
  if (r >= 0.99) return 199;  // an everyday catcher
  double limit = 1.5 * c / (n - c + 0.001);
  // From 10 games caught on, the share sets a minimum: 120 of 162 gives about 4.3 by the formula
  // but 9 by the 0.6 step. From 0.9 up the formula is replaced, so 150 of 162 gives about 25.
  if (c >= 10) {
    if (r >= 0.9) limit = 12 + 500 * (r - 0.9);
    else if (r >= 0.85) limit = std::max(limit, 12.0);
    else if (r >= 0.8) limit = std::max(limit, 11.0);
    else if (r >= 0.75) limit = std::max(limit, 10.0);
    else if (r >= 0.6) limit = std::max(limit, 9.0);
    else if (r >= 0.5) limit = std::max(limit, 8.0);
    else if (r >= 0.4) limit = std::max(limit, 7.0);
    else if (r >= 0.3) limit = std::max(limit, 5.0);
    else if (r >= 0.15) limit = std::max(limit, 4.0);
  }
  return std::clamp(limit, 3.0, 199.0);
}

double ComputePlayingTimeFactor(Program& p, int slot, int rosterIndex) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return 199;
  WorkingSet& w = *p.working;
  const PlayerRecord& r = w.PlayerTable[slot][rosterIndex];
  // This is a reference, so assigning to it below stores the limit in the working set.
  double& limit = w.CatchingStreakLimit[slot][rosterIndex];
  if (r.StatYear == 0) {
    // Nothing to go by: keep the limit worked out before, or none at all.
    if (limit < 3) limit = 199;
    return limit;
  }
  int& seasonGames = w.PlayerSeasonGames[slot][rosterIndex];
  if (seasonGames < 1) seasonGames = 1;
  int caught = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition;
  limit = CatchingStreakLimitFor(caught, seasonGames);
  return limit;
}

}  // namespace bb
