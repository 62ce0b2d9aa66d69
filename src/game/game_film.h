// The game's film: the pages kept during the game, written to the film file.
#pragma once

#include "platform/bytes.h"
#include "platform/work_crew.h"

namespace bb {

struct Program;
class Journal;

// The saved game's copy of the film (named without the doubleheader mark), written
// at once when the league keeps films of the game's pairing; a failure is ignored.
void WriteGameFilm(Program& p);

// A finished game's film laid out as a new file's bytes on the work crew, while the
// saving thread posts the rest of the game (see StartGameFilm).
class GameFilmAhead {
 public:
  GameFilmAhead() = default;
  GameFilmAhead(const GameFilmAhead&) = delete;
  GameFilmAhead& operator=(const GameFilmAhead&) = delete;

 private:
  friend void StartGameFilm(Program& p, GameFilmAhead& ahead);
  friend void QueueGameFilm(Program& p, Journal& j, GameFilmAhead* ahead);
  // Declared last so that it is destroyed first: the task is waited for before the
  // bytes it writes go.
  Bytes bytes_;
  int pages_ = -1;  // the page count the bytes were laid for
  CrewTask task_;
};

// Posting: starts laying out the game's film as a new file, when the league keeps
// films of the game's pairing and the film is final (no human side, whose game may
// still gain its last play). From here until QueueGameFilm takes the bytes, nothing
// may write the game's film pages (GameState::driver.FilmPages) or its page count.
void StartGameFilm(Program& p, GameFilmAhead& ahead);
// Posting: pages 1..FilmPageNumber of the game to its film file (GameFilmFileName)
// through the commit, when the league keeps films of the game's pairing. A new
// file takes the bytes laid ahead in `ahead` when they were started.
void QueueGameFilm(Program& p, Journal& j, GameFilmAhead* ahead = nullptr);

}  // namespace bb
