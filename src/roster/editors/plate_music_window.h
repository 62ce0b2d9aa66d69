// The plate-music window belongs to the ballpark sound and music part of the program:
// the player editor opens it modally for the player at TeamSlot, RosterIndex, and
// keeps its button disabled while the window is not there.
#pragma once

class QWidget;

namespace bb {

struct Program;

bool PlateMusicWindowBuilt();
void OpenPlateMusicWindow(Program& p, QWidget* parent);  // ZTPlateMusic

}  // namespace bb
