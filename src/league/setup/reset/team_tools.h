// The league-wide team tools: every team set to a human or computer general manager,
// every player released into the free-agent pool, every team deleted with the
// schedule. Each run is one commit of the league folder.
#pragma once

namespace bb {

struct Program;

struct TeamToolOptions {
  bool HumanGm = false;
  bool ComputerGm = false;  // wins over HumanGm when both are set
  bool ReleaseAllPlayers = false;
  bool DeleteAllTeams = false;
};

// Asks "Execute Team Tools?" (No changes nothing) and runs the chosen tools. Returns
// true when they ran (the window then closes); a failure is told and changes nothing.
bool ExecuteTeamTools(Program& p, const TeamToolOptions& o);

}  // namespace bb
