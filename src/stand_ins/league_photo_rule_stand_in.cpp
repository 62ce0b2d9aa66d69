// Stand-in until the league rules record is built: no league keeps its own photos.
#include "app/league_switch.h"

namespace bb {

bool LeagueKeepsOwnPhotos(const Program&) { return false; }

}  // namespace bb
