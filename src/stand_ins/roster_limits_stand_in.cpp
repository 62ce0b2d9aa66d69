// Stand-in until the roster limits are built: the limits keep their values.
#include "store/roster_limits.h"

namespace bb {

void SetRosterLimitForDate(Program&) {}

}  // namespace bb
