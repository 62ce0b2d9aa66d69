// Stand-in until the league calibration is built: every factor stays at 1 (no correction).
#include "engine/league_calibration.h"

namespace bb {

void CalibrateLeagueFactors(Program&, int) {}

}  // namespace bb
