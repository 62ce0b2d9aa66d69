// Rolls told by their draw's bounds: "RandomInt(n) <= m" is the draw below the least
// one that makes m + 1, so the draw is compared with that bound, worked out once,
// and no whole number is made. The same draw is taken, so the stream moves as it
// would for the whole number.
#pragma once

#include "program/random_draws.h"

namespace bb {

template <int N, int M>
inline const double kLeastDrawPast = LeastDrawReaching(N, M + 1);

// Whether RandomInt(draws, N) would be at most M. `draws` is a run over the stream or
// a source (see RandomSource::InRun).
template <int N, int M, typename Draws>
bool AtMost(Draws& draws) {
  static_assert(N >= 1 && M >= 1 && M < N, "a roll that always or never passes needs no draw's bound");
  return draws.Uniform() < kLeastDrawPast<N, M>;
}

}  // namespace bb
