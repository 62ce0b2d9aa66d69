// Stand-in for internet play until it is built: no message is sent. (The game's own
// messages go through the program's peer port; tests watch that port.)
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
void SendRules(Program&) {}
void SendGameData(Program&) {}
void SendTeamGameData(Program&) {}
void SendPlayerGameData(Program&, int, int) {}
void SendPlayerPlayoffData(Program&) {}
void SendManager(Program&, int) {}
void SendPregamePbpLines(Program&) {}
void SendAtBatText(Program&, int) {}
void SendTired(Program&) {}
void SendChat(Program&, const std::string&) {}
void SendLineup(Program&) {}

}  // namespace bb
