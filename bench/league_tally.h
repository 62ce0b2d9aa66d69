// The league's roster analysis over a generated league of 120 clubs (teams 1..80 and
// 201..240, 25 players each): every club loaded into slot 1 and tallied, once with
// the light load of the team and player records and once with the full team load.
#pragma once

#include <vector>

#include "bench_program.h"
#include "program/directory_state.h"
#include "roster/analysis/roster_analysis.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/team_totals.h"

#include "../tests/support/fixture_league.h"

namespace bench {

struct LeagueTallyBench {
  BenchProgram b{"league-tally"};
  bb::Program& p = b.p;

  LeagueTallyBench() {
    bb::test::LoadFixtureEraTable(p, BuiltEraTable());
    bb::LoadSetupFile(p);
    bb::BuildStatLabels(p);
    std::vector<int> teams;
    for (int t = 1; t <= 80; ++t) teams.push_back(t);
    for (int t = 201; t <= 240; ++t) teams.push_back(t);
    bb::test::WriteFixtureLeagueOf(p, teams);
    bb::LoadTeamDirectory(p);
  }
};

inline int Clubs(const bb::RosterAnalysisTables& t) {
  int clubs = 0;
  for (int team = 1; team <= 240; ++team) clubs += t.RosterPlayerCount[static_cast<std::size_t>(team)] > 0;
  return clubs;
}

inline bool SameTallies(const bb::RosterAnalysisTables& a, const bb::RosterAnalysisTables& b) {
  return a.RosterPlayerCount == b.RosterPlayerCount && a.RosterAgeSum == b.RosterAgeSum &&
         a.RosterStarterCount == b.RosterStarterCount && a.RosterStartsSum == b.RosterStartsSum &&
         a.RosterRelieverCount == b.RosterRelieverCount && a.RosterReliefGamesSum == b.RosterReliefGamesSum &&
         a.RosterPayroll == b.RosterPayroll && a.RosterPositionCount == b.RosterPositionCount &&
         a.RosterPositionGames == b.RosterPositionGames;
}

}  // namespace bench
