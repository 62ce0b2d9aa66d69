/*
 * Passes each peer-port call on to the free function of the same name in namespace bb, with its
 * arguments unchanged. The object's own link is not handed over: the free functions receive the
 * Program. SendUpdate alone adds a step, a change to the link's play state made before the message
 * goes out.
 */
#include "league/internet_peer.h"

#include "league/internet/net_link.h"
#include "league/internet_messages.h"

namespace bb {

// The bb:: qualifier is required here and in the methods below: an unqualified name would find the
// member itself first, and the call would recurse without end.
void InternetPeer::SendFieldBaseRun(Program& p) { bb::SendFieldBaseRun(p); }
void InternetPeer::SendFieldBaseRunPlayoff(Program& p) { bb::SendFieldBaseRunPlayoff(p); }
void InternetPeer::SendBatter(Program& p) { bb::SendBatter(p); }
void InternetPeer::SendBatterPlayoffStats(Program& p) { bb::SendBatterPlayoffStats(p); }
void InternetPeer::SendPitcher(Program& p) { bb::SendPitcher(p); }
void InternetPeer::SendPitcherPlayoffStats(Program& p) { bb::SendPitcherPlayoffStats(p); }
// The link comes from LinkOf(p), which may give null; then the flag step is skipped and the send
// is still called.
void InternetPeer::SendUpdate(Program& p) {
  // The state closes a play's messages: the play box may follow.
  if (NetLink* link = LinkOf(p)) link->Play().playInFlight = false;
  // Sent after playInFlight is cleared, so whatever runs during the send already finds the play
  // closed.
  bb::SendUpdate(p);
}
void InternetPeer::SendChanceGrid(Program& p) { bb::SendChanceGrid(p); }
void InternetPeer::SendPlayByPlay(Program& p) { bb::SendPlayByPlay(p); }
void InternetPeer::AwaitPlayViewed(Program& p) { bb::AwaitPlayViewed(p); }
void InternetPeer::SendQuickPrint(Program& p) { bb::SendQuickPrint(p); }
void InternetPeer::SendPlayBox(Program& p) { bb::SendPlayBox(p); }
void InternetPeer::SendCloseBaseChoice(Program& p) { bb::SendCloseBaseChoice(p); }
void InternetPeer::SendLineup(Program& p) { bb::SendLineup(p); }
void InternetPeer::SendOk(Program& p) { bb::SendOk(p); }
void InternetPeer::SendGameReady(Program& p) { bb::SendGameReady(p); }
void InternetPeer::SendReviewMessage(Program& p, const std::string& message) { bb::SendReviewMessage(p, message); }
void InternetPeer::SendGameDone(Program& p) { bb::SendGameDone(p); }
void InternetPeer::SendPlayCall(Program& p) { bb::SendPlayCall(p); }
void InternetPeer::SendRules(Program& p) { bb::SendRules(p); }
void InternetPeer::SendGameData(Program& p) { bb::SendGameData(p); }
void InternetPeer::SendTeamGameData(Program& p) { bb::SendTeamGameData(p); }
void InternetPeer::SendPlayerGameData(Program& p, int slot, int rosterIndex) {
  bb::SendPlayerGameData(p, slot, rosterIndex);
}
void InternetPeer::SendPlayerPlayoffData(Program& p) { bb::SendPlayerPlayoffData(p); }
void InternetPeer::SendManager(Program& p, int slot) { bb::SendManager(p, slot); }
void InternetPeer::SendPregamePbpLines(Program& p) { bb::SendPregamePbpLines(p); }
void InternetPeer::SendAtBatText(Program& p, int side) { bb::SendAtBatText(p, side); }
void InternetPeer::SendTired(Program& p) { bb::SendTired(p); }
void InternetPeer::SendChat(Program& p, const std::string& text) { bb::SendChat(p, text); }

}  // namespace bb
