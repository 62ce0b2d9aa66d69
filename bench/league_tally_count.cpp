// The league's roster analysis over 120 clubs, a fixed number of times with the
// light team load and as many with the full one, so a profiler can compare them:
//   bb_league_tally_count <runs>
// bench/count_instructions.sh <build> tally <runs> runs it under callgrind.
#include <cstdio>
#include <cstdlib>

#include "league_tally.h"

// The fixture clubs the tests use, built by the same code.
#include "../tests/support/fixture_league.cpp"

namespace bench {

[[gnu::noinline]] void TallyLight(LeagueTallyBench& b, bb::RosterAnalysisTables& t, int runs) {
  for (int i = 0; i < runs; ++i) bb::TallyLeagueRosterTotalsLight(b.p, t);
}

[[gnu::noinline]] void TallyLoadTeam(LeagueTallyBench& b, bb::RosterAnalysisTables& t, int runs) {
  for (int i = 0; i < runs; ++i) bb::TallyLeagueRosterTotals(b.p, t);
}

}  // namespace bench

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
  if (runs < 1) return 2;
  bench::LeagueTallyBench b;
  bb::RosterAnalysisTables light, full;
  bench::TallyLight(b, light, runs);
  bench::TallyLoadTeam(b, full, runs);
  const bool same = bench::SameTallies(light, full);
  std::printf("runs %d clubs %d tallies %s\n", runs, bench::Clubs(light), same ? "equal" : "DIFFER");
  return same ? 0 : 1;
}
