// The player card's History tab over a generated encyclopedia of 36,000 records,
// shown once with no keys kept and then `shows` times from the kept keys, so a
// profiler can set the two against each other:
//   bb_card_history_count <shows>
// bench/count_instructions.sh <build> history <shows> runs it under callgrind.
#include <cstdio>
#include <cstdlib>

#include "card_history.h"

namespace bench {

[[gnu::noinline]] int FirstHistoryDisplay(CardHistoryBench& b) {
  b.DropKeys();
  return b.Show();
}

[[gnu::noinline]] int HistoryDisplaysFromKeys(CardHistoryBench& b, int shows) {
  int rows = 0;
  for (int i = 0; i < shows; ++i) rows += b.Show();
  return rows;
}

}  // namespace bench

int main(int argc, char** argv) {
  const int shows = argc > 1 ? std::atoi(argv[1]) : 10;
  if (shows < 1) return 2;
  bench::CardHistoryBench b;
  const int first = bench::FirstHistoryDisplay(b);
  const int again = bench::HistoryDisplaysFromKeys(b, shows);
  std::printf("records %d season rows %d (15 earlier seasons and this one)\n", bench::kHistoryRecords, first);
  return first == 16 && again == first * shows ? 0 : 1;
}
