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

}  // namespace bb
