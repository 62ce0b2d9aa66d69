// The game's film: the pages kept during the game, written to the film file.
#pragma once

#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/threads/work_crew.h"

namespace bb {

struct Program;
struct FilmPageText;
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

  // Lays out the bytes readied by ReadyGameFilm (nothing when none were): run by the
  // caller's own crew task.
  void Lay();

 private:
  friend bool ReadyGameFilm(Program& p, GameFilmAhead& ahead);
  friend void StartGameFilm(Program& p, GameFilmAhead& ahead);
  friend void QueueGameFilm(Program& p, Journal& j, GameFilmAhead* ahead);
  const std::vector<FilmPageText>* source_ = nullptr;  // set when readied
  Bytes bytes_;
  int pages_ = -1;  // the page count the bytes were laid for
  // Declared last so that it is destroyed first: the task is waited for before the
  // bytes it writes go.
  CrewTask task_;
};

// Posting: starts laying out the game's film as a new file, when the league keeps
// films of the game's pairing and the film is final (no human side, whose game may
// still gain its last play). From here until QueueGameFilm takes the bytes, nothing
// may write the game's film pages (GameState::driver.FilmPages) or its page count.
void StartGameFilm(Program& p, GameFilmAhead& ahead);
// Posting: as StartGameFilm, but the bytes are laid by GameFilmAhead::Lay in a crew
// task of the caller's, which shares one wake of a crew thread with other work; the
// caller waits for that task before QueueGameFilm. False when there is no film to lay.
bool ReadyGameFilm(Program& p, GameFilmAhead& ahead);
// Posting: pages 1..FilmPageNumber of the game to its film file (GameFilmFileName)
// through the commit, when the league keeps films of the game's pairing. A new
// file takes the bytes laid ahead in `ahead` when they were started.
void QueueGameFilm(Program& p, Journal& j, GameFilmAhead* ahead = nullptr);

}  // namespace bb
