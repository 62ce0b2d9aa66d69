#include "app/league_switch.h"

#include "app/program.h"
#include "stand_ins/league_loaders.h"

namespace bb {

void ReloadLeague(Program& p) {
  LoadTeamDirectory(p);
  SaveTeamDirectory(p);
  LoadLeagueRules(p);
  LoadPlayoffs(p);
  LoadSchedule(p);
  LoadRecordBook(p);
}

}  // namespace bb
