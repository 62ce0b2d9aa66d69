// The game's film: the pages kept during the game, written to the film file.
#pragma once

namespace bb {

struct Program;
class Journal;

// The saved game's copy of the film (named without the doubleheader mark), written
// at once when the league keeps films of the game's pairing; a failure is ignored.
void WriteGameFilm(Program& p);
// Posting: pages 1..FilmPageNumber of the game to its film file (GameFilmFileName)
// through the commit, when the league keeps films of the game's pairing.
void QueueGameFilm(Program& p, Journal& j);

}  // namespace bb
