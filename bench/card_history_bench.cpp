// The player card's History tab over a generated encyclopedia of 36,000 records:
// the first display, which reads every record's names, against a display from the
// kept keys.
#include <benchmark/benchmark.h>

#include "card_history.h"

namespace {

void BM_CardHistoryFirstDisplay(benchmark::State& state) {
  bench::CardHistoryBench history;
  for (auto _ : state) {
    history.DropKeys();
    benchmark::DoNotOptimize(history.Show());
  }
}
BENCHMARK(BM_CardHistoryFirstDisplay);

void BM_CardHistoryFromTheKeys(benchmark::State& state) {
  bench::CardHistoryBench history;
  history.Show();
  for (auto _ : state) benchmark::DoNotOptimize(history.Show());
}
BENCHMARK(BM_CardHistoryFromTheKeys);

}  // namespace
