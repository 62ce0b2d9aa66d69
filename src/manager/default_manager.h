// The default manager profile and per-player manager settings of a team.
#pragma once

namespace bb {

struct Program;

// False while only the stand-ins exist: the loader then leaves the stamps that say
// these routines ran unwritten.
bool DefaultManagerBuilt();

void SetDefaultUsageLimits(Program& p, int slot);
void SetDefaultManagerTendencies(Program& p, int team);
void SetDefaultManagerEra(Program& p, int team);
void SetDefaultDepthChart(Program& p, int slot);
void CreateDefaultLineups(Program& p, int slot);
void SetDefaultPinchHitterOrder(Program& p, int slot);
// For the player at (slot, rosterIndex) when he belongs to the team.
void SetDefaultPlayerManagerSettings(Program& p, int slot, int rosterIndex);
void CopyRealUsageLimits(Program& p, int slot);

}  // namespace bb
