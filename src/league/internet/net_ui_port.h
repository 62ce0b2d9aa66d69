// What internet play does to the windows: the host's and the client's connection
// windows, and the windows of the game that a message brings up or changes. The
// link and its dispatch decide; the windows only show. The default shows nothing,
// so a link runs headless, and tests script it.
#pragma once

#include <string>

namespace bb {

class ReplayReviewSession;

class NetUiPort {
 public:
  virtual ~NetUiPort() = default;

  // ---- The host's window ("Incoming Internet Call").
  // Listening: caption and message read "Waiting For Incoming Call..", both buttons off.
  virtual void HostWaiting() {}
  // A caller introduced itself: the message (" 'name' would like to join a game
  // session. "), both buttons on, the window shown.
  virtual void ShowCaller(const std::string& /*message*/) {}
  virtual void HideHostWindow() {}
  // A host's session ended (any way): the window forgets the caller, and its next
  // showing listens again.
  virtual void HostSessionEnded() {}

  // ---- The client's window ("Connect To Internet Baseball Session").
  virtual void ClientMessage(const std::string& /*text*/) {}
  virtual void EnableConnect(bool /*on*/) {}
  virtual void HideClientWindow() {}

  // ---- The game's windows.
  // The roster window's "   Opponent Is Ready!   " shown and brought to the front.
  virtual void ShowOpponentReady() {}
  // A lineup from the other computer: the roster window's OppPitcherLabel caption
  // and tip, and, before the first pitch, its lineup card drawn again.
  virtual void ShowOpposingPitcher(const std::string& /*caption*/, const std::string& /*tip*/) {}
  virtual void RefreshLineupCard() {}
  // GAMEREADY on the client: the roster window hidden, the game screen arranged,
  // refreshed and shown.
  virtual void ShowGameScreen() {}
  // The client's side was lost: the game screen's turn marker turns black and hides.
  virtual void ControlMarkerOff() {}
  // An incoming chat line (trimmed, the link's bytes): listed, the chat window shown.
  virtual void ChatLine(const std::string& /*text*/) {}
  // The replay review the challenge dialog runs now (null when none is open).
  virtual ReplayReviewSession* OpenReview() { return nullptr; }
  // REPLAY on the client: the challenge dialog shown modally for the call the host
  // sent (its review sends the client's acknowledgement and answer).
  virtual void ShowReplayDialog() {}
  // PLAYBYPLAY (a whole play) or QUICKPRINT (one more line of it) on the client:
  // before its presentation the game screen holds what it shows; after it, the
  // screen plays what was presented. True when the screen plays it and sends the
  // acknowledgement itself once it has been shown (AcknowledgeShownPlay); false
  // (nothing to play it on) and the acknowledgement goes at once.
  virtual void BeforeArrivedPlay(bool /*wholePlay*/) {}
  virtual bool ShowArrivedPlay() { return false; }

  // ---- After a receive pass (posted, never inside it).
  // Host: the client's stored play call runs as if the host's user had made it.
  virtual void RunPlayCall() {}
  // Client: the host has sent the whole game (after TIRED): the roster window for
  // a game not yet begun, else the game screen.
  virtual void AfterSetUp() {}
  // Client: the host's end of the game (after GAMEDONE).
  virtual void GameDone() {}
};

}  // namespace bb
