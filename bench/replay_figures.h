// The arithmetic of the season replay: a league's counts, its rates, the sampling
// error of one replay's rate, and the correlations of replayed against real figures.
// Plain numbers only, so the figures can be checked by hand.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace bench {

// What a league (or one club) did over a season. Every count is a double so real
// clubs can be weighted by the share of their games that the replay played.
struct LeagueCounts {
  double games = 0;  // team-games
  double runs = 0;
  double runsSquared = 0;  // the sum over team-games of the runs squared (0: unknown)
  double atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0;
  double walks = 0, strikeouts = 0, hitByPitch = 0, sacrificeFlies = 0;
  double stolenBases = 0, errors = 0;
  // Per team-game figures of the field and the bases: caught stealing, double plays
  // turned and the outfielders' assists.
  double caughtStealing = 0, doublePlays = 0, outfieldAssists = 0;

  // Adds `weight` times every count of `other`.
  void Add(const LeagueCounts& other, double weight = 1.0);
  // Every count divided by n (the counts of one replay out of n).
  LeagueCounts Per(double n) const;
};

enum class Rate {
  RunsPerGame,
  Average,
  OnBase,
  Slugging,
  Doubles,     // per 1000 at-bats
  Triples,     // per 1000 at-bats
  HomeRuns,    // per 1000 at-bats
  Walks,       // per 1000 at-bats
  Strikeouts,  // per 1000 at-bats
  HomeRunsPerPa,    // per 1000 plate appearances
  WalksPerPa,       // per 1000 plate appearances
  StrikeoutsPerPa,  // per 1000 plate appearances
  HitByPitchPerPa,  // per 1000 plate appearances
  StolenBases,      // per team-game
  CaughtStealing,   // per team-game
  DoublePlays,      // per team-game
  Errors,           // per team-game
  OutfieldAssists,  // per team-game
};
inline constexpr std::array<Rate, 18> kRates{
    Rate::RunsPerGame,   Rate::Average,       Rate::OnBase,          Rate::Slugging,        Rate::Doubles,
    Rate::Triples,       Rate::HomeRuns,      Rate::Walks,           Rate::Strikeouts,      Rate::HomeRunsPerPa,
    Rate::WalksPerPa,    Rate::StrikeoutsPerPa, Rate::HitByPitchPerPa, Rate::StolenBases, Rate::CaughtStealing,
    Rate::DoublePlays,   Rate::Errors,        Rate::OutfieldAssists};

// The label of a rate in the tables ("R/G", "AVG", "2B/1000AB", ...).
std::string_view RateName(Rate rate);
// Digits after the point the tables print.
int RateDecimals(Rate rate);

// The rate of a league's counts; 0 when its denominator is 0.
double RateOf(const LeagueCounts& c, Rate rate);

// The standard error of the rate from one season's counts, as if the season were drawn
// again. Rates per at-bat or per plate appearance are binomial; slugging takes the
// spread of total bases per at-bat from the hit counts; runs per game take the spread
// of the team-games' runs (runsSquared), or a Poisson count when that is unknown;
// the other figures per game are Poisson counts.
double StandardError(const LeagueCounts& c, Rate rate);

// One line of a replay table: the replay's rate against the real one.
struct Comparison {
  double replay = 0, real = 0;
  double differencePercent = 0;  // (replay - real) / real * 100; 0 when real is 0
  double standardError = 0;      // of one replay
  double differenceInErrors = 0;  // (replay - real) / standardError; 0 when the error is 0
};
// `oneReplay` gives the standard error (the counts of a single replay); `replay` the
// rate (all replays together, or the same single one).
Comparison Compare(const LeagueCounts& replay, const LeagueCounts& oneReplay, const LeagueCounts& real, Rate rate);

// How far a replayed rate may stand from the real one and still give the real season:
// three standard errors of one replay, or a band where a rate's noise is below what
// matters to a user (runs per game 2 %, the average .003, home runs, walks and
// strikeouts per plate appearance 5 %), whichever is larger.
double Tolerance(Rate rate, const Comparison& c);
inline bool WithinTolerance(Rate rate, const Comparison& c) {
  return c.replay - c.real <= Tolerance(rate, c) && c.real - c.replay <= Tolerance(rate, c);
}

// Ranks from 1 (smallest); tied values share the mean of their ranks.
std::vector<double> Ranks(const std::vector<double>& values);
// Pearson's correlation; 0 when either side has no spread or the sizes differ or are below 2.
double Correlation(const std::vector<double>& a, const std::vector<double>& b);
// Spearman's rank correlation: Pearson's over the ranks (ties averaged).
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace bench
