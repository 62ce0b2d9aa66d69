// The saved lineup a team uses against particular opposing starters: the pitchers it
// can choose for (starters of the other league teams) and its table of choices.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct ManagerLineupRecord;

struct OpposingPitcherRow {
  int recordNumber = 0;  // the pitcher's player-file record
  std::string pitcher;   // "<city> - (<throws>) <name>", UTF-8
  std::string choice;    // dashes, or five blanks and the lineup's name
};

// Every pitcher of the league's player file with a real game started whose team is a
// league team (1..80, 201..240) other than `team`, by team number.
std::vector<OpposingPitcherRow> ListOpposingPitchers(Program& p, int team);

// Stores lineup `choice` (0 = no preference, 1..10) against the pitcher: in his
// entry, else in the first free one. False when all 1000 entries are taken.
bool ChooseLineupAgainst(ManagerLineupRecord& plan, int recordNumber, int choice);
void ClearOpposingPitcherChoices(ManagerLineupRecord& plan);

}  // namespace bb
