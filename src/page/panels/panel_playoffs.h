// The playoffs panel: the league's playoff leaders in three columns of short lists
// (players' batting, players' pitching, teams). The playoff grids decide only the
// order and who qualifies; every figure shown is worked out again from the playoff
// records and the teams' playoff totals. The fifth list of each player column
// shows a category drawn afresh at each paint from the page's own draws.
#pragma once

#include <string>

namespace bb {

class PanelFrame;
struct PlayoffStatsRecord;

void DisplaySnapShotPlayoffs(PanelFrame& frame);

// The text of a playoff figure of `s`, by the column of its grid that ranks it
// (batting or pitching), without the trailing blank: counts with a number's
// leading blank, rates by their masks.
std::string PlayoffFigureText(const PlayoffStatsRecord& s, bool batting, int column);

// The drawn categories: the batting grid's column (7, 8, 11, 13..20) from three
// draws of RandomInt, the pitching grid's (10..15) from one.
template <class Draw>
int DrawPlayoffBattingCategory(Draw&& randomInt) {
  int n = 0;
  do n = randomInt(14) + 6;
  while (n == 9 || n == 10 || n == 12);
  if (randomInt(10) <= 9 && n >= 17) n = randomInt(3) + 13;
  return n;
}

}  // namespace bb
