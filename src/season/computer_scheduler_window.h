// The Computer Scheduler window.
#pragma once

class QWidget;

namespace bb {

struct Program;

// Shows the Computer Scheduler modally over `parent`. With `presetHomeGames` the window
// presets its home-game list choices as it sets itself up (once: the next showing
// starts without them unless asked again).
void ShowComputerScheduler(Program& p, QWidget* parent, bool presetHomeGames);

}  // namespace bb
