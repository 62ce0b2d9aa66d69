// Stand-in until the played-games loader, the league folder check and the default
// stadium sounds are built: the game results stay as they are, nothing is checked or filled.
#include "store/league_data.h"

namespace bb {

void LoadGameScores(Program&) {}
void EnsureLeagueFolder(Program&) {}
void SetDefaultTeamSounds(Program&, int) {}

}  // namespace bb
