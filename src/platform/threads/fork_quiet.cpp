#include "platform/threads/fork_quiet.h"

#include <pthread.h>

#include <atomic>

namespace bb {
namespace {

constexpr int kRanks = 3;
std::atomic<void (*)()> waits[kRanks];
std::atomic<bool> forked[kRanks];

void WaitForEveryPool() {
  for (auto& wait : waits)
    if (void (*const quiet)() = wait.load()) quiet();
}

// In the child: every pool registered by the fork has threads only in the parent.
void MarkForkedPools() {
  for (int rank = 0; rank < kRanks; ++rank)
    if (waits[rank].load(std::memory_order_relaxed)) forked[rank].store(true, std::memory_order_relaxed);
}

}  // namespace

void QuietBeforeFork(ForkQuietRank rank, void (*waitQuiet)()) {
  waits[static_cast<int>(rank)].store(waitQuiet);
  static const bool registered = ::pthread_atfork(&WaitForEveryPool, nullptr, &MarkForkedPools) == 0;
  (void)registered;
}

bool ForkedAway(ForkQuietRank rank) { return forked[static_cast<int>(rank)].load(std::memory_order_relaxed); }

}  // namespace bb
