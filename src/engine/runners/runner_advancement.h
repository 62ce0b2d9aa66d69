// Runner advancement: the runners' plays that follow a batted ball or a pitch event,
// resolved after the play's lines are shown (or at once in a game played without
// display).
#pragma once

namespace bb {

struct Program;

// Resolves "GB-CONTINUE": whether the runner on third goes home on a grounder with
// fewer than two out, then the grounder's play by base state.
void ResolveRunnerHomeOnGrounder(Program& p);
// Resolves "IF-CHANCE-CONTINUE": whether the infield makes a play on a weak grounder,
// and what comes of it.
void ResolveInfieldGrounder(Program& p);

}  // namespace bb
