/*
 * Renews the in-memory player values and runs the chosen availability tools after a confirmation.
 * Values come first and write nothing; player edits and lineup clearing then share one journal, so
 * both reach disk in a single commit. Lineups are cleared in the directory's tables before that
 * commit, which is why a failure loads the directory again.
 */
#include "league/setup/reset/availability_tools.h"

#include <exception>

#include "league/setup/reset/daily_lineups.h"
#include "league/setup/reset/player_file_pass.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"
#include "store/team/salary_value.h"
#include "store/team/team_io.h"

namespace bb {

void RenewLeagueValues(Program& p) {
  WorkingSet& w = *p.working;
  // Needed only to construct the pass; it is never committed.
  Journal none(p.folders.ActiveLeagueFolder);
  PlayerFilePass players(p, none);
  w.LeaguePlayerCount = players.Count();
  // One extra element lets the 1-based record number serve directly as the index, leaving element
  // 0 blank.
  w.LeaguePlayerTable.assign(static_cast<std::size_t>(players.Count() + 1), PlayerRecord{});
  players.ForEach([&](PlayerRecord& r, std::int64_t n) {
    w.LeaguePlayerTable[static_cast<std::size_t>(n)] = r;
    SetSalaryValue(p, 0, static_cast<int>(n), r);
    return false;
  });
}

bool ExecuteAvailabilityTools(Program& p, const AvailabilityToolOptions& o) {
  Prompter& ask = p.Prompt();
  if (ask.Message("Execute Player Availability Tools?", "Execute Player Availability Tools?", PromptButtons::YesNo,
                  PromptIcon::Critical) != PromptAnswer::Yes)
    return false;
  ask.SetBusy(true);
  try {
    if (o.ResetValue) RenewLeagueValues(p);
    Journal j(p.folders.ActiveLeagueFolder);
    if (o.SetAllActive || o.AvailableAllYear || o.ClearInactiveDatesOnly) {
      PlayerFilePass players(p, j);
      players.ForEach([&](PlayerRecord& r, std::int64_t) {
        if (o.SetAllActive) r.ActiveFlag = 0;
        if (o.AvailableAllYear) {
          r.AvailableFromMonth = r.AvailableFromDay = 1;
          r.AvailableToMonth = 12;
          r.AvailableToDay = 31;
        }
        if (o.AvailableAllYear || o.ClearInactiveDatesOnly) {
          r.InactiveStartMonth.fill(0);
          r.InactiveStartDay.fill(0);
          r.InactiveStopMonth.fill(0);
          r.InactiveStopDay.fill(0);
        }
        // Marks the record as changed, unlike the read-only pass above that returns false.
        return true;
      });
      // Must follow the full pass and precede the commit, or the edits stay out of the journal.
      players.Queue(j);
    }
    if (o.ClearDailyLineups) {
      // Both manager records of each team are written, so the early-month grids
      // cleared here do not wait for the team's next save.
      DirectoryState& d = *p.directory;
      for (int team : AllTeamNumbers()) {
        const auto t = static_cast<std::size_t>(team);
        // Clear before queueing, so the records queued for this team carry the empty grids.
        ClearTeamDailyLineups(d.ManagerTable[t], d.ManagerPlanTable[t]);
        QueueManagerRecords(p, j, team);
      }
    }
    // Nothing is queued when only the values were renewed or no tool was chosen.
    if (!j.Empty()) j.Commit();
  } catch (const std::exception& e) {
    ask.SetBusy(false);
    LoadTeamDirectory(p);
    ask.Message(std::string("The availability tools changed nothing: ") + e.what(),
                "Execute Player Availability Tools?", PromptButtons::Ok, PromptIcon::Critical);
    return false;
  }
  ask.SetBusy(false);
  return true;
}

}  // namespace bb
