// Stand-in until the playoff file is built: loads nothing.
#include "stand_ins/league_loaders.h"

namespace bb {

void LoadPlayoffs(Program&) {}

}  // namespace bb
