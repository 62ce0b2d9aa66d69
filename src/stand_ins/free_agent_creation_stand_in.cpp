// Stand-in until the season tools' free-agent rebuild is built: it says so and
// changes nothing.
#include "history/free_agent_creation.h"

namespace bb {

bool FreeAgentCreationBuilt() { return false; }

void CreateFreeAgents(Program&) {}

}  // namespace bb
