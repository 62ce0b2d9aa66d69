// Stand-in until the chances-only tail is built: the chances stay as the picker left
// them at the plate appearance's floors, and no run chances are computed.
#include "engine/chances_only.h"

namespace bb {

void FinishChancesOnlyCall(Program&) {}

}  // namespace bb
