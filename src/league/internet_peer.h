// Internet play's peer: the messages of league/internet_messages.h behind the
// engine's peer port, sent over the program's one link to the other computer. The
// application installs it; the host's and the client's windows find the link here.
#pragma once

#include "engine/session/ports/peer_port.h"
#include "league/internet/net_link.h"

namespace bb {

class InternetPeer : public PeerPort {
 public:
  explicit InternetPeer(Program& p) : link_(p) {}
  NetLink& Link() { return link_; }
  void SendFieldBaseRun(Program& p) override;
  void SendFieldBaseRunPlayoff(Program& p) override;
  void SendBatter(Program& p) override;
  void SendBatterPlayoffStats(Program& p) override;
  void SendPitcher(Program& p) override;
  void SendPitcherPlayoffStats(Program& p) override;
  void SendUpdate(Program& p) override;
  void SendChanceGrid(Program& p) override;
  void SendPlayByPlay(Program& p) override;
  void AwaitPlayViewed(Program& p) override;
  void SendQuickPrint(Program& p) override;
  void SendPlayBox(Program& p) override;
  void SendCloseBaseChoice(Program& p) override;
  void SendLineup(Program& p) override;
  void SendOk(Program& p) override;
  void SendGameReady(Program& p) override;
  void SendReviewMessage(Program& p, const std::string& message) override;
  void SendGameDone(Program& p) override;
  void SendPlayCall(Program& p) override;
  void SendRules(Program& p) override;
  void SendGameData(Program& p) override;
  void SendTeamGameData(Program& p) override;
  void SendPlayerGameData(Program& p, int slot, int rosterIndex) override;
  void SendPlayerPlayoffData(Program& p) override;
  void SendManager(Program& p, int slot) override;
  void SendPregamePbpLines(Program& p) override;
  void SendAtBatText(Program& p, int side) override;
  void SendTired(Program& p) override;
  void SendChat(Program& p, const std::string& text) override;

 private:
  NetLink link_;
};

}  // namespace bb
