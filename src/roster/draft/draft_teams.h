// The teams a draft window lists: every team number 1..80 and 201..240 in use,
// ordered by city with the program's exchange sort (equal cities keep no order).
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct TeamRecord;

std::vector<int> DraftTeamList(const Program& p);
const TeamRecord& DraftTeam(const Program& p, int team);
// The team's city without its trailing blanks.
std::string DraftTeamCity(const Program& p, int team);

}  // namespace bb
