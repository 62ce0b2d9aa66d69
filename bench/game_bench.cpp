// Benchmarks of whole games and seasons. Until a game can be played headless this
// measures the draw routines every play leans on.
#include <benchmark/benchmark.h>

#include "program/program.h"
#include "program/random_draws.h"

static void BM_RandomInt(benchmark::State& state) {
  bb::Program p;
  p.rng.Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(bb::RandomInt(p, 1000));
}
BENCHMARK(BM_RandomInt);
