// The throw home on a grounder with a runner on third (the send and throw decisions
// are ResolveRunnerHomeOnGrounder's, declared with the other resolvers).
#pragma once

namespace bb {

struct Program;

// The throw home decided: the play at the plate, the batter at first and the
// home-to-first double play with the bases loaded.
void PlayThrowHomeOnGrounder(Program& p);

}  // namespace bb
