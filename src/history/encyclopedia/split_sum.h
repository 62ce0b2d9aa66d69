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
};

// The lines of splits 1 and 2 of `kind`, added; `index` places a split's line of a
// kind in `lines` (a player's block or a team's four lines).
template <class Lines, class Index>
SplitSum SumSplitLines(const Lines& lines, int kind, Index index) {
  SplitSum s;
  for (int split = 1; split <= 2; ++split) {
    const auto& l = lines[static_cast<std::size_t>(index(split, kind))];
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

// Versus left plus versus right of `kind`. Unlike CombinedLine nothing stops at a
// field's limit here: the callers saturate (or not) where they store the sums.
inline SplitSum SumSplits(const StatBlock& lines, int kind) { return SumSplitLines(lines, kind, StatLineIndex); }
// The same over a team's four lines (its batting, or the batting against its pitchers).
inline SplitSum SumTeamSplits(const std::array<TeamStatLine, 4>& lines, int kind) {
  return SumSplitLines(lines, kind, TeamLineIndex);
}

}  // namespace bb
