// What a game sends to the other computer of an internet game goes through this
// port: the plays and statistics after each play, the game's set-up, the calls, the
// lineups after a change, the replay reviews and the chat. The default sends
// nothing, as a game without a link does; internet play implements it.
#pragma once

#include <string>

namespace bb {

struct Program;

class PeerPort {
 public:
  virtual ~PeerPort() = default;

  // ---- After each play (the host), in this order; UPDATE closes the set.
  virtual void SendFieldBaseRun(Program& /*p*/) {}
  virtual void SendFieldBaseRunPlayoff(Program& /*p*/) {}
  virtual void SendBatter(Program& /*p*/) {}
  virtual void SendBatterPlayoffStats(Program& /*p*/) {}
  virtual void SendPitcher(Program& /*p*/) {}
  virtual void SendPitcherPlayoffStats(Program& /*p*/) {}
  virtual void SendUpdate(Program& /*p*/) {}
  // The host tells the joining computer that the game is over (GAMEDONE).
  virtual void SendGameDone(Program& /*p*/) {}
  // The joining computer sends its completed play call (PlayCallText with its
  // defensive settings) to the host.
  virtual void SendPlayCall(Program& /*p*/) {}
  // The current matchup's chances to the other computer (nothing on the client).
  virtual void SendChanceGrid(Program& /*p*/) {}

  // ---- The presentation of a play, so both screens show it in step (the host's
  // waits let the program's events run; each ends on its answer, a close or its
  // time). Each does nothing without a link.
  // The play's lines are written, none shown yet: the host sends the whole play.
  virtual void SendPlayByPlay(Program& /*p*/) {}
  // The play's own lines have been shown: the host waits for the client to have
  // shown them too.
  virtual void AwaitPlayViewed(Program& /*p*/) {}
  // A line the continuation added has been shown: the host sends it and waits for
  // the client to have shown it.
  virtual void SendQuickPrint(Program& /*p*/) {}
  // The play-call box is being rebuilt: any base-coach question still open on the
  // client is closed.
  virtual void SendCloseBaseChoice(Program& /*p*/) {}
  // The next call is settled with a person's side: the client learns whose call is
  // awaited and how the field stands.
  virtual void SendPlayBox(Program& /*p*/) {}
  // One message of a replay review (its text made by EncodeReviewMessage).
  virtual void SendReviewMessage(Program& /*p*/, const std::string& /*message*/) {}
  // The lineups after a change, with the change's LineupChangeCode.
  virtual void SendLineup(Program& /*p*/) {}

  // ---- The game set-up the host sends before the first play, in this order: the
  // league rules (RULES, also resent when the era changes during the game), the
  // game's data, the teams' game data, each roster place of both sides, the playoff
  // data, the two managers, the pre-game play-by-play lines, the at-bat texts of
  // both sides and the pitchers' tiredness; UPDATE (SendUpdate) closes it.
  virtual void SendRules(Program& /*p*/) {}
  virtual void SendGameData(Program& /*p*/) {}
  virtual void SendTeamGameData(Program& /*p*/) {}
  virtual void SendPlayerGameData(Program& /*p*/, int /*slot*/, int /*rosterIndex*/) {}
  virtual void SendPlayerPlayoffData(Program& /*p*/) {}
  virtual void SendManager(Program& /*p*/, int /*slot*/) {}
  virtual void SendPregamePbpLines(Program& /*p*/) {}
  virtual void SendAtBatText(Program& /*p*/, int /*side*/) {}
  virtual void SendTired(Program& /*p*/) {}

  // A chat line to the other player ("Your opponent has exited the program!").
  virtual void SendChat(Program& /*p*/, const std::string& /*text*/) {}

  // The main window's internet menu has been switched to its connected state: the
  // host's once it has sent the game, the joining computer's when its call is
  // accepted.
  virtual void MainMenuConnected(Program& /*p*/) {}

  // Leaving the roster window before the first play: this computer's starting
  // lineup is complete ("OK"), and the host's game is ready to start ("GAMEREADY").
  virtual void SendOk(Program& /*p*/) {}
  virtual void SendGameReady(Program& /*p*/) {}
};

}  // namespace bb
