// What the main window shows of an internet link: the label under its main bar and
// the state of its internet menu. Internet play and the game set-up write it; the
// main window owns it and draws every change at once.
#pragma once

#include <functional>
#include <string>

namespace bb {

struct Program;

struct LinkDisplay {
  std::string label;        // " * Internet Host * ", " Sending game data, please wait.. ", ...
  bool labelShown = false;  // empty and hidden without a link
  // The connected state of the internet menu: "Host Game Session", "Join Game
  // Session", "Find IP Address", "Open Windows Port 1452" and "Forward Port 1452"
  // off, "Chat" on; without a link the reverse.
  bool connectedMenu = false;
  // The window that shows the display (unset when none does).
  std::function<void(const LinkDisplay&)> redraw;
};

// The label reads `text`; whether it shows is left as it was.
void SetLinkLabel(LinkDisplay& d, const std::string& text);
// The label is made visible and redrawn.
void ShowLinkLabel(LinkDisplay& d);
// The label emptied and hidden.
void HideLinkLabel(LinkDisplay& d);
// No link: the label emptied and hidden, the menu in its unconnected state.
void ClearLinkDisplay(LinkDisplay& d);

// The switch of the main window's internet menu to its connected state: the host's
// once it has sent the game, the joining computer's when its call is accepted.
// Internet play (the program's peer) is told first, then the menu is redrawn.
void SwitchMainMenuToConnected(Program& p, LinkDisplay& d);

}  // namespace bb
