// One batting line's counts as reals, as the rate formulas read them: a split's
// share of a season or a platoon factor can make them fractions.
#pragma once

namespace bb {

struct StatLine;

struct BattingCounts {
  double AtBats = 0, Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0;
  double Walks = 0, IntentionalWalks = 0, Strikeouts = 0, HitByPitch = 0;  // walks with the intentional ones
  double SacrificeHits = 0, SacrificeFlies = 0, Rbi = 0;
};

// The counts of a record's line.
BattingCounts CountsOf(const StatLine& s);
// Two lines added count by count (no saturation: the sums are reals).
BattingCounts CountsOf(const StatLine& a, const StatLine& b);

}  // namespace bb
