// The daily lineup calendars of every team: emptied, and checked against each team's
// real games.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bb {

struct Program;
class Journal;

// Every cell of every daily lineup grid (months 1..12, days 1..31, games 1..2,
// places 1..10) of every team in use set to 0 (player and position), one team at a
// time in slot 1, the saves queued in `j`. `alsoEachTeam`, when given, works on each
// loaded team before it is saved.
void QueueClearDailys(Program& p, Journal& j, const std::function<void(int team)>& alsoEachTeam = {});
// The same committed ("ClearDailys" of the projection and what-if tools): the team
// directory read first.
void ClearDailys(Program& p);

// "Clear All Daily, Set All Active": the calendars emptied and, on teams 1..80, every
// rostered player put on the active roster, available all year with no inactive
// period; one commit; "DONE!".
void RunClearAllDailyLineups(Program& p);

// The lines of "Check DAILY Lineups": per team in use, its city, its real games and
// its players' starts at each position 1..9 from the daily lineups of its scheduled
// games, marked where they differ from the real games.
std::vector<std::string> CheckDailyLineupsReport(Program& p);
// The report written to "VPC.txt" and presented.
void RunCheckDailyLineups(Program& p);

}  // namespace bb
