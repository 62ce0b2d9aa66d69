// Stand-in until the statistics formulas are built: no rates, no pitch estimates.
#include "engine/rate_statistics.h"

namespace bb {

BatterRateStats CalcBatterRateStats(Program&, int, int, int) { return {}; }
PitcherRateStats CalcPitcherRateStats(Program&, int, int, int) { return {}; }
void SetPitchCountData(Program&, int) {}

}  // namespace bb
