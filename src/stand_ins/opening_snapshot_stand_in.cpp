// Stand-in for the overall snapshot until it is built: the panel stays empty.
#include "page/panel_painters.h"

namespace bb {

void DisplayOpeningSnapshot(PanelFrame&) {}

}  // namespace bb
