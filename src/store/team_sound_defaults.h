// The default stadium sounds of a team.
#pragma once

namespace bb {

struct Program;

// False while only the stand-in exists: the loader then leaves the sounds marker unset.
bool TeamSoundDefaultsBuilt();
// Fills a team's stadium sounds from the program's sound settings.
void SetDefaultTeamSounds(Program& p, int team);

}  // namespace bb
