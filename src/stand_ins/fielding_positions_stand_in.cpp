// Stand-in until the fielding position ratings are built: the ratings stay as loaded.
#include "store/fielding_positions.h"

namespace bb {

void RateFieldingPositions(Program&, int, int) {}

}  // namespace bb
