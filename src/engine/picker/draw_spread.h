// RandomInt(a) - RandomInt(b) with the two draws taken in that order (C++ leaves the
// order of the operands of one expression open, and the draws must come in the
// order the rules give them).
#pragma once

#include "program/random_draws.h"

namespace bb {

// `draws` is the program or a run over its stream (see RandomSource::InRun).
template <typename Draws>
int DrawSpread(Draws& draws, int plus, int minus) {
  int a = RandomInt(draws, plus);
  int b = RandomInt(draws, minus);
  return a - b;
}
template <typename Draws>
int DrawSpread(Draws& draws, int n) {
  return DrawSpread(draws, n, n);
}

}  // namespace bb
