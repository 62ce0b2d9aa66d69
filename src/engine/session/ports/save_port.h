// The saved game in progress, which the play driver writes between plays and before
// each pitch of a game on the screen. The game layer's saved games are the
// Program's default.
#pragma once

#include <string>

namespace bb {

struct Program;

class SavePort {
 public:
  virtual ~SavePort() = default;
  // The name a save after the play takes: an inning checkpoint at the top of an
  // inning, else the current play's.
  virtual std::string AfterPlayName(Program& p) = 0;
  // Writes the game's box-score set under SavedGameName (nothing in a game played
  // without display or on the joining computer of an internet game), then the film.
  virtual void SaveGameInProgress(Program& p) = 0;
  // Writes the set under the game's "  Current Play.hal" name.
  virtual void SaveCurrentPlayGame(Program& p) = 0;
  // Writes the undo copy ("  Previous Play.hal"), the game as it stood before the pitch.
  virtual void SavePreviousPlayGame(Program& p) = 0;
};

}  // namespace bb
