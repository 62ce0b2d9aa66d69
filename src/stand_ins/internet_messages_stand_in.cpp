// Stand-in for internet play until it is built: no message is sent.
#include "league/internet_messages.h"

namespace bb {

void SendFieldBaseRun(Program&) {}
void SendFieldBaseRunPlayoff(Program&) {}
void SendBatter(Program&) {}
void SendBatterPlayoffStats(Program&) {}
void SendPitcher(Program&) {}
void SendPitcherPlayoffStats(Program&) {}
void SendUpdate(Program&) {}
void SendGameDone(Program&) {}
void SendChanceGrid(Program&) {}
void SendPlayCall(Program&) {}
void SendReviewMessage(Program&, const std::string&) {}
void SendLineup(Program&) {}

}  // namespace bb
