// Stand-in until internet play is built: no chance grid is sent.
#include "league/internet_messages.h"

namespace bb {

void SendChanceGrid(Program&) {}

}  // namespace bb
