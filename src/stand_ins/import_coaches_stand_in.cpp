// Stand-in until the league file exchange's import window is built: shows nothing
// and imports no manager.
#include "stand_ins/exchange_windows.h"

namespace bb {

void ShowImportCoachesWindow(Program&, QWidget*) {}

}  // namespace bb
