// Stand-in until the played-games loader and the default stadium sounds are built:
// the game results stay as they are, no sounds are filled.
#include "store/league_data.h"

namespace bb {

void LoadGameScores(Program&) {}
void SetDefaultTeamSounds(Program&, int) {}

}  // namespace bb
