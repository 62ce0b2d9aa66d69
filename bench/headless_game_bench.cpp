// Whole games between the two fixture teams, played headless: games and plate
// appearances per second, in plate-appearance mode and pitch by pitch. Wall-clock
// rates move with the machine's load; bench/count_instructions.sh gives the
// instructions per game, which do not.
#include <benchmark/benchmark.h>

#include "bench_games.h"

namespace {

void PlayGames(benchmark::State& state, bench::GameMode mode) {
  bench::GameBench b(mode);
  long games = 0, plateAppearances = 0, unfinished = 0;
  for (auto _ : state) {
    bench::PlayedGame g = bench::PlayOneGame(b.p);
    ++games;
    unfinished += g.finished ? 0 : 1;
    plateAppearances += g.plateAppearances;
  }
  state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["plate_appearances"] =
      benchmark::Counter(static_cast<double>(plateAppearances), benchmark::Counter::kIsRate);
  state.counters["unfinished"] = static_cast<double>(unfinished);
  state.counters["era_norms"] = b.norms ? 1 : 0;
}

void BM_HeadlessGame(benchmark::State& state) { PlayGames(state, bench::GameMode::kPlateAppearance); }
BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond);

void BM_HeadlessPitchByPitchGame(benchmark::State& state) { PlayGames(state, bench::GameMode::kPitchByPitch); }
BENCHMARK(BM_HeadlessPitchByPitchGame)->Unit(benchmark::kMillisecond);

}  // namespace
