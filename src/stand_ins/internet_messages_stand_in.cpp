// Stand-in for the set-up, state, lineup and in-play messages of internet play until
// they are built: nothing is sent, and a received message is taken and changes
// nothing. (The game's own messages go through the program's peer port; tests watch
// that port. The replay review's messages and chat lines are sent for real.)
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
void SendRules(Program&) {}
void SendGameData(Program&) {}
void SendTeamGameData(Program&) {}
void SendPlayerGameData(Program&, int, int) {}
void SendPlayerPlayoffData(Program&) {}
void SendManager(Program&, int) {}
void SendPregamePbpLines(Program&) {}
void SendAtBatText(Program&, int) {}
void SendTired(Program&) {}
void SendLineup(Program&) {}
void SendOk(Program&) {}
void SendGameReady(Program&) {}

bool ReceiveLineup(Program&, std::string_view) { return true; }
bool ReceivePlayCall(Program&, std::string_view) { return true; }
bool ReceiveBaseCoachChoice(Program&, std::string_view) { return true; }
bool ReceiveRules(Program&, std::string_view) { return true; }
bool ReceiveGameData(Program&, std::string_view) { return true; }
bool ReceiveTeamGameData(Program&, std::string_view) { return true; }
bool ReceivePlayerGameData(Program&, std::string_view) { return true; }
bool ReceivePlayerPlayoffData(Program&, std::string_view) { return true; }
bool ReceiveManager(Program&, std::string_view) { return true; }
bool ReceivePregamePbpLines(Program&, std::string_view) { return true; }
bool ReceiveAtBatText(Program&, std::string_view) { return true; }
bool ReceiveTired(Program&, std::string_view) { return true; }
bool ReceiveUpdate(Program&, std::string_view) { return true; }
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
