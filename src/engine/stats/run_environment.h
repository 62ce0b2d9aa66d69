// How many runs a league season produced per game, in the neutral park and in a
// given park, by the runs-created formula applied to the league's rates per 1000
// at-bats. Screens take the park figure over the neutral one as a park factor.
#pragma once

#include <array>

#include "store/catalog/era_table.h"

namespace bb {

struct Program;

struct RunEnvironment {
  double LeagueRunsPerGame = 0;                // the neutral park, both hands mixed
  std::array<double, 4> ParkRunsPerGame{};     // 1 left-handed batters, 2 right-handed, 3 the mix
};

// A park's weights on the hits, doubles, triples and home runs of the league rates:
// (stored factor + 100) / 200, so a park counts with half its deviation from 100.
struct ParkRunWeights {
  double Hits = 1, Doubles = 1, Triples = 1, HomeRuns = 1;
};

// The stored factors of park `park` for a batter's hand (1 left, 2 right) and year
// turned into weights; a park the table does not hold counts as neutral.
ParkRunWeights ParkRunWeightsOf(Program& p, int park, int hand, int year);

// Runs per game of one league season under a park's weights, rounded to one decimal
// and at least 2.
double RunsPerGameOf(const EraRecord& league, const ParkRunWeights& w);

// The neutral-park figure: (left + 2 x right) / 3 into LeagueRunsPerGame. A year
// outside 1876..2050 or a league the era table does not hold changes nothing.
void CalcLeagueRunsPerGame(Program& p, int year, int league, RunEnvironment& env);
// The neutral figure first, then ParkRunsPerGame zeroed and, for a year in 1876..2050
// and a park in 1..1000, filled for both hands and their mix.
void CalcLeagueRunEnvironment(Program& p, int year, int league, int park, RunEnvironment& env);

}  // namespace bb
