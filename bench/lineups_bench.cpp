// The computer's pre-game lineups of both fixture teams: starters, lineups and
// batting orders, and the same with a visiting team that has no catcher.
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

#include "../tests/support/fixture_league.h"

namespace {

// GameUnderway is N while InitGameSession runs, and GameInProgress turns to Y only after it. Both
// sides get manager kind C once the session has been set up.
void SetUpGame(bb::Program& p) {
  bb::GameState& g = *p.game;
  p.session.GameKind = "L";
  p.session.GameUnderway = "N";
  g.ScheduleMonth = 6;
  g.ScheduleDay = 15;
  bb::InitGameSession(p);
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  p.session.GameInProgress = "Y";
}

// The teams are loaded once, but SetUpGame runs inside the timed loop so that each pass starts
// from a newly initialized session. The reported time therefore covers the set-up as well as the
// lineups.
void RunLineups(benchmark::State& state, bool withoutCatcher) {
  bench::BenchProgram b("lineups");
  bb::test::LoadFixtureEraTable(b.p, bench::BuiltEraTable());
  bb::test::LoadFixtureTeams(b.p);
  if (withoutCatcher) {
    // Player rows count from 1. Zeroing the games at position 2 for the whole team in slot 1
    // leaves it nobody with games as catcher.
    for (int r = 1; r <= bb::test::kFixturePlayersPerTeam; ++r)
      b.p.working->PlayerTable[1][r].FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(bb::kRealKind, 2))]
          .GamesAtPosition = 0;
  }
  long calls = 0;
  for (auto _ : state) {
    SetUpGame(b.p);
    bb::SetBothComputerLineups(b.p);
    benchmark::DoNotOptimize(b.p.game->PlayerAtPosition);
    ++calls;
  }
  // The library divides a rate counter by the measured time: 500 calls in 0.25 seconds show as
  // 2000 per second.
  state.counters["lineups"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
}

void BM_SetBothComputerLineups(benchmark::State& state) { RunLineups(state, false); }
void BM_SetBothComputerLineupsWithoutCatcher(benchmark::State& state) { RunLineups(state, true); }
BENCHMARK(BM_SetBothComputerLineups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetBothComputerLineupsWithoutCatcher)->Unit(benchmark::kMicrosecond);

}  // namespace
