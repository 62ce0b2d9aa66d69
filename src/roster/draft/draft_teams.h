// The teams a draft window lists: every team number 1..80 and 201..240 in use,
// ordered by city with the program's exchange sort (equal cities keep no order).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct TeamRecord;

std::vector<int> DraftTeamList(const Program& p);
const TeamRecord& DraftTeam(const Program& p, int team);
// The team's city without its trailing blanks.
std::string DraftTeamCity(const Program& p, int team);
// The team's home colours for a label of its city; a team whose two colours are the
// same (a team never given colours) shows black on white, so the city can be read.
struct DraftTeamColours {
  std::int32_t Fore = 0;
  std::int32_t Back = 0xFFFFFF;
};
DraftTeamColours DraftTeamLabelColours(const Program& p, int team);

}  // namespace bb
