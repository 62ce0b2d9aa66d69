// Messages of a head-to-head game over the network that other areas send.
#pragma once

namespace bb {

struct Program;

// Sends the current matchup's chances to the other computer (nothing on the client).
void SendChanceGrid(Program& p);

}  // namespace bb
