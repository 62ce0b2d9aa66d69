// Single facts of a league team, for loops that would otherwise copy the team's
// whole facts (its city among them) to read one number.
#pragma once

namespace bb {

struct Program;

// The team's season year; 0 for a number outside the team table.
int TeamSeasonYearOf(Program& p, int team);
// The team's in-use mark; 0 for a number outside the team table.
int TeamInUseOf(Program& p, int team);

}  // namespace bb
