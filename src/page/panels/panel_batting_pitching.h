// The batting and the pitching panel: a twenty-row leader table, a band of three
// ten-row lists below it and, on the pitching panel, the no-hitter note at the
// panel's foot.
#pragma once

namespace bb {

class PanelFrame;

void DisplaySnapShotBatting(PanelFrame& frame);
void DisplaySnapShotPitching(PanelFrame& frame);

}  // namespace bb
