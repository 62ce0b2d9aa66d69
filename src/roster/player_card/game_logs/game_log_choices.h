// What the Game Logs tab's controls choose, kept apart from the logs themselves:
// the three check boxes remembered in the settings, the game-log sort order of the
// game preferences, and the opponents the tab's list offers.
#pragma once

#include <string>
#include <vector>

#include "roster/player_card/game_logs/game_log_builder.h"

namespace bb {

struct Program;

enum class GameLogCheck { Regular, Playoffs, Dnp };

// The check boxes and the sort order as the settings hold them; `opponent` is the
// team chosen in the list (0 = "All Teams").
GameLogChoice GameLogChoiceOf(const Program& p, int opponent);

// A check box clicked to `on`: the settings file is written only when the value
// changed (true then).
bool SetGameLogCheck(Program& p, GameLogCheck which, bool on);

// One entry of the opponent list after "All Teams".
struct GameLogOpponent {
  int team = 0;
  std::string name;  // the trimmed city
};
// Every team in use, by name in character order.
std::vector<GameLogOpponent> GameLogOpponents(const Program& p);

}  // namespace bb
