// Marks a measured function that the optimiser must neither inline nor clone nor
// draw conclusions from across the call, so that its instructions are counted as its
// own. clang, which builds the benchmarks with the tests, knows no noipa: there the
// function is kept from being inlined only.
#pragma once

#if defined(__clang__)
#define BB_KEPT_CALL __attribute__((noinline))
#else
#define BB_KEPT_CALL __attribute__((noinline, noipa))
#endif
