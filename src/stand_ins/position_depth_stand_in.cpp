// Stand-in until the roster screen's counts are built: every saved lineup counts as filled.
#include "store/team/position_depth.h"

namespace bb {

PositionDepth CountPositionDepth(Program&, int) {
  PositionDepth d;
  d.LineupSpotsFilled.fill(1);
  return d;
}

}  // namespace bb
