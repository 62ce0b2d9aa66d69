// Stand-in until game completion is built: posts nothing and picks no star of the game.
#include "game/game_completion.h"

namespace bb {

void PostFinishedGame(Program&) {}
void UpdateLeagueLeaders(Program&) {}
void UpdateTopPerformers(Program&) {}
void UpdatePlayerGameHighs(Program&) {}
void FoldGameIntoSeasonStats(Program&) {}

}  // namespace bb
