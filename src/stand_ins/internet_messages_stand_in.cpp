// Stand-in for the in-play messages of internet play until they are built: nothing
// is sent, and a received message is taken and changes nothing. (The set-up, state
// and lineup messages are built; the replay review's messages and chat lines are
// sent for real.)
#include "league/internet_messages.h"

namespace bb {

void SendFieldBaseRun(Program&) {}
void SendFieldBaseRunPlayoff(Program&) {}
void SendBatter(Program&) {}
void SendBatterPlayoffStats(Program&) {}
void SendPitcher(Program&) {}
void SendPitcherPlayoffStats(Program&) {}
void SendGameDone(Program&) {}
void SendChanceGrid(Program&) {}
void SendPlayCall(Program&) {}

bool ReceivePlayCall(Program&, std::string_view) { return true; }
bool ReceiveBaseCoachChoice(Program&, std::string_view) { return true; }
bool ReceivePlayBox(Program&, std::string_view) { return true; }
bool ReceiveChanceGrid(Program&, std::string_view) { return true; }
bool ReceivePlayByPlay(Program&, std::string_view) { return true; }
bool ReceiveQuickPrint(Program&, std::string_view) { return true; }
bool ReceiveBatter(Program&, std::string_view) { return true; }
bool ReceivePitcher(Program&, std::string_view) { return true; }
bool ReceiveBatterPlayoff(Program&, std::string_view) { return true; }
bool ReceivePitcherPlayoff(Program&, std::string_view) { return true; }
bool ReceiveFieldBaseRun(Program&, std::string_view) { return true; }
bool ReceiveFieldBaseRunPlayoff(Program&, std::string_view) { return true; }
bool ReceiveBaseCoach(Program&, std::string_view) { return true; }
bool ReceiveCloseBaseChoice(Program&, std::string_view) { return true; }

}  // namespace bb
