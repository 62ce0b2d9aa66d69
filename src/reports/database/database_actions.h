// What the player database window does with the players it lists and the league it
// shows: release or delete them (what the files hold is changed, in one commit, with
// the rosters and daily lineups that name them), the import hand-off, the card of a
// listed player, the switch to another league of the recent list, Exit's saved
// choices and the opening-screen choice.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct DatabaseView;

// A game is being played or a run of games is under way: the actions that write the
// league or change it under the game are off.
bool DatabaseLeagueBusy(const Program& p);

enum class FoundPlayersAction { Release, Delete };

struct FoundPlayersChange {
  bool done = false;         // the commit went through
  int changed = 0;           // player records written
  int combinedLeft = 0;      // combined two-team entries, left as they are
  int rostersCleared = 0;    // roster places emptied
  bool refused = false;      // nothing listed, a game under way, or a failed write
};

// "Release Found Players" (team 99) and "Delete Found Players" (team 0): after the
// two questions, each listed record the player file holds is read from the file,
// given the new team number alone and written back; the roster places that list him
// are emptied with his daily-lineup entries, all in one commit. Then the tables are
// read again (LoadDataBase). A combined entry has no record of its own: it is left,
// and the person told.
FoundPlayersChange ChangeFoundPlayers(Program& p, FoundPlayersAction action);

}  // namespace bb
