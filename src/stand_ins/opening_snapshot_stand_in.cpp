// Stand-in for the overall snapshot and the single-game team highs until they are
// built: both panels stay empty.
#include "page/panel_painters.h"

namespace bb {

void DisplayOpeningSnapshot(PanelFrame&) {}
void DisplaySnapShotHighTeam(PanelFrame&) {}

}  // namespace bb
