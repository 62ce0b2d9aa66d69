// Stand-in until the plate-music window is built: it says it is not there, so the
// player editor's button stays disabled, and opening it does nothing.
#include "roster/editors/plate_music_window.h"

namespace bb {

bool PlateMusicWindowBuilt() { return false; }
void OpenPlateMusicWindow(Program&, QWidget*) {}

}  // namespace bb
