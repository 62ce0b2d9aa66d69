// A peer that notes each message the program asks it to send, as one text naming
// it ("RULES", "PLAYERGAMEDATA 1 37", "MANAGER 2", "CHAT <text>", ...), and the
// switch of the main window's menu to its connected state ("MAIN MENU CONNECTED").
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/session/ports/peer_port.h"

namespace bb::test {

// Every override builds one string, hands it to the shared callback and ignores its Program
// argument, so no game state is read and nothing is sent. The callback runs before the override
// returns, which keeps the notes in call order.
class RecordingPeer : public PeerPort {
 public:
  // The callback must hold a target: the overrides call it unchecked, and an empty std::function
  // throws std::bad_function_call. Whatever it captures by reference has to outlive this object.
  explicit RecordingPeer(std::function<void(const std::string&)> note) : note_(std::move(note)) {}

  void SendFieldBaseRun(Program&) override { note_("FIELDBASERUN"); }
  // The plain note "FIELDBASERUN" is a prefix of this one, as "BATTER" and "PITCHER" are of their
  // playoff notes, so a test must compare whole strings to tell them apart.
  void SendFieldBaseRunPlayoff(Program&) override { note_("FIELDBASERUNPLAYOFF"); }
  void SendBatter(Program&) override { note_("BATTER"); }
  void SendBatterPlayoffStats(Program&) override { note_("BATTERPLAYOFFSTATS"); }
  void SendPitcher(Program&) override { note_("PITCHER"); }
  void SendPitcherPlayoffStats(Program&) override { note_("PITCHERPLAYOFFSTATS"); }
  void SendUpdate(Program&) override { note_("UPDATE"); }
  void SendGameDone(Program&) override { note_("GAMEDONE"); }
  void SendPlayCall(Program&) override { note_("PLAYCALL"); }
  void SendChanceGrid(Program&) override { note_("CHANCEGRID"); }
  void SendReviewMessage(Program&, const std::string& message) override { note_("REVIEW " + message); }
  void SendLineup(Program&) override { note_("LINEUP"); }
  void SendOk(Program&) override { note_("OK"); }
  void SendGameReady(Program&) override { note_("GAMEREADY"); }
  void SendRules(Program&) override { note_("RULES"); }
  void SendGameData(Program&) override { note_("GAMEDATA"); }
  void SendTeamGameData(Program&) override { note_("TEAMGAMEDATA"); }
  // The slot comes before the roster index, so slot 1 with index 37 gives "PLAYERGAMEDATA 1 37".
  void SendPlayerGameData(Program&, int slot, int rosterIndex) override {
    note_("PLAYERGAMEDATA " + std::to_string(slot) + " " + std::to_string(rosterIndex));
  }
  void SendPlayerPlayoffData(Program&) override { note_("PLAYERPLAYOFFDATA"); }
  void SendManager(Program&, int slot) override { note_("MANAGER " + std::to_string(slot)); }
  void SendPregamePbpLines(Program&) override { note_("PRE-GAME-PBPLINES"); }
  // The note says "ABTEXT", not the method's name; side 1 gives "ABTEXT 1".
  void SendAtBatText(Program&, int side) override { note_("ABTEXT " + std::to_string(side)); }
  void SendTired(Program&) override { note_("TIRED"); }
  void SendChat(Program&, const std::string& text) override { note_("CHAT " + text); }
  void MainMenuConnected(Program&) override { note_("MAIN MENU CONNECTED"); }

 private:
  std::function<void(const std::string&)> note_;
};

}  // namespace bb::test
