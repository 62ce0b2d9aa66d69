// Stand-in until the default stadium sounds are built: no sounds are filled.
#include "store/team_sound_defaults.h"

namespace bb {

bool TeamSoundDefaultsBuilt() { return false; }
void SetDefaultTeamSounds(Program&, int) {}

}  // namespace bb
