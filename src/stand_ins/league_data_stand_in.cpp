// Stand-in until the default stadium sounds are built: nothing is filled.
#include "store/league_data.h"

namespace bb {

void SetDefaultTeamSounds(Program&, int) {}

}  // namespace bb
