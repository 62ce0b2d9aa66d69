/*
 * Switches the computer general manager of each team in use, one team at a time through slot 1 of
 * the working set, once a yes/no question is answered with Yes. The public calls do the asking and
 * refusing and report whether the switch was run; SetEveryTeamsGm does the load, change and save.
 */
#include "league/setup/rules_gm.h"

#include <cstddef>
#include <string>

#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

// Slot 1, the current team and the slot's team number are set before LoadTeam, and the flag
// changes between load and save. Afterwards the working set stays on the last team in use.
void SetEveryTeamsGm(Program& p, bool on) {
  for (int team = 1; team <= kTeamNumberCapacity; ++team) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = team;
    p.working->SlotTeamNumber[1] = team;
    LoadTeam(p);
    p.directory->ManagerTable[static_cast<std::size_t>(team)].ComputerGMAllowed = on ? 1 : 0;
    SaveTeam(p);
  }
}

bool Ask(Program& p, const std::string& question, const std::string& title) {
  return p.Prompt().Message(question, title, PromptButtons::YesNo) == PromptAnswer::Yes;
}

}  // namespace

bool TurnOffAllComputerGms(Program& p) {
  if (!Ask(p, "Turn OFF all team computer general managers?", "Turn OFF All Team Computer GMs?")) return false;
  SetEveryTeamsGm(p, false);
  return true;
}

// The league's box is tested before the question, so a refusal touches no team.
bool TurnOnAllComputerGms(Program& p, bool leagueAllowsGm) {
  if (!leagueAllowsGm) {
    p.Prompt().Message("Computer GM must be selected!", "Computer GM must be selected!");
    return false;
  }
  if (!Ask(p, "Turn ON all teams computer general managers?", "Turn ON All Team Computer GMs?")) return false;
  SetEveryTeamsGm(p, true);
  return true;
}

void ShowGeneralManagerInfo(Program& p) {
  p.Prompt().Message(
      "When selected, the computer general manager will activate and deactivate players throughout the season based "
      "on the team general manager settings. However, even when turned off the computer GM will deactivate\\activate "
      "players in order to comply with league roster rules.\r\rTurn on a teams general manager and set team roster "
      "composition settings via the roster screen manager menu. ",
      "Computer General Manager");
}

}  // namespace bb
