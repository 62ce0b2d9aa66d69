// The main window's internet link display, for the windows that change it while a
// game is set up (they lie over the main window but do not know it). The main
// window offers its display through MainWindowLink, so these windows need not know
// the application's window.
#pragma once

class QWidget;

namespace bb {

struct Program;
struct LinkDisplay;

// What a main window offers the windows over it: the link display it shows, and
// the program it serves.
class MainWindowLink {
 public:
  virtual ~MainWindowLink() = default;
  virtual LinkDisplay& Link() = 0;
  virtual bool Serves(const Program& p) const = 0;
};

// The link display of the main window that serves `p`: the one `from` lies on, else
// any open one; null when there is none.
LinkDisplay* MainWindowLinkOf(const Program& p, const QWidget* from);

}  // namespace bb
