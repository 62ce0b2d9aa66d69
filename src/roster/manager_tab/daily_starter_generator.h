// "Computer Generate" on the "Daily Starters" tab: a starting pitcher for every game
// of the team in the schedule, following its rotation and spot starters, each
// pitcher's availability dates, inactive periods and games-started target, and his
// rest. The starters are worked out on the records in memory and both manager
// records are written once at the end; a failed write is shown with the file's path
// and the records in memory go back to what the file still holds.
#pragma once

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct RosterScreenState;

// The rotation the generator follows: the team's rotation starters, or 5 (4 for a
// team of 1975 or earlier) when fewer than two are named.
int GeneratorRotationSize(const Program& p, int slot, int team);

// Runs the command for CurrentTeam in TeamSlot; `grid` is the starters grid as drawn
// (its rows the games of s.TeamGames). True when starters were written.
bool GenerateDailyStarters(Program& p, RosterScreenState& s, const TextGrid& grid);

}  // namespace bb
