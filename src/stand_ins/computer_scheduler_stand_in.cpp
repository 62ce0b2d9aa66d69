// Stand-in until the Computer Scheduler window is built: shows nothing.
#include "season/computer_scheduler_window.h"

namespace bb {

void ShowComputerScheduler(Program&, QWidget*, bool) {}

}  // namespace bb
