// Stand-in until the generic left/right splits are built: changes nothing.
#include "store/generic_splits.h"

namespace bb {

void ToolSumLeagueSplits(Program&) {}

}  // namespace bb
