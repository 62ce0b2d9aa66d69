// Stand-in for the leader lists of the opening page and the career records until
// they are built: the lists are empty and no player has a career record, so the
// colour commentary makes no leader or career remark.
#include "narration/colour_inputs.h"

namespace bb {

const std::vector<int>& LeaderListOf(Program&, LeaderListKind) {
  static const std::vector<int> kEmpty;
  return kEmpty;
}

CareerFigures CareerFiguresOf(Program&, int, int) { return CareerFigures{}; }

}  // namespace bb
