// Whom the player card window shows and the tab it opens at. The game's windows
// work the request out from a click; the card window (above the game) shows it.
#pragma once

namespace bb {

struct PlayerCardRequest {
  int slot = 0;    // the game slot (TeamSlot)
  int team = 0;    // the slot's team (CurrentTeam)
  int player = 0;  // the roster place (RosterIndex); 0 asks for nobody
  int tab = 0;     // 0 the batting tab, 1 the pitching tab
  // Opens at the pitching tab once even where the card would choose the batting
  // tab for this player; the card clears it.
  bool pitchingTabOnce = false;
  // Opens on the usage view (the roster window's usage commands).
  bool usageView = false;
  friend bool operator==(const PlayerCardRequest&, const PlayerCardRequest&) = default;
};

}  // namespace bb
