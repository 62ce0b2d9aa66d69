#include "store/league/league_switch.h"

#include "program/program.h"
#include "store/league/team_directory.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "store/league/record_book.h"
#include "store/league/schedule.h"
#include "store/league/league_rules.h"
#include "store/league/record_book.h"
#include "store/league/schedule.h"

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
