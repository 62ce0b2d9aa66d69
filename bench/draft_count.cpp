// The 30-team, 40-round computer draft of bench/draft_league.h, its first twenty
// rounds and its last twenty in functions of their own, then one build of the pool,
// so a profiler can count a pick early and late in the draft against a pool build:
//   bb_draft_count
// bench/draft_count.sh runs it under callgrind.
#include <cstdio>

#include "draft_league.h"
#include "kept_call.h"
#include "roster/draft/draft_flow.h"

namespace bench {

// One "&Continue Draft" a pick (the draft pauses after each); the picks made. Kept
// out of interprocedural optimisation, so the two halves are not folded into one.
BB_KEPT_CALL int DraftPicks(bb::Program& p, bb::DraftFlow& flow, int picks) {
  int made = 0;
  for (int k = 0; k < picks; ++k) made += bb::ContinueDraft(p, flow).PicksMade;
  return made;
}

BB_KEPT_CALL int DraftFirstHalf(bb::Program& p, bb::DraftFlow& flow) { return DraftPicks(p, flow, kTeams * kRounds / 2); }

BB_KEPT_CALL int DraftSecondHalf(bb::Program& p, bb::DraftFlow& flow) { return DraftPicks(p, flow, kTeams * kRounds / 2); }

BB_KEPT_CALL int PoolBuild(bb::Program& p) {
  p.working->DraftPool.FreeAgentsLoaded = "N";
  bb::LoadAgents(p);
  return p.working->DraftPool.LeaguePlayerCount;
}

}  // namespace bench

int main() {
  bench::DraftLeague league;
  bb::Program& p = league.bp.p;
  league.Reset();
  bb::DraftFlow flow;
  const int early = bench::DraftFirstHalf(p, flow);
  const int late = bench::DraftSecondHalf(p, flow);
  const int pooled = bench::PoolBuild(p);
  int rostered = 0;
  for (int t = 1; t <= bench::kTeams; ++t)
    for (int k = 1; k <= bb::kRosterPlaces; ++k)
      if (p.directory->TeamTable[static_cast<std::size_t>(t)].RosterPlayerNumbers[static_cast<std::size_t>(k)] != 0) ++rostered;
  const int picks = bench::kTeams * bench::kRounds;
  std::printf("teams %d rounds %d picks %d+%d of %d players %d rostered %d\n", bench::kTeams, bench::kRounds, early, late,
              picks, pooled, rostered);
  return early + late == picks && rostered == bench::kTeams * (bench::kRoster + bench::kRounds) ? 0 : 1;
}
