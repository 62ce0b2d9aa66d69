// The box score of one played game, shown from a list of games (the game logs and
// the box search): the set of this edition's layout as its full report, an older
// set's header lines as they were stored, nothing for a missing set.
#pragma once

#include <string>

namespace bb {

struct Program;

enum class PlayedBoxShown { Shown, Older, Missing };

// A box name as the played-games file gives it is used only when it is "BOX" and
// digits ("BOX12"): nothing else is ever opened.
bool PlayedBoxNameOk(const std::string& name);

// Shows the box of record `record` of the played games (loaded). A record outside
// the table, a name that is not "BOX" and digits, or a missing or unreadable set
// gives Missing (the caller beeps). The team slots and CurrentTeam are put back as
// they were, so a window over its own team goes on with it.
PlayedBoxShown ShowPlayedGameBox(Program& p, int record);

}  // namespace bb
