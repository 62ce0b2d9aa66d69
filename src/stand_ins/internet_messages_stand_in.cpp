// Stand-in for internet play until it is built: no message is sent; a test may
// watch the calls through InternetMessageHook().
#include "league/internet_messages.h"
#include "stand_ins/internet_messages_hook.h"

namespace bb {
namespace {
void Note(const std::string& what) {
  if (InternetMessageHook()) InternetMessageHook()(what);
}
}  // namespace

std::function<void(const std::string&)>& InternetMessageHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void SendFieldBaseRun(Program&) {}
void SendFieldBaseRunPlayoff(Program&) {}
void SendBatter(Program&) {}
void SendBatterPlayoffStats(Program&) {}
void SendPitcher(Program&) {}
void SendPitcherPlayoffStats(Program&) {}
void SendUpdate(Program&) { Note("UPDATE"); }
void SendGameDone(Program&) {}
void SendChanceGrid(Program&) {}
void SendPlayCall(Program&) {}
void SendReviewMessage(Program&, const std::string&) {}
void SendRules(Program&) { Note("RULES"); }
void SendGameData(Program&) { Note("GAMEDATA"); }
void SendTeamGameData(Program&) { Note("TEAMGAMEDATA"); }
void SendPlayerGameData(Program&, int slot, int rosterIndex) {
  Note("PLAYERGAMEDATA " + std::to_string(slot) + " " + std::to_string(rosterIndex));
}
void SendPlayerPlayoffData(Program&) { Note("PLAYERPLAYOFFDATA"); }
void SendManager(Program&, int slot) { Note("MANAGER " + std::to_string(slot)); }
void SendPregamePbpLines(Program&) { Note("PRE-GAME-PBPLINES"); }
void SendAtBatText(Program&, int side) { Note("ABTEXT " + std::to_string(side)); }
void SendTired(Program&) { Note("TIRED"); }
void SendChat(Program&, const std::string& text) { Note("CHAT " + text); }
void SendLineup(Program&) { Note("LINEUP"); }

}  // namespace bb
