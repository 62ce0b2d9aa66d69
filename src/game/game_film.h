// The game's film: the pages kept during the game, written to the film file.
#pragma once

namespace bb {

struct Program;

// Writes pages 1..FilmPageNumber of the game in progress to its film file
// (GameFilmFileName) when the league keeps films of the game's pairing.
void WriteGameFilm(Program& p);

}  // namespace bb
