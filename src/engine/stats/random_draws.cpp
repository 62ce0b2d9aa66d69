/*
 * Draws a phrase variant from 1 to 10, using one or two random numbers.
 */
#include "engine/stats/random_draws.h"

#include <cmath>

#include "program/program.h"

namespace bb {

int RollPhraseVariant(Program& p, int) {
  int x = RandomInt(p, 100);
  if (x <= 31) return 1;
  if (x <= 96) return 1 + RandomInt(p, 5);
  return 6 + RandomInt(p, 4);
}

}  // namespace bb
