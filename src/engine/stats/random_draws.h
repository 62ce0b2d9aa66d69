// The two draw routines every area uses.
#pragma once

namespace bb {

struct Program;

// A whole number floor(u * n + 1): 1..n for n >= 1, always 1 for n = 0, and
// n + 1..1 for a negative n (callers pass computed bounds).
int RandomInt(Program& p, int n);
// A narration variant 1..10: 1 with 31 %, each of 2..6 with 13 %, each of 7..10 with 1 %.
// The count argument is accepted for the callers' sake and ignored.
int RollPhraseVariant(Program& p, int variantCount = 10);
// A raw uniform draw 0 <= u < 1 (the few places that draw directly).
double UniformDraw(Program& p);

}  // namespace bb
