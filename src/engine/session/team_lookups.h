// Single facts of a league team, for loops that would otherwise copy the team's
// whole facts (its city among them) to read one number.
#pragma once

namespace bb {

struct Program;
struct SideTeamPlaces;

// The team's season year; 0 for a number outside the team table.
int TeamSeasonYearOf(Program& p, int team);
// The team's in-use mark; 0 for a number outside the team table.
int TeamInUseOf(Program& p, int team);
// The roster places 1..kRosterSize of side 1 or 2 whose player's team number is the
// side's slot team (team 0 included, as the callers compare), in roster order. Made
// once per game, again after a team load or when the slot's team changed.
const SideTeamPlaces& TeamPlacesOfSide(Program& p, int side);

}  // namespace bb
