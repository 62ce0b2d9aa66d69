// Stand-in until the playoff screens keep the home-and-road format of each series
// length: every round uses format 0.
#include "game/posting/playoff_series.h"

namespace bb {

int PlayoffHomeFormat(Program&, int) { return 0; }

}  // namespace bb
