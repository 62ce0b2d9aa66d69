// The default manager profile of a team: tendencies and era class, pitcher roles,
// depth chart, pinch-hitter order, per-player usage rules, saved lineups and season
// usage limits, made from the players' real season. Every routine works on the team
// loaded in a working slot (CurrentTeam, with the slot's players) and changes only
// the records in memory; the caller writes them.
#pragma once

#include <initializer_list>

#include "store/team/load_derivations.h"

namespace bb {

struct Program;

void SetDefaultManagerTendencies(Program& p, int team);
// 0 before 1920, 1 to 1959, 2 to 1979, 3 from 1980.
int DefaultEraClassOf(int seasonYear);
void SetDefaultManagerEra(Program& p, int team);
void SetDefaultPitcherRoles(Program& p, int slot);
void SetDefaultDepthChart(Program& p, int slot);
void SetDefaultPinchHitterOrder(Program& p, int slot);
// For the player at (slot, rosterIndex) when he belongs to CurrentTeam.
void SetDefaultPlayerManagerSettings(Program& p, int slot, int rosterIndex);
// Saved lineups 1 (against left-handed starters) and 6 (against right-handed) built
// by the computer; the game's tables are left as they were.
void CreateDefaultLineups(Program& p, int slot);
// The same for the saved lineups named (1..5 against left-handed starters, 6..10
// against right-handed); the others of the slot's players are cleared.
void CreateSavedLineups(Program& p, int slot, std::initializer_list<int> lineups);
// Season usage limits of every player of the slot at 100% and 110% of his real season.
void CopyRealUsageLimits(Program& p, int slot);
void SetUsageLimitsAt110(Program& p, int slot);

// The routines a tool regenerates: DefaultProfileSteps (store/team/load_derivations.h,
// where the team load hands them to RunDefaultProfile).
// Runs the chosen routines for `team` loaded in `slot` (it becomes CurrentTeam and
// TeamSlot); nothing is written to disk.
void RunDefaultProfile(Program& p, int slot, int team, const DefaultProfileSteps& steps);

}  // namespace bb
