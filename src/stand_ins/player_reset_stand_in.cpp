// Stand-in until the league maintenance tools are built: clears the one set the game
// start asks for, the current game's lines (kind 3), and nothing else.
#include "league/player_reset.h"

#include "engine/session/current_game_lines.h"

namespace bb {

void ZeroPlayer(Program& p, int slot, int rosterIndex, int statSet) {
  if (statSet == 3) ClearCurrentGameLines(p, slot, rosterIndex);
}

}  // namespace bb
