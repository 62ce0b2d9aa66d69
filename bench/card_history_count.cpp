// The player card's History tab over a generated encyclopedia of 36,000 records,
// shown `firsts` times (default once) with no keys kept and then `shows` times from
// the kept keys, so a profiler can set the two against each other (or a counter of
// the whole run can, by runs that differ in one of the two numbers):
//   bb_card_history_count <shows> [firsts]
// bench/count_instructions.sh <build> history <shows> runs it under callgrind.
#include <cstdio>
#include <cstdlib>

#include "card_history.h"

namespace bench {

[[gnu::noinline]] int FirstHistoryDisplay(CardHistoryBench& b, int firsts) {
  int rows = 0;
  for (int i = 0; i < firsts; ++i) {
    b.DropKeys();
    rows = b.Show();
  }
  return rows;
}

[[gnu::noinline]] int HistoryDisplaysFromKeys(CardHistoryBench& b, int shows) {
  int rows = 0;
  for (int i = 0; i < shows; ++i) rows += b.Show();
  return rows;
}

}  // namespace bench

int main(int argc, char** argv) {
  const int shows = argc > 1 ? std::atoi(argv[1]) : 10;
  const int firsts = argc > 2 ? std::atoi(argv[2]) : 1;
  if (shows < 1 || firsts < 1) return 2;
  bench::CardHistoryBench b;
  const int first = bench::FirstHistoryDisplay(b, firsts);
  const int again = bench::HistoryDisplaysFromKeys(b, shows);
  std::printf("records %d season rows %d (15 earlier seasons and this one)\n", bench::kHistoryRecords, first);
  return first == 16 && again == first * shows ? 0 : 1;
}
