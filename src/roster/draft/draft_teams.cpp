/*
 * Looks up teams in the program's directory for the draft windows: the sorted list of teams in
 * use, and one team's record, city or label colours. The other lookups go through DraftTeam, which
 * indexes the table by team number.
 */
#include "roster/draft/draft_teams.h"

#include <utility>

#include "platform/bytes/bytes.h"
#include "platform/grid/exchange_sort.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "roster/draft/free_agent_pool.h"

namespace bb {

const TeamRecord& DraftTeam(const Program& p, int team) {
  return p.directory->TeamTable.at(static_cast<std::size_t>(team));
}

std::string DraftTeamCity(const Program& p, int team) { return TrimRight(DraftTeam(p, team).TeamCity); }

DraftTeamColours DraftTeamLabelColours(const Program& p, int team) {
  const TeamRecord& r = DraftTeam(p, team);
  if (r.HomeForeColor == r.HomeBackColor) return {};
  return {r.HomeForeColor, r.HomeBackColor};
}

std::vector<int> DraftTeamList(const Program& p) {
  std::vector<int> teams;
  for (int t = 1; t <= 240; ++t) {
    if (LeagueTeamNumber(t) && DraftTeam(p, t).TeamInUse == 1) teams.push_back(t);
  }
  // With no team in use this is -1, and the sort is given the empty range 0..-1.
  const int last = static_cast<int>(teams.size()) - 1;
  auto at = [&](int k) -> int& { return teams[static_cast<std::size_t>(k)]; };
  // The sort works with positions in teams, not team numbers, so both callbacks go through at().
  ExchangeSort(
      0, last, [&](int j, int i) { return DraftTeam(p, at(j)).TeamCity < DraftTeam(p, at(i)).TeamCity; },
      [&](int i, int j) { std::swap(at(i), at(j)); });
  return teams;
}

}  // namespace bb
