// Stand-in until the game film is built: no film file is written.
#include "game/game_film.h"

namespace bb {

void WriteGameFilm(Program&) {}

}  // namespace bb
