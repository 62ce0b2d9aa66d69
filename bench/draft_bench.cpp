// A round-by-round draft of 30 teams over 40 rounds, every general manager a
// computer, on a generated league of 30 teams of 25 players and 3,000 free agents.
// Each pick loads the team on the clock, scores every free agent and commits the
// team, the player and the draft log; the measure is a pick against one build of
// the pool, both timed in the same run. A pick should stay a small share of a pool
// build and must not grow as the draft goes on (the second half's picks against
// the first half's).
#include <benchmark/benchmark.h>

#include <chrono>

#include "draft_league.h"
#include "roster/draft/draft_flow.h"

namespace {

using bench::DraftLeague;
using bench::kRounds;
using bench::kTeams;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The whole draft, one pick at a time, then one pool build: the figures per pick and
// per build, their ratio, and the second half's picks against the first half's.
void BM_ThirtyTeamFortyRoundDraft(benchmark::State& state) {
  DraftLeague league;
  bb::Program& p = league.bp.p;
  double pickSeconds = 0, poolSeconds = 0, firstHalf = 0, secondHalf = 0;
  long long picks = 0, builds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    league.Reset();
    bb::DraftFlow flow;
    state.ResumeTiming();
    for (int k = 1; k <= kTeams * kRounds; ++k) {
      const auto start = std::chrono::steady_clock::now();
      const bb::DraftRun run = bb::ContinueDraft(p, flow);
      const double took = Seconds(std::chrono::steady_clock::now() - start);
      if (run.PicksMade != 1) state.SkipWithError("a pick was not made");
      pickSeconds += took;
      (k <= kTeams * kRounds / 2 ? firstHalf : secondHalf) += took;
      ++picks;
    }
    const auto start = std::chrono::steady_clock::now();
    bb::LoadAgents(p);
    poolSeconds += Seconds(std::chrono::steady_clock::now() - start);
    ++builds;
  }
  state.counters["us_per_pick"] = 1e6 * pickSeconds / static_cast<double>(picks);
  state.counters["ms_per_pool_build"] = 1e3 * poolSeconds / static_cast<double>(builds);
  state.counters["pick_over_pool_build"] = (pickSeconds / static_cast<double>(picks)) / (poolSeconds / static_cast<double>(builds));
  state.counters["late_over_early_picks"] = secondHalf / firstHalf;
  state.SetItemsProcessed(picks);
}
BENCHMARK(BM_ThirtyTeamFortyRoundDraft)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
