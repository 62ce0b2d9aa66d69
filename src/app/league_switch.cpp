/*
 * Reads the active league's directory, rules, playoffs, schedule and record book into the program
 * again, and writes the directory back right after loading it.
 */
#include "app/league_switch.h"

#include "app/program.h"
#include "store/team_directory.h"
#include "store/league_rules.h"
#include "store/playoffs.h"
#include "store/record_book.h"
#include "store/schedule.h"
#include "store/league_rules.h"
#include "store/record_book.h"
#include "store/schedule.h"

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
