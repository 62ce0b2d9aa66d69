/*
 * Feeds one era row and a set of park weights into the runs-created formula, once for each
 * batter's hand, and mixes the two results. The neutral figure takes the same path with park 1, so
 * both figures carry the same rounding and the same floor and can be compared. Results go only
 * into the caller's RunEnvironment, and a failed lookup returns early instead of reporting an
 * error.
 */
#include "engine/stats/run_environment.h"

#include <algorithm>
#include <cmath>

#include "program/program.h"
#include "engine/stats/rate_text.h"
#include "platform/numbers/numbers.h"
#include "records/park/ballpark_record.h"
#include "program/catalog_state.h"
#include "program/era_state.h"

namespace bb {

namespace {

// The neutral park is a row of the ballpark table like any other: its weights come from its stored
// factors and are not assumed to be 1.
constexpr int kNeutralPark = 1;

bool YearInRange(int year) { return year >= kFirstFactorYear && year <= kLastFactorYear; }

// Null means the era table has no such season, so callers test the pointer before using it.
const EraRecord* LeagueRow(Program& p, int league, int year) {
  if (!EraRecordTable::Contains(league, year)) return nullptr;
  return &p.era->EraTable(league, year);
}

// A stored 100 gives 1.0, 120 gives 1.1 and 0 gives 0.5, so a weight never reaches zero.
double Weight(std::uint8_t stored) { return (stored + 100.0) / 200.0; }

// Left-handed batters once, right-handed batters twice.
double Mix(double left, double right) { return (left + 2 * right) / 3; }

}  // namespace

ParkRunWeights ParkRunWeightsOf(Program& p, int park, int hand, int year) {
  ParkRunWeights w;
  const auto& parks = p.catalog->BallparkTable;
  // Index 0 counts as no park. Any failed test returns the untouched weights, all 1.
  if (park < 1 || park >= static_cast<int>(parks.size()) || !YearInRange(year) || (hand != 1 && hand != 2)) return w;
  const auto& f = parks[static_cast<std::size_t>(park)].ParkYearFactors;
  std::size_t at = ParkFactorIndex(hand, year);
  w.Hits = Weight(f[kParkHits][at]);
  w.Doubles = Weight(f[kParkDoubles][at]);
  w.Triples = Weight(f[kParkTriples][at]);
  w.HomeRuns = Weight(f[kParkHomeRuns][at]);
  return w;
}

double RunsPerGameOf(const EraRecord& e, const ParkRunWeights& w) {
  double h = e.EraHits, d = e.EraDoubles, t = e.EraTriples, hr = e.EraHomeRuns;
  double bb = e.EraWalks, k = e.EraStrikeouts, hbp = e.EraHitByPitch;
  double sh = e.EraSacrificeHits, sf = e.EraSacrificeFlies, sb = e.EraStolenBases, gidp = e.EraDoublePlays;
  // Caught stealing is taken as half the stolen bases.
  double a = w.Hits * h + bb + hbp - 0.5 * sb - gidp;
  // Singles come from the unweighted counts. The park's hit weight therefore acts only in a, and
  // its extra-base weights only in b.
  double singles = h - d - t - hr;
  double b = 1.125 * singles + 1.69 * w.Doubles * d + 3.02 * w.Triples * t + 3.73 * w.HomeRuns * hr +
             0.29 * (bb + hbp) + 0.492 * (sh + sf + sb);
  double runs = (a * b - 0.04 * k) / std::max(1.0, 1000 + bb + hbp + sh + sf);
  // Outs per 1000 at-bats over 26: 260 hits, 20 steals and 20 double plays leave 770 outs, about
  // 29.6 games.
  double games = std::max(1.0, (1000 - h + 0.5 * sb + gidp) / 26);
  double x = runs / games;
  if (x > 0 && x < 100) x = ParseStatText(FormatNumber(x, "###0.0"));
  // An infinite or NaN result also becomes 2, so a figure from here can serve as a divisor.
  return std::isfinite(x) && x >= 2 ? x : 2;
}

void CalcLeagueRunsPerGame(Program& p, int year, int league, RunEnvironment& env) {
  if (!YearInRange(year)) return;
  const EraRecord* row = LeagueRow(p, league, year);
  if (row == nullptr) return;
  double left = RunsPerGameOf(*row, ParkRunWeightsOf(p, kNeutralPark, 1, year));
  double right = RunsPerGameOf(*row, ParkRunWeightsOf(p, kNeutralPark, 2, year));
  // Hands at 4.4 and 4.7 mix to (4.4 + 9.4) / 3 = 4.6; the mix itself is not rounded again.
  env.LeagueRunsPerGame = Mix(left, right);
}

void CalcLeagueRunEnvironment(Program& p, int year, int league, int park, RunEnvironment& env) {
  CalcLeagueRunsPerGame(p, year, league, env);
  env.ParkRunsPerGame.fill(0);
  if (!YearInRange(year) || park < 1 || park > kParkCount) return;
  const EraRecord* row = LeagueRow(p, league, year);
  if (row == nullptr) return;
  // Hands index the array directly, so element 0 stays 0.
  for (int hand = 1; hand <= 2; ++hand)
    env.ParkRunsPerGame[static_cast<std::size_t>(hand)] = RunsPerGameOf(*row, ParkRunWeightsOf(p, park, hand, year));
  env.ParkRunsPerGame[3] = Mix(env.ParkRunsPerGame[1], env.ParkRunsPerGame[2]);
}

}  // namespace bb
