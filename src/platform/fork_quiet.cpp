/*
 * Holds one wait function per rank and, in the forking thread just before a fork, calls those that
 * are set, lowest rank first.
 */
#include "platform/fork_quiet.h"

#include <pthread.h>

#include <atomic>

namespace bb {
namespace {

constexpr int kRanks = 3;
std::atomic<void (*)()> waits[kRanks];

void WaitForEveryPool() {
  for (auto& wait : waits)
    if (void (*const quiet)() = wait.load()) quiet();
}

}  // namespace

void QuietBeforeFork(ForkQuietRank rank, void (*waitQuiet)()) {
  waits[static_cast<int>(rank)].store(waitQuiet);
  // A static local, so the handler is registered once however many ranks are set.
  static const bool registered = ::pthread_atfork(&WaitForEveryPool, nullptr, nullptr) == 0;
  (void)registered;
}

}  // namespace bb
