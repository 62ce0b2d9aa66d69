// A fixed number of roster-window redraws with the opponents' records kept from
// the redraw before, then as many reading them afresh, so a profiler can divide each
// function's count by the redraws:
//   bb_roster_redraw_count <redraws>
// bench/count_instructions.sh <build> roster <redraws> runs it under callgrind.
#include <cstdio>
#include <cstdlib>

#include "roster_redraw.h"

// The fixture teams the tests use, built by the same code.
#include "../tests/support/fixture_league.cpp"

namespace bench {

[[gnu::noinline]] int RedrawCached(RedrawBench& r, int redraws) {
  int cells = 0;
  for (int i = 0; i < redraws; ++i) cells += Redraw(r, true);
  return cells;
}

[[gnu::noinline]] int RedrawUncached(RedrawBench& r, int redraws) {
  int cells = 0;
  for (int i = 0; i < redraws; ++i) cells += Redraw(r, false);
  return cells;
}

}  // namespace bench

int main(int argc, char** argv) {
  const int redraws = argc > 1 ? std::atoi(argv[1]) : 20;
  if (redraws < 1) return 2;
  bench::RedrawBench r;
  const int first = bench::Redraw(r, false);  // fills what the cached redraws keep
  const int cached = bench::RedrawCached(r, redraws);
  const int uncached = bench::RedrawUncached(r, redraws);
  std::printf("redraws %d rows %d cached %d uncached %d\n", redraws, first, cached, uncached);
  return cached == uncached ? 0 : 1;
}
