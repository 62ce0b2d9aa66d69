/*
 * Each change is written into the LinkDisplay first and then passed to its redraw callback, if one
 * is set, so the window draws the new state.
 */
#include "game/control/link_display.h"

#include "engine/session/ports/peer_port.h"
#include "program/program.h"

namespace bb {
namespace {
void Redraw(const LinkDisplay& d) {
  if (d.redraw) d.redraw(d);
}
}  // namespace

void SetLinkLabel(LinkDisplay& d, const std::string& text) {
  d.label = text;
  Redraw(d);
}

void ShowLinkLabel(LinkDisplay& d) {
  d.labelShown = true;
  Redraw(d);
}

void HideLinkLabel(LinkDisplay& d) {
  d.label.clear();
  d.labelShown = false;
  Redraw(d);
}

void ClearLinkDisplay(LinkDisplay& d) {
  // Reset before the label is hidden, so that the one redraw in HideLinkLabel shows both changes.
  d.connectedMenu = false;
  HideLinkLabel(d);
}

void SwitchMainMenuToConnected(Program& p, LinkDisplay& d) {
  p.Peer().MainMenuConnected(p);
  d.connectedMenu = true;
  Redraw(d);
}

}  // namespace bb
