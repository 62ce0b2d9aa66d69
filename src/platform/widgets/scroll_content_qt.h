// A window whose content can need more room than a screen has: the content sits in
// a scroll area that fills the window. The window asks for its content's size, so it
// opens as large as that where the screen allows, and it can be made smaller (to fit
// the screen) without cutting anything: the content then scrolls.
#pragma once

class QWidget;

namespace bb {

// Puts a scroll area named `name` over the whole of `window` (which has no layout
// yet) and answers the widget inside it, on which the window builds its layout.
QWidget* ScrollingContent(QWidget& window, const char* name);

}  // namespace bb
