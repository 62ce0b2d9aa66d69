// Stand-in for the overall snapshot until it is built: the snapshot entry shows the
// leaders panel, so the default page is not empty.
#include "page/panel_painters.h"
#include "page/panels/panel_leaders.h"

namespace bb {

void DisplayOpeningSnapshot(PanelFrame& frame) { DisplayOpeningLeaders(frame); }

}  // namespace bb
