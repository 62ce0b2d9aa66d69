// Stand-in until the schedule file is built: loads nothing.
#include "stand_ins/league_loaders.h"

namespace bb {

void LoadSchedule(Program&) {}

}  // namespace bb
