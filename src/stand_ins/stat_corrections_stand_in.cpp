// Stand-ins until the split estimates and the one-season fixes are built: they change nothing.
#include "store/team/stat_corrections.h"

namespace bb {

bool BatterSplitEstimatesBuilt() { return false; }
void EstimateBatterSplits(Program&, int, int) {}
bool PitcherSplitEstimatesBuilt() { return false; }
bool RealSalaries2022Built() { return false; }
void EstimatePitcherSplits(PlayerRecord&) {}
void SetRealSalaries2022(const PlayerRecord&, PlayerExtraRecord&) {}

}  // namespace bb
