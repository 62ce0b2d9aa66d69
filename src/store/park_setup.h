// The park of the game: its fence and layout tables.
#pragma once

namespace bb {

struct Program;

// Fills the fence and layout tables of the game's park with their defaults and then
// the park's stored layout.
void PrepareParkLayout(Program& p);

}  // namespace bb
