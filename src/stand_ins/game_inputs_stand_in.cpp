// Stand-in until the working set keeps each loaded player's rest mark for the day:
// nobody needs a day off.
#include "engine/game_inputs.h"

namespace bb {

int NeedsRestOf(Program&, int, int) { return 0; }

}  // namespace bb
