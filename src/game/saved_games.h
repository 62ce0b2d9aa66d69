// The game in progress saved after a play, for resuming it later, and the removal
// of a game's saved files once it is over.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

// Writes the game's box-score set under the computer's date and SavedGameName (a
// name is built when it is empty), then the film. Nothing is written in a game
// played without display or on the joining computer of an internet game.
void SaveGameInProgress(Program& p);
// Writes the set under the game's "  Current Play.hal" name.
void SaveCurrentPlayGame(Program& p);

// This game's saved sets in the league folder, whatever their date prefix.
std::vector<std::string> CurrentGameSavedFiles(Program& p);
// Deletes them; failures are ignored.
void DeleteCurrentGameHalFiles(Program& p);

}  // namespace bb
