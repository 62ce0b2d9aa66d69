// The plate-music window belongs to the ballpark sound and music part of the program:
// the player editor opens it modally for the player at TeamSlot, RosterIndex.
#pragma once

class QWidget;

namespace bb {

struct Program;

void OpenPlateMusicWindow(Program& p, QWidget* parent);  // ZTPlateMusic

}  // namespace bb
