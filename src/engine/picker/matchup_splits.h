// Which split lines a plate appearance is credited to: the batter's line against the
// pitcher's throwing hand and the pitcher's line against the batter's batting side.
#pragma once

namespace bb {

struct Program;

struct MatchupSplits {
  int BatterSplit = 2;   // 1 facing a left-handed pitcher, 2 a right-handed one
  int PitcherSplit = 2;  // 1 facing a left-handed batter, 2 a right-handed one
};

// A switch hitter bats right-handed against a left-handed pitcher, left-handed
// otherwise.
MatchupSplits SplitsFor(char pitcherThrows, char batterBats);
// The splits of the current batter (BatterIndex of the batting side) against the
// current pitcher (PitcherIndex of the fielding side), taken from their records.
MatchupSplits SplitsOfMatchup(Program& p);

}  // namespace bb
