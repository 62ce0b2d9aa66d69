// The league's roster analysis: the light team load against the full one.
#include <benchmark/benchmark.h>

#include "league_tally.h"

namespace {

// The fixture league is built before the loop, so only the tally is timed. Each iteration passes
// the same tables, and the clubs counter reads what the last one left in them, 120 if every
// generated club had a player counted.
void BM_LeagueTallyLight(benchmark::State& state) {
  bench::LeagueTallyBench b;
  bb::RosterAnalysisTables tables;
  for (auto _ : state) {
    bb::TallyLeagueRosterTotalsLight(b.p, tables);
    benchmark::DoNotOptimize(tables.RosterPlayerCount[1]);
  }
  state.counters["clubs"] = bench::Clubs(tables);
}
BENCHMARK(BM_LeagueTallyLight)->Unit(benchmark::kMillisecond);

void BM_LeagueTallyLoadTeam(benchmark::State& state) {
  bench::LeagueTallyBench b;
  bb::RosterAnalysisTables tables;
  for (auto _ : state) {
    bb::TallyLeagueRosterTotals(b.p, tables);
    benchmark::DoNotOptimize(tables.RosterPlayerCount[1]);
  }
  state.counters["clubs"] = bench::Clubs(tables);
}
BENCHMARK(BM_LeagueTallyLoadTeam)->Unit(benchmark::kMillisecond);

}  // namespace
