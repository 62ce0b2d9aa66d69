// The player card's game logs over a 162-game season with box files: the first
// build, which reads every game's box header, against a rebuild from the headers
// kept for the card's life.
#include <benchmark/benchmark.h>

#include "card_logs.h"

namespace {

void BM_CardLogsFirstBuild(benchmark::State& state) {
  bench::CardLogsBench logs;
  for (auto _ : state) {
    bb::GameLogHeaderCache headers;
    benchmark::DoNotOptimize(logs.Build(headers));
  }
}
BENCHMARK(BM_CardLogsFirstBuild);

void BM_CardLogsRebuild(benchmark::State& state) {
  bench::CardLogsBench logs;
  bb::GameLogHeaderCache headers;
  logs.Build(headers);
  for (auto _ : state) benchmark::DoNotOptimize(logs.Build(headers));
}
BENCHMARK(BM_CardLogsRebuild);

}  // namespace
