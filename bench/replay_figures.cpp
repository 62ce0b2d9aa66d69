/*
 * Turns a league's summed counts into rates and measures how far a replayed rate stands from the
 * real one. RateOf and StandardError sort a rate the same way: first a switch for rates with a
 * formula of their own, then PerGameCount, and last a rate per 1000 at-bats or plate appearances.
 * Compare calls both, and Tolerance works from the Comparison it fills. The ranking and
 * correlation functions at the end take plain vectors and use none of the counts.
 */
#include "replay_figures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace bench {

// Per also works through this list, so a count left out here would stay 0 in its result too.
void LeagueCounts::Add(const LeagueCounts& o, double w) {
  games += w * o.games;
  runs += w * o.runs;
  runsSquared += w * o.runsSquared;
  atBats += w * o.atBats;
  hits += w * o.hits;
  doubles += w * o.doubles;
  triples += w * o.triples;
  homeRuns += w * o.homeRuns;
  walks += w * o.walks;
  strikeouts += w * o.strikeouts;
  hitByPitch += w * o.hitByPitch;
  sacrificeFlies += w * o.sacrificeFlies;
  stolenBases += w * o.stolenBases;
  errors += w * o.errors;
  caughtStealing += w * o.caughtStealing;
  doublePlays += w * o.doublePlays;
  outfieldAssists += w * o.outfieldAssists;
}

LeagueCounts LeagueCounts::Per(double n) const {
  LeagueCounts out;
  // An n of 0 or less gives all-zero counts. runsSquared is a sum over games, so it scales like
  // the rest and runsSquared / games stays the same.
  if (n > 0) out.Add(*this, 1.0 / n);
  return out;
}

std::string_view RateName(Rate rate) {
  switch (rate) {
    case Rate::RunsPerGame: return "R/G";
    case Rate::Average: return "AVG";
    case Rate::OnBase: return "OBP";
    case Rate::Slugging: return "SLG";
    case Rate::Doubles: return "2B/1000AB";
    case Rate::Triples: return "3B/1000AB";
    case Rate::HomeRuns: return "HR/1000AB";
    case Rate::Walks: return "BB/1000AB";
    case Rate::Strikeouts: return "SO/1000AB";
    case Rate::HomeRunsPerPa: return "HR/1000PA";
    case Rate::WalksPerPa: return "BB/1000PA";
    case Rate::StrikeoutsPerPa: return "SO/1000PA";
    case Rate::HitByPitchPerPa: return "HBP/1000PA";
    case Rate::StolenBases: return "SB/G";
    case Rate::CaughtStealing: return "CS/G";
    case Rate::DoublePlays: return "DP/G";
    case Rate::Errors: return "E/G";
    case Rate::OutfieldAssists: return "OFA/G";
  }
  return "?";
}

int RateDecimals(Rate rate) {
  switch (rate) {
    case Rate::Average:
    case Rate::OnBase:
    case Rate::Slugging: return 3;
    case Rate::RunsPerGame:
    case Rate::StolenBases:
    case Rate::CaughtStealing:
    case Rate::DoublePlays:
    case Rate::Errors:
    case Rate::OutfieldAssists: return 2;
    default: return 1;
  }
}

namespace {

double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

double PlateAppearances(const LeagueCounts& c) { return c.atBats + c.walks + c.hitByPitch + c.sacrificeFlies; }

// The count a rate per 1000 at-bats or plate appearances is made of.
double PerAtBatCount(const LeagueCounts& c, Rate rate) {
  switch (rate) {
    case Rate::Doubles: return c.doubles;
    case Rate::Triples: return c.triples;
    case Rate::HomeRuns:
    case Rate::HomeRunsPerPa: return c.homeRuns;
    case Rate::Walks:
    case Rate::WalksPerPa: return c.walks;
    case Rate::HitByPitchPerPa: return c.hitByPitch;
    // Strikeouts and StrikeoutsPerPa both land here, and so would a new rate without a case of its
    // own.
    default: return c.strikeouts;
  }
}

bool PerPlateAppearance(Rate rate) {
  return rate == Rate::HomeRunsPerPa || rate == Rate::WalksPerPa || rate == Rate::StrikeoutsPerPa ||
         rate == Rate::HitByPitchPerPa;
}

// The count of a figure per team-game; negative for a rate that is not one.
double PerGameCount(const LeagueCounts& c, Rate rate) {
  switch (rate) {
    case Rate::StolenBases: return c.stolenBases;
    case Rate::CaughtStealing: return c.caughtStealing;
    case Rate::DoublePlays: return c.doublePlays;
    case Rate::Errors: return c.errors;
    case Rate::OutfieldAssists: return c.outfieldAssists;
    // The marker is negative because 0 is a valid count: callers test for >= 0, so a league
    // without errors still gets a per-game rate of 0.
    default: return -1;
  }
}

// For p = .250 over 10,000 chances this is sqrt(.1875 / 10000), about .0043. The max keeps a p
// outside 0..1 from giving sqrt a negative number.
double Binomial(double p, double n) { return n > 0 ? std::sqrt(std::max(0.0, p * (1 - p)) / n) : 0.0; }

}  // namespace

