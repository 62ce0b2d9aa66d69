/*
 * Carries the general managers' settings between the screen state and the draft log in memory.
 * ActivateGeneralManagers comes first, since it loads the log header and sets the current team the
 * other calls work on. A changed priority is saved at once, while changed kinds and defaults wait
 * for SaveGeneralManagers.
 */
#include "roster/draft/general_managers.h"

#include <algorithm>

#include "program/program.h"
#include "program/rules_state.h"
#include "records/team_record.h"
#include "roster/draft/draft_teams.h"
#include "roster/draft/free_agent_pool.h"
#include "store/league/draft_log.h"
#include "store/save_failure.h"

namespace bb {

void ActivateGeneralManagers(Program& p, GeneralManagersState& s) {
  LoadDraftHeader(p);
  s.Teams = DraftTeamList(p);
  // Without draft teams the current team is 0, which is no league team: the view stays hidden and
  // edits do nothing.
  s.CurrentTeam = s.Teams.empty() ? 0 : s.Teams.front();
}

void ChooseGeneralManagerTeam(GeneralManagersState& s, int listIndex) {
  if (listIndex < 0 || listIndex >= static_cast<int>(s.Teams.size())) return;
  s.CurrentTeam = s.Teams[static_cast<std::size_t>(listIndex)];
}

GeneralManagerView ShowGeneralManager(const Program& p, const GeneralManagersState& s) {
  GeneralManagerView v;
  if (!LeagueTeamNumber(s.CurrentTeam)) return v;
  DraftLogRecord& log = p.rules->DraftLog;
  v.Shown = true;
  // The log stores the kind from 0, the screen's options count from 1; SetGeneralManagerKind
  // subtracts the 1 again.
  v.Option = log.State.ManagerKind(s.CurrentTeam) + 1;
  const std::string city = DraftTeamCity(p, s.CurrentTeam);
  v.KindCaption = city + " General Manager";
  v.PreferencesCaption = city + " Preferences";
  v.TeamLabel = city;
  const DraftTeamColours colours = DraftTeamLabelColours(p, s.CurrentTeam);
  v.ForeColor = colours.Fore;
  v.BackColor = colours.Back;
  for (int k = 1; k <= 6; ++k) v.Priorities[static_cast<std::size_t>(k - 1)] = log.Picks.Priority(s.CurrentTeam, k);
  return v;
}

void SetGeneralManagerKind(Program& p, const GeneralManagersState& s, int option) {
  if (!LeagueTeamNumber(s.CurrentTeam) || option < 1 || option > 2) return;
  p.rules->DraftLog.State.ManagerKind(s.CurrentTeam) = static_cast<std::uint8_t>(option - 1);
}

bool SaveGeneralManagers(Program& p) {
  return SaveOrTell(p, "The draft log", [&] { SaveDraftLog(p); });
}

bool SetGeneralManagerPriority(Program& p, const GeneralManagersState& s, int k, int value) {
  // An ignored edit returns true, because false stands for a failed save.
  if (!LeagueTeamNumber(s.CurrentTeam) || k < 1 || k > 6) return true;
  p.rules->DraftLog.Picks.Priority(s.CurrentTeam, k) = static_cast<std::uint8_t>(std::clamp(value, 0, 10));
  return SaveGeneralManagers(p);
}

void SetAllGeneralManagers(Program& p, const GeneralManagersState& s, int kind) {
  for (int t : s.Teams) p.rules->DraftLog.State.ManagerKind(t) = static_cast<std::uint8_t>(kind);
}

void DefaultGeneralManagers(Program& p) {
  for (int t = 1; t <= 240; ++t) {
    if (!LeagueTeamNumber(t)) continue;
    // Ten priorities are cleared, though the view shows six.
    for (int k = 1; k <= 10; ++k) p.rules->DraftLog.Picks.Priority(t, k) = 0;
  }
}

}  // namespace bb
