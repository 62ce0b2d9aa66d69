// Stand-in until the team directory is built: saves nothing.
#include "stand_ins/league_loaders.h"

namespace bb {

void SaveTeamDirectory(Program&) {}

}  // namespace bb
