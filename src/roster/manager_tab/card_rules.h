// What the lineup card's handlers share: the refusals every one of them makes (the
// opponent's card in an internet game, the computer team's question), the message
// boxes, the players' names as messages show them, and the check that the lineup
// tables agree with each other.
#pragma once

#include <string>

namespace bb {

struct Program;

// What a handler of the card did, for the window to follow.
struct CardChange {
  bool changed = false;     // the lineup changed: the card is drawn again, the peer told
  int selectPosition = 0;   // the position list's row to select (position 1..10), 0 none
  bool dropHeld = false;    // the held player is let go
};

// The side an internet game's own computer works for (its local side), or `side`.
// `alsoHost`: the host returns to its local side too (the place click and the
// position list), else only the joining computer does.
int CardSide(Program& p, int side, bool alsoHost);
// The card shown is the internet opponent's.
bool OpponentsCard(Program& p, int side);
// "You can't make changes for the computer team! Allow?": asked while a game is in
// progress for a computer-managed side unless persons make every change; false
// when the answer is No.
bool ComputerTeamChangeAllowed(Program& p, int side);

// Message boxes: an OK box titled with its own text, a box with a title of its own,
// a Yes/No question (titled with its text unless `title` is given). Texts are
// record text (Windows-1252).
void CardOk(Program& p, const std::string& text);
void CardMessage(Program& p, const std::string& text, const std::string& title, bool critical = false);
bool CardAsk(Program& p, const std::string& text, const std::string& title = {}, bool critical = false);

std::string CardShortName(Program& p, int side, int player);
std::string CardLastName(Program& p, int side, int player);
std::string CardFullName(Program& p, int side, int player);
std::string CardCity(Program& p, int side);

// The batting place 1..10 holding `player` (0: none); `from`..`to` bound the search.
int CardPlaceOf(Program& p, int side, int player, int from = 1, int to = 10);
// The base 1..3 of the batting side's runner `player`, 0 when he is not on base.
int CardBaseOf(Program& p, int player);
// The side has appeared: he is in the box score's order or pitched or faced a batter.
bool CardPlayerPlayed(Program& p, int side, int player);
// The refusals of a player who is in the game already: "... has already played!"
// and "... is already in the lineup!" (critical boxes). True when he was refused.
bool RefusedAsInTheGame(Program& p, int side, int player);
// The side's lineup goes to the internet peer (an internet game only).
void CardSendLineup(Program& p);
// The side is managed by the computer and its opponent by a person.
bool CardComputerAgainstPerson(Program& p, int side);

// The pitchers' list before a new pitcher of the fielding side joins it: a last
// pitcher who faced no batter is dropped.
void DropPitcherWhoFacedNobody(Program& p, int side);

// PlayerAtPosition is the inverse of batting places 1..10: each position held by one
// player, every place with a position 1..10 holds its player, and no position names
// a player who holds no place with it. Empty when it holds, else what is wrong.
std::string LineupTablesFault(const Program& p, int side);

// Checks, in a debug build, that a handler leaves the side's lineup tables as sound
// as it found them (a side already out of step is not the handler's doing).
class LineupTablesGuard {
 public:
  LineupTablesGuard(const Program& p, int side);
  ~LineupTablesGuard();
  LineupTablesGuard(const LineupTablesGuard&) = delete;
  LineupTablesGuard& operator=(const LineupTablesGuard&) = delete;

 private:
  const Program& p_;
  int side_;
  bool soundBefore_;
};

}  // namespace bb

namespace bb {

// A new pitcher of the fielding side brought in from the card while the game is
// under way: the pitchers' list (a last pitcher who faced nobody leaves it), the
// books and the play-log note of EnterPitcher, the runners rated again, an empty
// line and "... is now pitching for ..." by his short name with his appearance of
// the season outside playoff and exhibition games, or "... is back on the mound";
// the "Pitching Change!" box for the person playing against a computer side. The
// side's pitcher's batting place (PitcherBattingSlot) is settled by the caller.
// The joining computer of an internet game only notes the change in its play log.
void BringInCardPitcher(Program& p, int side, int pitcher);

}  // namespace bb
