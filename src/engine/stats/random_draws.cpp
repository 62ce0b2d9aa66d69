#include "engine/stats/random_draws.h"

#include <cmath>

#include "program/program.h"

namespace bb {

double UniformDraw(Program& p) { return p.rng.Uniform(); }

int RandomInt(Program& p, int n) {
  double u = p.rng.Uniform();
  // Held as a single-precision real by the callers' convention; the floor of the
  // double product is the same whole number.
  return static_cast<int>(std::floor(u * static_cast<double>(n) + 1.0));
}

int RollPhraseVariant(Program& p, int) {
  int x = static_cast<int>(std::floor(p.rng.Uniform() * 100.0 + 1.0));
  if (x <= 31) return 1;
  if (x <= 96) return 1 + RandomInt(p, 5);
  return 6 + RandomInt(p, 4);
}

}  // namespace bb
