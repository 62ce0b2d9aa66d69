// A season's batting (or batting-against) counts of one kind with the two splits
// added, in wide integers: what a career and a team's season total from.
#pragma once

#include <cstddef>

#include "records/player/player_record.h"

namespace bb {

struct SplitSum {
  long long ab = 0, h = 0, d = 0, t = 0, hr = 0, rbi = 0, bb = 0, k = 0, ibb = 0, hbp = 0, sh = 0, sf = 0;
};

// Versus left plus versus right of `kind`. Unlike CombinedLine nothing stops at a
// field's limit here: the callers saturate (or not) where they store the sums.
inline SplitSum SumSplits(const StatBlock& lines, int kind) {
  SplitSum s;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& l = lines[static_cast<std::size_t>(StatLineIndex(split, kind))];
    s.ab += l.AtBats;
    s.h += l.BaseHits;
    s.d += l.Doubles;
    s.t += l.Triples;
    s.hr += l.HomeRuns;
    s.rbi += l.RunsBattedIn;
    s.bb += l.BasesOnBalls;
    s.k += l.Strikeouts;
    s.ibb += l.IntentionalWalks;
    s.hbp += l.HitByPitch;
    s.sh += l.SacrificeHits;
    s.sf += l.SacrificeFlies;
  }
  return s;
}

}  // namespace bb
