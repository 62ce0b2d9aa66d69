// The box view's "< Prev" and "Next >" for a box score opened from a roster window's
// game list: the game before or after in the list is shown in its place.
#pragma once

#include "roster/team/roster_links.h"

namespace bb {

struct Program;

// Whether the box score shown came from a roster window's game list (the buttons show).
bool RosterBoxStepsShown(const Program& p);

// The line before (previous) or after in the list's order is shown; at either end
// the message is given and nothing moves. `sortOrder` 0 lists the newest first.
RosterBoxScore StepRosterBoxScore(Program& p, bool previous, int sortOrder = 0);

}  // namespace bb
