// The standings text of the league web site's entry page: every division of the
// replay season with its record columns and, where the setting asks for it, the
// magic number; below them each league's wild-card table. The figures come from
// team and manager records read afresh from the league files into tables of the
// build's own, so nothing loaded for play or editing is touched.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/manager_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"

namespace bb {

struct Program;

struct WebStandingsInput {
  std::vector<TeamRecord> teams;        // by team number 0..240
  std::vector<ManagerRecord> managers;  // by team number 0..240
  std::vector<ScheduleGameRecord> schedule;
  std::array<std::string, 2> leagueNames;   // 20 characters as stored
  std::array<std::string, 8> divisionNames;
  int magicNumberMode = 0;  // StandingsMagicNumberMode
};

// The team records (1..80, 201..240) and the manager records of the teams in use,
// read from the league folder without writing anything; the schedule, names and
// setting from the tables in memory.
WebStandingsInput ReadWebStandingsInput(Program& p);

// The report lines (no line ends).
std::vector<std::string> BuildWebStandings(const WebStandingsInput& in);

// Calls `f` for every team number a league holds: 1..80, then 201..240.
template <class F>
void ForEachLeagueTeamNumber(F&& f) {
  for (int team = 1; team <= 80; ++team) f(team);
  for (int team = 201; team <= 240; ++team) f(team);
}

// The division of a team number: teams 1..10 division 1 up to 71..80 division 8.
int WebDivisionOf(int team);

}  // namespace bb
