// A bunt attempt ends as a good or a poor bunt, a sacrifice or a popped-up bunt.
#pragma once

namespace bb {

struct Program;

void ResolveBuntAttempt(Program& p);

}  // namespace bb
