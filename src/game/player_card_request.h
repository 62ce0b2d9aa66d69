// Whom the player card window shows and the tab it opens at. The game's windows
// work the request out from a click; the card window (above the game) shows it.
#pragma once

#include <vector>

namespace bb {

struct PlayerCardRequest {
  int slot = 0;    // the game slot (TeamSlot)
  int team = 0;    // the slot's team (CurrentTeam)
  int player = 0;  // the roster place (RosterIndex); 0 asks for nobody
  // The caller's preset: 0 the batting tab, 1 the pitching tab. It only decides
  // what is filled while the window is made; at each showing the card picks its tab
  // from the player's games and the one-shot requests below.
  int tab = 0;
  // Opens at the pitching tab once even where the card would choose the batting
  // tab for this player; the card clears it.
  bool pitchingTabOnce = false;
  // Opens on the usage view (the roster window's usage commands).
  bool usageView = false;
  // The game screen's lineup box: the batting or (winning) the pitching tab whatever
  // the player's games say.
  bool forceBattingTab = false;
  bool forcePitchingTab = false;
  // The other players the caller had on show (roster places of `slot`, in list
  // order); the card lists them and shows whichever is clicked.
  std::vector<int> listPlayers{};
  // One player copied into slot 1 by a league-wide list: the list stays empty.
  bool singleCard = false;
  // The draft screen's candidate (his original team is told from his own record).
  bool draftMode = false;
  // A league-wide list's player: his record number (the game logs find his team's
  // games by it), and whether the main window's lists opened the card.
  int cardPlayerRecordNumber = 0;
  bool fromMainList = false;
  friend bool operator==(const PlayerCardRequest&, const PlayerCardRequest&) = default;
};

}  // namespace bb
