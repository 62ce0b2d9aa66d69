// What the roster window's team reports share: whether the team shown can be
// reported on, its title line and a player's display name.
#pragma once

#include <string>

namespace bb {

struct Program;
struct PlayerRecord;

// CurrentTeam is a team and TeamSlot a slot.
bool ReportTeamShown(const Program& p);
// The team's city, trimmed, followed by `what` (" Usage Report").
std::string ReportTitle(const Program& p, const std::string& what);
// First and last name, both trimmed, with a blank between.
std::string DisplayName(const PlayerRecord& r);

}  // namespace bb
