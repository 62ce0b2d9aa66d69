// What the announcer says when runners are moving on the pitch.
#pragma once

namespace bb {

struct Program;

// Tells the runners going on the pitch (a group line when several go, otherwise one
// line per runner, third base first) and decides whether the runner on third waits
// for the catcher's throw before breaking for home.
void NarrateRunnersGoing(Program& p);

}  // namespace bb
