// The program's pools of threads go quiet before the process forks: each is waited
// for until its threads are all asleep with nothing queued. A child inherits the
// parent's memory as it is at the fork, locks included, but none of its other
// threads: a lock one of them held just then (the memory allocator's, mid-way
// through a free) would stay taken in the child for good, and the child's first
// use of it would never return.
//
// The pools are waited for in the order of their ranks, lowest first. A pool that
// hands work to another must rank before it: once it is quiet, nothing but the
// forking thread can wake the pools after it. A pool's own thread must not fork.
#pragma once

namespace bb {

// The ranks of the program's pools.
enum class ForkQuietRank : int { WorkCrew = 0, FileWriters = 1, WriteBack = 2 };

// Registers the pool of rank `rank`: `waitQuiet` returns once the pool's threads
// are asleep with nothing queued. Called before the pool starts its threads.
void QuietBeforeFork(ForkQuietRank rank, void (*waitQuiet)());

// True in a process forked after the pool of rank `rank` was registered: the pool's
// threads are the parent's, and the child has none (nor may it trust the pool's
// locks as the fork left them).
bool ForkedAway(ForkQuietRank rank);

}  // namespace bb
