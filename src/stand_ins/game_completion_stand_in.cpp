// Stand-in until the leader boards, top performances, game highs and the end-of-game
// star are built: nothing is updated and no star of the game is picked.
#include "game/game_completion.h"

namespace bb {

void UpdateLeagueLeaders(Program&) {}
void UpdateTopPerformers(Program&) {}
void UpdatePlayerGameHighs(Program&) {}
void FoldGameIntoSeasonStats(Program&) {}

}  // namespace bb
