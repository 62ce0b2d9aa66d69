// Every window of the program comes up in front and inside the screen's free area:
// one larger than that area is made to fit it (a window whose content cannot shrink
// that far scrolls it), one placed partly off the screen is moved back on.
#pragma once

class QApplication;
class QWidget;

namespace bb {

// Watches the application's windows as they are shown.
void InstallWindowFitter(QApplication& app);

// The fit of one top-level window to the free area of its screen: its size at most
// the area less the window frame, its frame inside the area (left where it stands
// without `place`). Returns false when the window's minimum size is larger than the
// area (it then keeps its minimum).
bool FitToScreen(QWidget& window, bool place = true);

// The width a window needs for its title to be read whole in the title bar a window
// manager puts over it: the title in the bold face of the window's font, with room
// for the frame's icon and buttons. A message box, which sizes itself to its text,
// is made at least that wide (as far as the free area allows) as it is shown.
int TitleWidth(const QWidget& window);

// A window being shown for the first time at the size Qt chose for it (the program
// never sized it): Qt holds such a window to two thirds of the screen, which cuts a
// window that scrolls its content short of the room it has. It grows to the size its
// layout asks for, as far as the free area allows. Any later show keeps the size the
// person or the program gave it.
void GrowToContentOnFirstShow(QWidget& window);

}  // namespace bb
