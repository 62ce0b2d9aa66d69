// The messages of an internet game: what the game sends to the other computer, and
// the receivers that read a message of the other computer and apply it. Each
// receiver gets the whole message, header included (characters counted from 1 as
// the payload tables count them), and returns false when a field is out of range,
// which ends the link.
#pragma once

#include <string>
#include <string_view>

namespace bb {

struct Program;

void SendFieldBaseRun(Program& p);
void SendFieldBaseRunPlayoff(Program& p);
void SendBatter(Program& p);
void SendBatterPlayoffStats(Program& p);
void SendPitcher(Program& p);
void SendPitcherPlayoffStats(Program& p);
void SendUpdate(Program& p);
// The host tells the joining computer that the game is over (GAMEDONE).
void SendGameDone(Program& p);
// The joining computer sends its completed play call (PlayCallText with its
// defensive settings) to the host.
void SendPlayCall(Program& p);
// Sends the current matchup's chances to the other computer (nothing on the client).
void SendChanceGrid(Program& p);
// The presentation of a play on the host (each nothing on the client or without a
// link): the whole play before its lines are shown, the wait for the client to have
// shown them, each continuation line with its wait, the play-call box's state and
// the close of a base-coach question still open on the client.
void SendPlayByPlay(Program& p);
void AwaitPlayViewed(Program& p);
void SendQuickPrint(Program& p);
void SendPlayBox(Program& p);
void SendCloseBaseChoice(Program& p);
// The joining computer's screen has shown an arrived play or line: the host's
// acknowledgement ("CLIENT-VIEWED-PBP"; nothing on the host or without a link).
void AcknowledgeShownPlay(Program& p);
// The joining computer's end of the game after GAMEDONE: the home team's victory
// song, the game screen closed, then the finished game's box report through the
// report channel, or the "Game Done" window. Nothing is posted or saved here.
void EndClientGame(Program& p);
// One message of a replay review (its text made by EncodeReviewMessage) to the
// other computer.
void SendReviewMessage(Program& p, const std::string& message);
// The lineups after a change, with the change's LineupChangeCode, to the other
// computer.
void SendLineup(Program& p);
// The keyword messages of leaving the roster window before the first play, each
// its keyword right-aligned in the 20-character header: "OK" (the sender's starting
// lineup is complete) and, from the host, "GAMEREADY".
void SendOk(Program& p);
void SendGameReady(Program& p);

// The game set-up the host sends before the first play, in this order: the league
// rules (RULES, also resent when the era changes during the game), the game's data,
// the teams' game data, each roster place of both sides, the playoff data, the two
// managers, the pre-game play-by-play lines, the at-bat texts of both sides and the
// pitchers' tiredness; UPDATE (SendUpdate) closes it.
void SendRules(Program& p);
void SendGameData(Program& p);
void SendTeamGameData(Program& p);
void SendPlayerGameData(Program& p, int slot, int rosterIndex);
void SendPlayerPlayoffData(Program& p);
void SendManager(Program& p, int slot);
void SendPregamePbpLines(Program& p);
void SendAtBatText(Program& p, int side);
void SendTired(Program& p);
// A chat line to the other player ("Your opponent has exited the program!").
void SendChat(Program& p, const std::string& text);

// ---- Received by the host (from the joining computer).
bool ReceiveLineup(Program& p, std::string_view message);
// Stores the client's call; it runs after the receive pass.
bool ReceivePlayCall(Program& p, std::string_view message);
// The client's base-coach answer ("Y" or "N" in character 21, already checked):
// recorded, and the host's wait for it ends.
bool ReceiveBaseCoachChoice(Program& p, std::string_view message);

// ---- Received by the joining computer (from the host), in the set-up's order.
bool ReceiveRules(Program& p, std::string_view message);
bool ReceiveGameData(Program& p, std::string_view message);
bool ReceiveTeamGameData(Program& p, std::string_view message);
bool ReceivePlayerGameData(Program& p, std::string_view message);
bool ReceivePlayerPlayoffData(Program& p, std::string_view message);
// MANAGER-1 and MANAGER-2: TeamSlot is the slot when it is called.
bool ReceiveManager(Program& p, std::string_view message);
bool ReceivePregamePbpLines(Program& p, std::string_view message);
bool ReceiveAtBatText(Program& p, std::string_view message);
bool ReceiveTired(Program& p, std::string_view message);
bool ReceiveUpdate(Program& p, std::string_view message);
// ---- Received by the joining computer during play.
bool ReceivePlayBox(Program& p, std::string_view message);
bool ReceiveChanceGrid(Program& p, std::string_view message);
bool ReceivePlayByPlay(Program& p, std::string_view message);
bool ReceiveQuickPrint(Program& p, std::string_view message);
bool ReceiveBatter(Program& p, std::string_view message);
bool ReceivePitcher(Program& p, std::string_view message);
bool ReceiveBatterPlayoff(Program& p, std::string_view message);
bool ReceivePitcherPlayoff(Program& p, std::string_view message);
bool ReceiveFieldBaseRun(Program& p, std::string_view message);
bool ReceiveFieldBaseRunPlayoff(Program& p, std::string_view message);
bool ReceiveBaseCoach(Program& p, std::string_view message);
bool ReceiveCloseBaseChoice(Program& p, std::string_view message);

}  // namespace bb
