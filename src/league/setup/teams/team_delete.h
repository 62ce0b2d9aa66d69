// Deleting teams that have not played: their numbers become open, their players are
// deleted from the league (team 0) and their scheduled games are marked deleted, all
// in one commit.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

struct DeletableTeam {
  int team = 0;
  std::string name;  // the trimmed city
};
// The teams in use without a won or lost game, by name in character-code order.
std::vector<DeletableTeam> DeletableTeams(const Program& p);

// "Delete Selected Teams": refuses none ("No teams selected!"), asks twice, then
// deletes `teams` and tells "Teams Deleted: " and the count. Returns how many were
// deleted (0 when refused, declined or the commit failed; nothing changes then).
int DeleteTeams(Program& p, const std::vector<int>& teams);

}  // namespace bb
