// The calling thread's seconds on a processor and queued for one, as the scheduler
// counts them (/proc/thread-self/schedstat, in nanoseconds): a thread's seconds
// beyond the two it slept. They tell work slowed by the machine's other load from
// work that costs more, or that waits on locks and hand-offs.
#pragma once

#include <cstdio>

namespace bench {

struct ThreadTimes {
  double onProcessor = 0, queued = 0;
};

inline ThreadTimes ThreadTimesNow() {
  ThreadTimes t;
  if (std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
    unsigned long long on = 0, queued = 0;
    if (std::fscanf(f, "%llu %llu", &on, &queued) == 2)
      t = {static_cast<double>(on) / 1e9, static_cast<double>(queued) / 1e9};
    std::fclose(f);
  }
  return t;
}

}  // namespace bench
