// Whole games between the two fixture teams, played headless: games and plate
// appearances per second.
#include <benchmark/benchmark.h>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/working_set.h"
#include "bench_program.h"

// The fixture teams the tests use, built by the same code.
#include "../tests/support/fixture_league.cpp"

namespace {

using bench::BenchProgram;
using bench::BuiltEraTable;

int PlateAppearances(const bb::GameState& g) {
  int n = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int inning = 1; inning <= g.Inning; ++inning) n += g.InningBatters[side][bb::InningRow(inning)];
  }
  return n;
}

void BM_HeadlessGame(benchmark::State& state) {
  BenchProgram b;
  bool norms = bb::test::LoadFixtureEraTable(b.p, BuiltEraTable());
  bb::test::LoadFixtureTeams(b.p);
  long games = 0, plateAppearances = 0, unfinished = 0;
  for (auto _ : state) {
    bb::StartHeadlessGame(b.p);
    bb::HeadlessGameResult r = bb::PlayHeadlessGame(b.p);
    ++games;
    unfinished += r.finished ? 0 : 1;
    plateAppearances += PlateAppearances(*b.p.game);
  }
  state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["plate_appearances"] =
      benchmark::Counter(static_cast<double>(plateAppearances), benchmark::Counter::kIsRate);
  state.counters["unfinished"] = static_cast<double>(unfinished);
  state.counters["era_norms"] = norms ? 1 : 0;
}
BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond);

}  // namespace
