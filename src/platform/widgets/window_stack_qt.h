// Which of the program's windows is in front: the one a message, a tip or a chooser
// is put over. The rule is one for every window: a modal dialog that is up, else the
// window shown or activated last that is still on screen. Messages parented to it
// come up over it and leave every other window where it stands, so asking a question
// never raises the main window over the game window that asked it.
#pragma once

class QApplication;
class QWidget;

namespace bb {

// Watches the application's windows as they are shown and activated.
void InstallWindowStack(QApplication& app);

// The window in front, or `fallback` when no watched window is on screen.
QWidget* FrontWindow(QWidget* fallback);

}  // namespace bb
