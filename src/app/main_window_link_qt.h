// The main window's internet link display, for the windows that change it while a
// game is set up (they lie over the main window but do not know it).
#pragma once

class QWidget;

namespace bb {

struct Program;
struct LinkDisplay;

// The link display of the main window that serves `p`: the one `from` lies on, else
// any open one; null when there is none.
LinkDisplay* MainWindowLinkOf(const Program& p, const QWidget* from);

}  // namespace bb
