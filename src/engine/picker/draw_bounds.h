// The least draw that makes a whole-number draw reach a value: a draw compared with
// it answers "RandomInt(n) >= m" without the whole number made.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/stats/random_draws.h"

namespace bb {

// The least u in [0, 1] with RandomIntFrom(u, n) >= m. RandomIntFrom never falls as
// u grows, so any draw u makes less than m exactly when it is below this bound; the
// bound is searched over every real of the range (their bits are ordered as their
// values), so it holds for queued values as well as for the stream's own.
inline double LeastDrawReaching(int n, int m) {
  std::uint64_t lo = 0, hi = std::bit_cast<std::uint64_t>(1.0);
  while (lo < hi) {
    const std::uint64_t mid = lo + (hi - lo) / 2;
    if (RandomIntFrom(std::bit_cast<double>(mid), n) >= m) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return std::bit_cast<double>(lo);
}

}  // namespace bb
