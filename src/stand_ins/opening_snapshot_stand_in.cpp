// Stand-in for the overall snapshot and the single-game team highs until they are
// built: the snapshot entry shows the leaders panel, so the default page is not
// empty, and the team highs stay empty.
#include "page/panel_painters.h"
#include "page/panels/panel_leaders.h"

namespace bb {

void DisplayOpeningSnapshot(PanelFrame& frame) { DisplayOpeningLeaders(frame); }
void DisplaySnapShotHighTeam(PanelFrame&) {}

}  // namespace bb
