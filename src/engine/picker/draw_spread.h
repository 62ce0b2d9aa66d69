// RandomInt(a) - RandomInt(b) with the two draws taken in that order (C++ leaves the
// order of the operands of one expression open, and the draws must come in the
// order the rules give them).
#pragma once

#include "engine/stats/random_draws.h"

namespace bb {

inline int DrawSpread(Program& p, int plus, int minus) {
  int a = RandomInt(p, plus);
  int b = RandomInt(p, minus);
  return a - b;
}
inline int DrawSpread(Program& p, int n) { return DrawSpread(p, n, n); }

}  // namespace bb
