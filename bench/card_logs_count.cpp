// The player card's game logs over a 162-game season with box files, built once
// with no header kept and then `rebuilds` times from the headers the first build
// kept, so a profiler can set the two against each other:
//   bb_card_logs_count <rebuilds>
// bench/count_instructions.sh <build> logs <rebuilds> runs it under callgrind.
#include <cstdio>
#include <cstdlib>

#include "card_logs.h"

namespace bench {

[[gnu::noinline]] int FirstLogBuild(CardLogsBench& b, bb::GameLogHeaderCache& headers) { return b.Build(headers); }

[[gnu::noinline]] int LogRebuilds(CardLogsBench& b, bb::GameLogHeaderCache& headers, int rebuilds) {
  int rows = 0;
  for (int i = 0; i < rebuilds; ++i) rows += b.Build(headers);
  return rows;
}

}  // namespace bench

int main(int argc, char** argv) {
  const int rebuilds = argc > 1 ? std::atoi(argv[1]) : 10;
  if (rebuilds < 1) return 2;
  bench::CardLogsBench b;
  bb::GameLogHeaderCache headers;
  const int first = bench::FirstLogBuild(b, headers);
  const int readsFirst = headers.Reads();
  const int again = bench::LogRebuilds(b, headers, rebuilds);
  std::printf("games %d rows %d header reads: first build %d, %d rebuilds %d\n", bench::kLogGames, first, readsFirst,
              rebuilds, headers.Reads() - readsFirst);
  return first == bench::kLogGames && again == first * rebuilds && readsFirst == bench::kLogGames &&
                 headers.Reads() == readsFirst
             ? 0
             : 1;
}
