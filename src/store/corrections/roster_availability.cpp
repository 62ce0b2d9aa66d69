// The roster dates of one season's players: set from a table at every load of a club
// of that season until the club is first saved, so that the dates a person keeps
// afterwards are never overwritten.
#include <cstddef>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/corrections/correction_data.h"
#include "store/corrections/correction_steps.h"
#include "store/team/stat_corrections.h"

namespace bb {

bool RosterAvailability2012Applies(const CorrectionRun& run) {
  if (run.team < 1 || run.team > kTeamNumberCapacity || !run.subject.team) return false;
  const TeamRecord& t = *run.subject.team;
  const ManagerRecord& m = run.program.directory->ManagerTable[static_cast<std::size_t>(run.team)];
  return run.subject.player.StatYear == 2012 && t.TeamSeasonYear == 2012 && t.RealWins > 0 && t.RealLosses > 0 &&
         m.TeamSavedMarker != kTeamSavedStamp;
}

void ApplyRosterAvailability2012(CorrectionRun& run) {
  // A player stamped as corrected has had his dates; one whose second record was not
  // read may have had them too, and is left as he is.
  const PlayerExtraRecord* extra = run.subject.extra;
  if (!extra || extra->CorrectionsStamp == kCorrectionsStamp) return;
  ApplyCorrectionTable(run.tables.RosterAvailability2012, run.subject);
}

void ApplyRosterAvailability2012(Program& p, int slot, int rosterIndex) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  CorrectionRun run = MakeCorrectionRun(p, slot, rosterIndex, p.working->CurrentTeam);
  if (RosterAvailability2012Applies(run)) ApplyRosterAvailability2012(run);
}

}  // namespace bb
