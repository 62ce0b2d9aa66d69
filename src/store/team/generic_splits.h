// Generic left/right splits for players whose season data has only one combined
// line: each count is shared out between the line against left-handers and the
// line against right-handers by fixed shares, the left part Int(share x count)
// and the right part the rest, so the two always add up to the combined count.
#pragma once

namespace bb {

struct Program;
struct StatLine;

// The shares of one split: `s` for at-bats, strikeouts, sacrifices (and hit by
// pitch where `hbpWithS`), `a` for hits, runs batted in and walks, `b` for doubles,
// triples and home runs.
struct SplitShares {
  double s = 0;
  double a = 0;
  double b = 0;
  bool hbpWithS = false;
};

// Writes `combined` into `left` and `right` by the shares. Intentional walks are
// not shared out; both lines keep theirs.
void SplitByShares(const StatLine& combined, const SplitShares& shares, StatLine& left, StatLine& right);

// For every team in use (1..80, then 201..240): loads it into slot 1, rebuilds
// each player's combined real lines from his two split lines, shares them out
// again by his batting and throwing hand, and saves the team.
void ToolSumLeagueSplits(Program& p);

// The same for the one player at slot 1, roster place 1, with shares that follow
// his season year; then estimates his batters faced and rates his power.
void ToolMakeGenericSplits(Program& p);

}  // namespace bb
