// Stand-in for the scheduled-games window's live scores tab until it is built: the
// tab is not refreshed.
#include "game/play_presentation.h"

namespace bb {

void RefreshLiveScoresTab(Program&) {}

}  // namespace bb
