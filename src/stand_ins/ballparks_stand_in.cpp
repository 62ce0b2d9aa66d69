// Stand-in until the ballpark catalogue is built: loads nothing.
#include "stand_ins/league_loaders.h"

namespace bb {

void LoadBallparks(Program&) {}

}  // namespace bb
