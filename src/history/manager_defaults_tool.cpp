/*
 * Walks through the teams in use, one at a time in slot 1, and either resets their
 * computer-manager defaults or rebuilds their saved lineups. Both jobs share one loop of load,
 * change and save, and the team at hand travels through the working set, since LoadTeam and
 * SaveTeam are given only the program. The two commands wrap these jobs in a question and a
 * closing message, shown when SaveOrTell returns true.
 */
#include "history/manager_defaults_tool.h"

#include "manager/default_manager.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "store/save_failure.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

// Loads each team in use into slot 1, lets `work` change it and saves it.
template <class Work>
void EveryTeamInUse(Program& p, Work work) {
  WorkingSet& w = *p.working;
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    work(team);
    // Points the working set back at this team, so the save does not depend on where the work left
    // TeamSlot and CurrentTeam.
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    // Teams are saved one by one, so when this throws the earlier teams are already stored and the
    // later ones have not been loaded.
    SaveTeam(p);
  }
}

}  // namespace

void ResetTeamManagerDefaults(Program& p, int slot, int team) {
  WorkingSet& w = *p.working;
  w.TeamSlot = slot;
  w.CurrentTeam = team;
  for (int k = 1; k <= kRosterPlaces; ++k) SetDefaultPlayerManagerSettings(p, slot, k);
  CopyRealUsageLimits(p, slot);
  SetDefaultPinchHitterOrder(p, slot);
  SetDefaultDepthChart(p, slot);
  SetDefaultPitcherRoles(p, slot);
  SetDefaultManagerTendencies(p, team);
  SetDefaultDepthChart(p, slot);
}

void UpdateDepthManagersEtc(Program& p) {
  EveryTeamInUse(p, [&](int team) { ResetTeamManagerDefaults(p, 1, team); });
}

void UpdateDepthManagersEtcCommand(Program& p) {
  const std::string question = "Reset depth, rotations, managers, etc.?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo) != PromptAnswer::Yes) return;
  if (SaveOrTell(p, "The teams", [&] { UpdateDepthManagersEtc(p); }))
    p.Prompt().Message("Managers Updated!", "Managers Updated!");
}

void CreateSavedLineups(Program& p) {
  p.session.GameInProgress = "N";
  EveryTeamInUse(p, [&](int) { CreateDefaultLineups(p, 1); });
  p.session.GameInProgress = "N";
}

void CreateSavedLineupsCommand(Program& p) {
  const std::string question = "Create Saved Lineups?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return;
  if (SaveOrTell(p, "The teams", [&] { CreateSavedLineups(p); })) p.Prompt().Message("Lineups DONE!", "Lineups DONE!");
}

}  // namespace bb
