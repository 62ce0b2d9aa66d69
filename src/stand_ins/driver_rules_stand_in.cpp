// Stand-in for reading the league rules into the driver's options until the league
// rules record is loaded into memory: the options keep the values they hold (the
// defaults, or what a caller set).
#include "engine/driver_options.h"

namespace bb {

void RefreshDriverRules(Program&) {}

}  // namespace bb
