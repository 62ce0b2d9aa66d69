// Team slots of the league: clearing a team's replay season, and turning a free
// team number into a new, empty team.
#pragma once

#include <string>

namespace bb {

struct Program;
struct TeamRecord;
struct ManagerLineupRecord;

// Zeroes the replay season of a team: won-lost and its splits, streak, per-opponent
// wins, replay lines and totals, catcher and fielding counts, last ten results, and
// the per-opponent wins of its manager lineup record. Writes no file.
void ZeroTeamRecords(TeamRecord& t, ManagerLineupRecord& plan);
// The same for CurrentTeam in the team and manager tables; leaves StatSet at 2 and
// RosterIndex at the team number.
void ZeroTeam(Program& p);

// Makes team `selectedOpenTeamSlot` a new team named `newTeamName` and saves it.
// With no slot picked (0) it says "You must select an open team slot!" and changes nothing.
void AddTeamToOpenSlot(Program& p, int selectedOpenTeamSlot, const std::string& newTeamName);

}  // namespace bb
