// The roster window's redraw of a team half-way through its season (roster_redraw.h),
// with the opponents' records kept between redraws and read afresh each time.
#include <benchmark/benchmark.h>

#include "roster_redraw.h"

namespace {

void RunRedraws(benchmark::State& state, bool cached) {
  bench::RedrawBench r;
  bench::Redraw(r, false);
  for (auto _ : state) benchmark::DoNotOptimize(bench::Redraw(r, cached));
}

void BM_RosterRedrawCachedOpponents(benchmark::State& state) { RunRedraws(state, true); }
void BM_RosterRedrawUncachedOpponents(benchmark::State& state) { RunRedraws(state, false); }
BENCHMARK(BM_RosterRedrawCachedOpponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RosterRedrawUncachedOpponents)->Unit(benchmark::kMicrosecond);

}  // namespace
