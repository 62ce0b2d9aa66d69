// Whole games between the two fixture teams, played headless: games and plate
// appearances per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench_program.h"
#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/working_set.h"

// The fixture teams the tests use, built by the same code.
#include "../tests/support/fixture_league.cpp"

namespace {

namespace fs = std::filesystem;

int PlateAppearances(const bb::GameState& g) {
  int n = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int inning = 1; inning <= g.Inning; ++inning) n += g.InningBatters[side][bb::InningRow(inning)];
  }
  return n;
}

// The era table the build put in its program folder, beside the bench's own folder.
std::string BuiltEraTable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : (exe.parent_path().parent_path() / "program" / "Baseball-Era.dat").string();
}

void BM_HeadlessGame(benchmark::State& state) {
  bb::bench::BenchProgram b("games", 20240601);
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
