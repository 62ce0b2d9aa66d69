// The messages of an internet game that the game engine sends after a play.
#pragma once

#include <string>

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
// One message of a replay review (its text made by EncodeReviewMessage) to the
// other computer.
void SendReviewMessage(Program& p, const std::string& message);
// The lineups after a change, with the change's LineupChangeCode, to the other
// computer.
void SendLineup(Program& p);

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

}  // namespace bb
