// The saved games of the league folder as the Resume Game window lists them.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

// The league folder's files whose name holds ".HAL" (any case), sorted by name.
std::vector<std::string> SavedGameFiles(Program& p);
// A saved game can be resumed when its file holds at least 1000 bytes.
bool IsUsableSavedGame(Program& p, const std::string& name);
// Deletes the named files of the league folder; failures are ignored.
void DeleteSavedGames(Program& p, const std::vector<std::string>& names);
// Deletes every saved game and every leftover ".HA2" file.
void DeleteAllSavedGames(Program& p);
// A saved game without a game name ("Previous Play.hal" directly in the league
// folder) is removed when present; nothing is created.
void RemoveUnnamedPreviousPlay(Program& p);

enum class ResumePick { Resume, Unavailable };
// A file picked to resume: BoxFileName takes its name; a file too short for a
// saved game gets "Game unavailable!" and GameInProgress "N".
ResumePick PickSavedGame(Program& p, const std::string& name);

}  // namespace bb
