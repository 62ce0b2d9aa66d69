/*
 * Holds the check, title and name formatting that several team reports share, reading the working
 * slot and the team table.
 */
#include "roster/manager_tab/reports/report_team.h"

#include "platform/numbers/index_cast.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

bool ReportTeamShown(const Program& p) {
  const WorkingSet& w = *p.working;
  return IsTeamNumber(w.CurrentTeam) && w.TeamSlot >= 1 && w.TeamSlot <= kSlotCount;
}

// Call only after ReportTeamShown has returned true, since CurrentTeam is used as an index
// unchecked.
std::string ReportTitle(const Program& p, const std::string& what) {
  return std::string(TrimmedView(p.directory->TeamTable[At(p.working->CurrentTeam)].TeamCity)) + what;
}

// The blank is put in even when one of the names is empty.
std::string DisplayName(const PlayerRecord& r) {
  return std::string(TrimmedView(r.FirstName)) + " " + std::string(TrimmedView(r.LastName));
}

}  // namespace bb
