// The rules window's buttons that switch every team's computer general manager on
// or off: each team in use is loaded into slot 1, changed and saved.
#pragma once

namespace bb {

struct Program;

// "Turn OFF All Team Computer GMs": asks first; true when the teams were changed.
bool TurnOffAllComputerGms(Program& p);
// "Turn ON All Team Computer GMs": refused with "Computer GM must be selected!" while
// the league's computer-GM box (`leagueAllowsGm`) is unchecked; otherwise asks first.
bool TurnOnAllComputerGms(Program& p, bool leagueAllowsGm);
// "General Manager Info": the explanation box.
void ShowGeneralManagerInfo(Program& p);

}  // namespace bb
