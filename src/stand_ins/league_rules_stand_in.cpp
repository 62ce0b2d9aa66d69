// Stand-in until the league rules record is built: loads nothing.
#include "stand_ins/league_loaders.h"

namespace bb {

void LoadLeagueRules(Program&) {}

}  // namespace bb
