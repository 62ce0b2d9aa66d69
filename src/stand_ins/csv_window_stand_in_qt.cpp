// Stand-in until the CSV window is built: the grid is filled by the caller and nothing
// shows it.
#include "reports/csv_window.h"

namespace bb {

void ShowCsvWindow(Program&, QWidget*, const TextGrid&) {}

}  // namespace bb
