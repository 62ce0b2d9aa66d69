// How a window is left. One rule for every window of the program but the main window
// and the game screen: Escape does what the close box does, and the close box does
// what the window's own Exit (or Cancel) command does, so every way out runs the one
// path that puts back what the window's opening set. A window names that command
// with ExitsBy; one that names none is closed as its class closes (a dialog by its
// reject()). While the command is disabled, Escape and the close box only beep.
#pragma once

#include <functional>

class QAbstractButton;
class QAction;
class QApplication;
class QWidget;

namespace bb {

// Watches the application's windows for Escape and the close box.
void InstallExitRule(QApplication& app);

// The window's Exit or Cancel command, which Escape and the close box run.
void ExitsBy(QWidget& window, QAbstractButton& exit);
void ExitsBy(QWidget& window, QAction& exit);
void ExitsBy(QWidget& window, std::function<void()> exit, std::function<bool()> enabled = {});

// A window that deals with Escape itself (the main window, where it does nothing, and
// the game screen, whose keys are its play calls) and is closed as its class closes.
void KeepsOwnEscape(QWidget& window);

}  // namespace bb
