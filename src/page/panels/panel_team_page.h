// A team's own page in the opening page's panel: a title bar with its record, place
// and a long streak, a streak line at the foot, its logo and coach photo, a batting
// table of up to 20 players and a pitching table of up to 12 (each column's leader
// in bold), and in a replay season its ten most recent results.
#pragma once

#include <string>

namespace bb {

class PanelFrame;
struct Program;

void DisplaySnapShotFavoriteTeam(PanelFrame& frame);

// The team's games the tables measure playing time against: none for a team not
// in use, its replay games once it has any, else its season's games of league 1.
int TeamPageGames(const Program& p, int team);

// Its place in its standings division by winning percentage (1 = nobody better;
// 0 for a team without a decision).
int TeamPagePlace(const Program& p, int team);

}  // namespace bb
