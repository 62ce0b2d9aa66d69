// The two draw routines every area uses.
#pragma once

#include <bit>
#include <cstdint>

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
  if (whole > 0) return whole;
  return static_cast<double>(whole) > x ? whole - 1 : whole;
}
inline int RandomInt(Program& p, int n) { return RandomIntFrom(p.rng.Uniform(), n); }
// The same whole number from a draw of the source itself or of a run over it
// (see RandomSource::InRun).
inline int RandomInt(RandomSource& source, int n) { return RandomIntFrom(source.Uniform(), n); }
inline int RandomInt(RandomSource::Run& run, int n) { return RandomIntFrom(run.Uniform(), n); }

// The least u in [0, 1] with RandomIntFrom(u, n) >= m: a draw compared with it
// answers "RandomInt(n) >= m" without the whole number made. RandomIntFrom never
// falls as u grows, so any draw u makes less than m exactly when it is below this
// bound; the bound is searched over every real of the range (their bits are ordered
// as their values), so it holds for queued values as well as for the stream's own.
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

// The least draws that make a variant's first roll of 100 pass 31 and 96.
inline const double kPhraseVariantPast31 = LeastDrawReaching(100, 32);
inline const double kPhraseVariantPast96 = LeastDrawReaching(100, 97);

// A narration variant 1..10: 1 with 31 %, each of 2..6 with 13 %, each of 7..10 with 1 %,
// from the source itself or a run over it (a play's phrase slots draw a score in one).
// The first roll of 100 is told by comparing its draw with the bounds above, without
// the whole number made.
template <typename Draws>
inline int RollPhraseVariantFrom(Draws& d) {
  const double u = d.Uniform();
  if (u < kPhraseVariantPast31) return 1;
  if (u < kPhraseVariantPast96) return 1 + RandomInt(d, 5);
  return 6 + RandomInt(d, 4);
}
// The same from the program's source. The count argument is accepted for the
// callers' sake and ignored. Inline: a play draws a score of them.
inline int RollPhraseVariant(Program& p, int = 10) { return RollPhraseVariantFrom(p.rng); }
// A raw uniform draw 0 <= u < 1 (the few places that draw directly).
inline double UniformDraw(Program& p) { return p.rng.Uniform(); }

}  // namespace bb
