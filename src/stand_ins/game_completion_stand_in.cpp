// Stand-in until game completion is built: posts nothing.
#include "game/game_completion.h"

namespace bb {

void PostFinishedGame(Program&) {}
void UpdateLeagueLeaders(Program&) {}
void UpdateTopPerformers(Program&) {}
void UpdatePlayerGameHighs(Program&) {}

}  // namespace bb
