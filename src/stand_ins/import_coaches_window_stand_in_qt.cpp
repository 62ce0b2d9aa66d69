// Stand-in until the league file exchange's import window is built: shows nothing
// and imports no manager.
#include "league/import_coaches_window.h"

namespace bb {

void ShowImportCoachesWindow(Program&, QWidget*) {}

}  // namespace bb
