// The outfielder's throw after a single once the lead runner is sent: through to the
// lead runner's base, or cut off by the relay man to play on the runner behind.
#pragma once

namespace bb {

struct Program;

// The throw at the lead runner (AdvancingRunnerSlot): the race, the out or the
// advance, then the runners behind moving up on the throw and the error's charge.
void ResolveThrowOnLeadRunner(Program& p);
// The relay man cuts the throw and plays on the trailing runner while the lead
// runner completes his advance.
void ResolveCutoffOnTrailingRunner(Program& p);

// The throwing outfielder's arm and his games and assists at the position, real and
// replay (all 0 for an empty position).
struct ThrowerFacts {
  int arm = 0;
  int realGames = 0, replayGames = 0, realAssists = 0, replayAssists = 0;
};
ThrowerFacts ThrowerFactsOf(Program& p, int position);

}  // namespace bb
