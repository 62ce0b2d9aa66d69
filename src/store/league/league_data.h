// League-wide data the team loader reads from the other stores.
#pragma once

namespace bb {

struct Program;

// Reads the played-games file into the calendar's GameResultTable.
void LoadGameScores(Program& p);
// Makes sure the active league folder exists and can be written.
void EnsureLeagueFolder(Program& p);
// Fills a team's stadium sounds from the program's sound settings.
void SetDefaultTeamSounds(Program& p, int team);

}  // namespace bb
