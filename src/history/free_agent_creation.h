// The season tools' rebuild of a league's free-agent pool from its player file.
#pragma once

namespace bb {

struct Program;

// False while the rebuild does nothing: a caller then writes nothing on its behalf
// and leaves the mark that says the pool was built unset.
bool FreeAgentCreationBuilt();

// Rebuilds the pool: the whole player file is read into LeaguePlayerTable, duplicate
// free agents are deleted, and each player found on more than one league team gets a
// free-agent copy (team 99) appended to the file. LeaguePlayerCount is left at the
// file's new record count.
void CreateFreeAgents(Program& p);

}  // namespace bb
