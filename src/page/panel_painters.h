// The painters of the opening page's right-hand panel, one per entry of the panel
// list. Each lays out its lists through the panel frame; the page paint has reset
// the frame before and finishes it after.
#pragma once

#include <string>

namespace bb {

class PanelFrame;

using PanelPainter = void (*)(PanelFrame&);

// The painter the page calls for each fixed entry; an entry without one paints an
// empty panel. The favourite-team painter is called for every team entry.
struct PanelPainterTable {
  PanelPainter snapshot = nullptr;
  PanelPainter leaders = nullptr;
  PanelPainter batting = nullptr;
  PanelPainter pitching = nullptr;
  PanelPainter teamStatistics = nullptr;
  PanelPainter teamBatting = nullptr;
  PanelPainter teamPitching = nullptr;
  PanelPainter teamFielding = nullptr;
  PanelPainter homeRuns = nullptr;
  PanelPainter highPlayer = nullptr;
  PanelPainter highTeam = nullptr;
  PanelPainter playoffs = nullptr;
  PanelPainter allTime = nullptr;
  PanelPainter favouriteTeam = nullptr;
};

// The program's painters.
const PanelPainterTable& PanelPainters();

// The painter of the panel list's text: the exact text of one of the thirteen fixed
// entries, or any other text (a team entry) for the favourite-team painter.
PanelPainter PanelPainterFor(const PanelPainterTable& table, const std::string& entryText);

// The overall snapshot and the single-game team highs.
void DisplayOpeningSnapshot(PanelFrame& frame);
void DisplaySnapShotHighTeam(PanelFrame& frame);

}  // namespace bb
