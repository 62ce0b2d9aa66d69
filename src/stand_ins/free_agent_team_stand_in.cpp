// Stand-in until the team directory is built: there is no team table to name yet.
#include "store/text_tables.h"

namespace bb {

void NameFreeAgentTeam(Program&) {}

}  // namespace bb
