// The seven chances of a plate appearance, in events per 1000 plate appearances of
// the current matchup. Hits include the extra-base hits.
#pragma once

namespace bb {

struct OutcomeRates {
  double HitRate = 0, DoubleRate = 0, TripleRate = 0, HomeRunRate = 0;
  double WalkRate = 0, HitByPitchRate = 0, StrikeoutRate = 0;
  friend bool operator==(const OutcomeRates&, const OutcomeRates&) = default;
};

}  // namespace bb
