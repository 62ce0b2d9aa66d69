// The groups of remarks the batter introduction tells, in the order it calls them:
// the half-inning's opening remarks, the game situation, the batter's season and
// today's line, and the recall of his earlier trips. Each takes the writer of the
// play's colour lines and the batter coming up.
#pragma once

#include <string>

#include "engine/narration/colour_tools.h"

namespace bb {

struct Program;
struct PlayerRecord;

// The batter coming up, as the introduction's remarks read him.
struct BatterUp {
  int side = 1;      // batting side
  int fielding = 2;  // fielding side
  int index = 0;     // his roster index
  int place = 1;     // his batting place
  const PlayerRecord* batter = nullptr;
  const PlayerRecord* pitcher = nullptr;
  // The name the lines call him by: his last name, or now and then his nickname
  // (only built when text is wanted).
  std::string called;
  StatLine today;  // his current-game line, both splits
  int plateAppearancesToday = 0;
};

// The batter now due up: BattingOrder at the batting side's CurrentBattingPlace.
BatterUp BatterDueUp(Program& p, bool withText);

// ---- The game situation (no-hitter watch; then early lead, on the board, out of
//      reach, rally, winning run for a batter who is not a pinch hitter).
void TellNoHitterWatch(Program& p, ColourWriter& w);
void TellSituationRemarks(Program& p, ColourWriter& w, const BatterUp& b);

// ---- The batter's statistics: season line, pitcher-hand split, today's lines,
//      lefty against lefty and runners in scoring position (not for a pinch
//      hitter), the month remark and the cycle watch (every batter).
void TellBatterStatistics(Program& p, ColourWriter& w, const BatterUp& b);
void TellMonthRemark(Program& p, ColourWriter& w, const BatterUp& b);
void TellCycleWatch(Program& p, ColourWriter& w, const BatterUp& b);

// ---- The recall of the batter's earlier trips in this game.
void RecallBatterResults(Program& p, ColourWriter& w);

// ---- The half-inning's opening remarks and the game's opening.
void IntroduceHalfInning(Program& p, ColourWriter& w);
void DescribeSeventhInningStretch(Program& p, ColourWriter& w);
void IntroduceGame(Program& p, ColourWriter& w);

}  // namespace bb