double RateOf(const LeagueCounts& c, Rate rate) {
  switch (rate) {
    case Rate::RunsPerGame: return Ratio(c.runs, c.games);
    case Rate::Average: return Ratio(c.hits, c.atBats);
    case Rate::OnBase: return Ratio(c.hits + c.walks + c.hitByPitch, PlateAppearances(c));
    case Rate::Slugging: {
      // Hits include the extra-base hits. 10 hits with 2 doubles, 1 triple and 1 home run leave 6
      // singles, so 17 total bases, or .425 over 40 at-bats.
      const double singles = c.hits - c.doubles - c.triples - c.homeRuns;
      return Ratio(singles + 2 * c.doubles + 3 * c.triples + 4 * c.homeRuns, c.atBats);
    }
    default: break;
  }
  if (const double count = PerGameCount(c, rate); count >= 0) return Ratio(count, c.games);
  const double chances = PerPlateAppearance(rate) ? PlateAppearances(c) : c.atBats;
  return 1000.0 * Ratio(PerAtBatCount(c, rate), chances);
}

double StandardError(const LeagueCounts& c, Rate rate) {
  switch (rate) {
    case Rate::RunsPerGame: {
      if (c.games <= 0) return 0;
      // A Poisson count's variance equals its mean, so the error of the total is its square root:
      // 729 runs in 162 games give 27 / 162, about 0.17.
      if (c.runsSquared <= 0) return std::sqrt(c.runs) / c.games;
      const double mean = c.runs / c.games;
      // Rounding can leave this difference just below 0 when the games' runs hardly vary, and sqrt
      // would then return NaN.
      const double variance = std::max(0.0, c.runsSquared / c.games - mean * mean);
      return std::sqrt(variance / c.games);
    }
    case Rate::Average: return Binomial(RateOf(c, rate), c.atBats);
    case Rate::OnBase: return Binomial(RateOf(c, rate), PlateAppearances(c));
    case Rate::Slugging: {
      if (c.atBats <= 0) return 0;
      // Total bases of one at-bat are 0..4: the mean of their squares less the
      // square of their mean is their variance.
      const double singles = c.hits - c.doubles - c.triples - c.homeRuns;
      const double squares = (singles + 4 * c.doubles + 9 * c.triples + 16 * c.homeRuns) / c.atBats;
      const double mean = RateOf(c, rate);
      return std::sqrt(std::max(0.0, squares - mean * mean) / c.atBats);
    }
    default: break;
  }
  if (const double count = PerGameCount(c, rate); count >= 0) return c.games > 0 ? std::sqrt(count) / c.games : 0.0;
  const double chances = PerPlateAppearance(rate) ? PlateAppearances(c) : c.atBats;
  // Binomial needs the bare proportion, so the factor of 1000 comes last; RateOf would return it
  // already scaled.
  return 1000.0 * Binomial(Ratio(PerAtBatCount(c, rate), chances), chances);
}

// Pooled counts passed as oneReplay would shrink the error: nine replays together would show about
// a third of one replay's.
Comparison Compare(const LeagueCounts& replay, const LeagueCounts& oneReplay, const LeagueCounts& real, Rate rate) {
  Comparison out;
  out.replay = RateOf(replay, rate);
  out.real = RateOf(real, rate);
  out.standardError = StandardError(oneReplay, rate);
  const double gap = out.replay - out.real;
  out.differencePercent = out.real != 0 ? 100.0 * gap / out.real : 0.0;
  out.differenceInErrors = out.standardError > 0 ? gap / out.standardError : 0.0;
  return out;
}

// The average's band is absolute, the others a share of the real rate. A real 20 HR/1000PA has a
// band of 1.0, but a standard error of 0.5 widens it to 1.5. Rates without a band rest on the
// standard error alone.
double Tolerance(Rate rate, const Comparison& c) {
  double band = 0;
  switch (rate) {
    case Rate::RunsPerGame: band = 0.02 * std::fabs(c.real); break;
    case Rate::Average: band = 0.003; break;
    case Rate::HomeRunsPerPa:
    case Rate::WalksPerPa:
    case Rate::StrikeoutsPerPa: band = 0.05 * std::fabs(c.real); break;
    default: break;
  }
  return std::max(3 * c.standardError, band);
}

std::vector<double> Ranks(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts positions rather than values, so each rank can be written back to its value's own place.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
    // Places i..j (counted from 0) share ranks i + 1 .. j + 1.
    const double shared = (static_cast<double>(i + 1) + static_cast<double>(j + 1)) / 2.0;
    // For {5, 3, 5} the 3 gets rank 1 and both 5s, in places 1..2, get 2.5, which returns {2.5, 1,
    // 2.5}.
    for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = shared;
    i = j + 1;
  }
  return ranks;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size() || a.size() < 2) return 0;
  const double n = static_cast<double>(a.size());
  const double ma = std::accumulate(a.begin(), a.end(), 0.0) / n;
  const double mb = std::accumulate(b.begin(), b.end(), 0.0) / n;
  double sab = 0, saa = 0, sbb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    sab += (a[i] - ma) * (b[i] - mb);
    saa += (a[i] - ma) * (a[i] - ma);
    sbb += (b[i] - mb) * (b[i] - mb);
  }
  // The sums are not divided by n because it would cancel out. A side with all values equal has a
  // sum of 0 and would divide by zero.
  return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
  // Ranks keeps each input's length, so Correlation's size check still catches unequal inputs.
  return Correlation(Ranks(a), Ranks(b));
}

}  // namespace bench
