// Stand-in until the record book is built: loads nothing.
#include "stand_ins/league_loaders.h"

namespace bb {

void LoadRecordBook(Program&) {}

}  // namespace bb
