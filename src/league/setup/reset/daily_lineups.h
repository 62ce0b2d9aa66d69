// A team's daily lineups cleared: the season's grids (March to October) of its
// manager record and the January and February grids of its second record.
#pragma once

#include "records/manager_record.h"

namespace bb {

inline void ClearTeamDailyLineups(ManagerRecord& m, ManagerLineupRecord& plan) {
  m.DailyLineupPlayers.fill(0);
  m.DailyLineupPositions.fill(0);
  plan.DailyLineupPlayersJanFeb.fill(0);
  plan.DailyLineupPositionsJanFeb.fill(0);
}

}  // namespace bb
