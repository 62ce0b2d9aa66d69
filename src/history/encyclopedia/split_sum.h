// A season's batting (or batting-against) counts of one kind with the two splits
// added, in wide integers: what a career and a team's season total from.
#pragma once

#include <array>
#include <cstddef>

#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

struct SplitSum {
  long long ab = 0, h = 0, d = 0, t = 0, hr = 0, rbi = 0, bb = 0, k = 0, ibb = 0, hbp = 0, sh = 0, sf = 0;

  // A player's or a team's line (the two have the same counts) added in.
  template <class Line>
  void Add(const Line& l) {
    ab += l.AtBats;
    h += l.BaseHits;
    d += l.Doubles;
    t += l.Triples;
    hr += l.HomeRuns;
    rbi += l.RunsBattedIn;
    bb += l.BasesOnBalls;
    k += l.Strikeouts;
    ibb += l.IntentionalWalks;
    hbp += l.HitByPitch;
    sh += l.SacrificeHits;
    sf += l.SacrificeFlies;
  }
};

// Versus left plus versus right of `kind`. Unlike CombinedLine nothing stops at a
// field's limit here: the callers saturate (or not) where they store the sums.
inline SplitSum SumSplits(const StatBlock& lines, int kind) {
  SplitSum s;
  for (int split = 1; split <= 2; ++split) s.Add(lines[static_cast<std::size_t>(StatLineIndex(split, kind))]);
  return s;
}

// The same for a team's four lines (batting, or batting against its pitchers).
inline SplitSum SumSplits(const std::array<TeamStatLine, 4>& lines, int kind) {
  SplitSum s;
  for (int split = 1; split <= 2; ++split) s.Add(lines[static_cast<std::size_t>(TeamLineIndex(split, kind))]);
  return s;
}

}  // namespace bb
