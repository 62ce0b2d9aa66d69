// Stand-in until the team directory is built: loads nothing.
#include "stand_ins/league_loaders.h"

namespace bb {

void LoadTeamDirectory(Program&) {}

}  // namespace bb
