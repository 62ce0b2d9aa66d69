// Stand-in for the career records until they are built: no player has a career
// record, so the colour commentary makes no career remark.
#include "engine/narration/colour_inputs.h"

namespace bb {

CareerColourFigures CareerFiguresOf(Program&, int, int) { return CareerColourFigures{}; }

}  // namespace bb
