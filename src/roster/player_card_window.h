// The player card window: one player's biography, statistics and ratings, shown
// modally over its caller, for a player of a game slot.
#pragma once

class QWidget;

namespace bb {

struct Program;

// Whom the card shows and the tab it opens at.
struct PlayerCardRequest {
  int slot = 0;    // the game slot (TeamSlot)
  int team = 0;    // the slot's team (CurrentTeam)
  int player = 0;  // the roster place (RosterIndex); 0 asks for nobody
  int tab = 0;     // 0 the batting tab, 1 the pitching tab
  // Opens at the pitching tab once even where the card would choose the batting
  // tab for this player; the card clears it.
  bool pitchingTabOnce = false;
  friend bool operator==(const PlayerCardRequest&, const PlayerCardRequest&) = default;
};

// Shows the card modally over `parent` until the user closes it.
void ShowPlayerCardWindow(Program& p, QWidget* parent, const PlayerCardRequest& request);

}  // namespace bb
