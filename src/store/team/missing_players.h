// A one-off repair of a team load: a player a team-season's roster lacks (a table of
// the program folder names him) is made a record of his own at the end of the player
// file, corrected by the historical corrections, and the team is saved with him.
#pragma once

namespace bb {

struct Program;

// For the team loaded into `slot` (a game slot, 1 or 2), each row of the table whose
// season and city are the team's and whose player is not on its roster: the lowest
// place whose player has no real games or games pitched receives him. Returns the
// number of players made.
int CreateMissingPlayers(Program& p, int slot, int team);

}  // namespace bb
