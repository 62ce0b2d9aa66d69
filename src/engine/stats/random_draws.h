// The two draw routines every area uses.
#pragma once

#include "program/program.h"

namespace bb {

// A whole number floor(u * n + 1): 1..n for n >= 1, always 1 for n = 0, and
// n + 1..1 for a negative n (callers pass computed bounds). Inline, with the floor
// taken without a library call: every play makes many of these draws.
inline int RandomIntFrom(double u, int n) {
  double x = u * static_cast<double>(n) + 1.0;
  int whole = static_cast<int>(x);  // toward zero
  // A positive whole number comes only from x >= 1, where truncation is the floor:
  // every draw with n >= 0 ends here, on one integer test that the compiler often
  // folds into the caller's own compare.
  if (__builtin_expect(whole > 0, 1)) return whole;
  return static_cast<double>(whole) > x ? whole - 1 : whole;
}
inline int RandomInt(Program& p, int n) { return RandomIntFrom(p.rng.Uniform(), n); }
// The same whole number from a draw of the source itself or of a run over it
// (see RandomSource::InRun).
inline int RandomInt(RandomSource& source, int n) { return RandomIntFrom(source.Uniform(), n); }
inline int RandomInt(RandomSource::Run& run, int n) { return RandomIntFrom(run.Uniform(), n); }

// A narration variant 1..10: 1 with 31 %, each of 2..6 with 13 %, each of 7..10 with 1 %,
// from the source itself or a run over it (a play's phrase slots draw a score in one).
template <typename Draws>
int RollPhraseVariantFrom(Draws& d) {
  int x = RandomInt(d, 100);
  if (x <= 31) return 1;
  if (x <= 96) return 1 + RandomInt(d, 5);
  return 6 + RandomInt(d, 4);
}
// The same from the program's source. The count argument is accepted for the
// callers' sake and ignored. Inline: a play draws a score of them.
inline int RollPhraseVariant(Program& p, int = 10) { return RollPhraseVariantFrom(p.rng); }
// A raw uniform draw 0 <= u < 1 (the few places that draw directly).
inline double UniformDraw(Program& p) { return p.rng.Uniform(); }

}  // namespace bb
