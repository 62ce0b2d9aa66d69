// Stand-in for internet play's switch of the main window's menu until that
// subsystem is built: it notes the call for tests ("MAIN MENU CONNECTED") and puts
// the menu in its connected state.
#include "league/link_display.h"
#include "stand_ins/internet_messages_hook.h"

namespace bb {

void SwitchMainMenuToConnected(Program&, LinkDisplay& d) {
  if (InternetMessageHook()) InternetMessageHook()("MAIN MENU CONNECTED");
  d.connectedMenu = true;
  if (d.redraw) d.redraw(d);
}

}  // namespace bb
