// Stand-in for the play presentation until it is built: nothing is shown and no
// call is prepared; a batted ball left pending stays unresolved.
#include "game/play_presentation.h"

namespace bb {

void PresentPlayResult(Program&) {}
void RefreshPlayBox(Program&) {}
void RefreshLiveScoresTab(Program&) {}

}  // namespace bb
