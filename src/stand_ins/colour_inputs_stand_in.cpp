// Stand-in for the career records until they are built: no player has a career
// record, so the colour commentary makes no career remark.
#include "engine/narration/colour_inputs.h"

namespace bb {

CareerFigures CareerFiguresOf(Program&, int, int) { return CareerFigures{}; }

}  // namespace bb
