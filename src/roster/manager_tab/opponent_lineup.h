// The other team of a game as the roster window shows it: the opponent's slot and
// the rows of the opposing batting order panel.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

// The game's other slot: 2 when the window shows slot 1, else 1.
int OpponentSlot(const Program& p);

// The opponent panel: its caption (the opponent's city and " Lineup") and nine rows,
// place 1..9: " p " and, when the place holds a player, his bats hand, his short
// name and the place's position abbreviation.
struct OpponentLineupPanel {
  std::string caption;
  std::vector<std::string> rows;
};
OpponentLineupPanel DisplayOpponentLineup(const Program& p);

}  // namespace bb
