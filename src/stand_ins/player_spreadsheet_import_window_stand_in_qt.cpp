// Stand-in until the player spreadsheet import window is built: shows nothing.
#include "history/player_spreadsheet_import_window.h"

namespace bb {

void ShowImportPlayerSpreadsheet(Program&, QWidget*) {}

}  // namespace bb
