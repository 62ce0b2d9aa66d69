// Stand-in until the batting statistics formulas are built: no rates.
#include "engine/rate_statistics.h"

namespace bb {

BatterRateStats CalcBatterRateStats(Program&, int, int, int) { return {}; }

}  // namespace bb
