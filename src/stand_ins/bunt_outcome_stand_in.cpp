// Stand-in until bunt outcomes are built: the drawn result stands.
#include "engine/bunt_outcome.h"

namespace bb {

void ResolveBuntAttempt(Program&) {}

}  // namespace bb
