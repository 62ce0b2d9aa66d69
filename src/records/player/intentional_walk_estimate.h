// The seasons whose lines do not count intentional walks, and the share of a pitcher's
// walks that stands in for his intentional ones there. The correction chain writes the
// estimate into his lines; the walk chance sets his unintentional walks against his
// league's counted the same way, so that the estimate does not read as control.
#pragma once

namespace bb {

inline constexpr int kFirstSeasonCountingIntentionalWalks = 1955;
inline constexpr double kEstimatedPitcherIntentionalWalkShare = 0.1;

// True when a pitcher's line of this season carries the estimate rather than a count.
inline constexpr bool PitcherIntentionalWalksEstimated(int statYear) {
  return statYear < kFirstSeasonCountingIntentionalWalks;
}

}  // namespace bb
