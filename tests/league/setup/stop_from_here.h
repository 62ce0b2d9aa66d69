// Work stopped dead at the steps of its journals from a point in its middle. The work
// runs once; where it calls StopEveryStepFromHere, children go on from that point,
// the first to the end and each of the others stopped at a later step: every one of
// the first twelve (a journal's writing, its sync, the rename that commits it and the
// first writes in place), then ever farther apart (each stop repeats every step
// before it, and the writes in place are alike). After each
// stop a child of its own opens the folder (replays its journal), so this process's
// view of the folder stays the one the work began with; the folder must then hold
// what it held at that point or what the whole work leaves.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/journal/journal.h"
#include "support/stop_points.h"

namespace bb::test {

// The exit code of a child that came to the end of the work.
inline constexpr int kWorkDone = 3;

enum class Fork { Child, Stopped, Finished };

// Forks: the child goes on with its journal steps counted from here and stops dead at
// step k; the parent waits for it.
inline Fork GoOnInAChildStoppedAt(int k) {
  const pid_t pid = fork();
  if (pid == 0) {
    runStep = 0;
    stopAtStep = k;
    SetJournalStepHook(&StopAtRunStep);
    return Fork::Child;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  return WIFEXITED(status) && WEXITSTATUS(status) == kWorkDone ? Fork::Finished : Fork::Stopped;
}

struct StopsSeen {
  int stops = 0;
  int mixed = 0;
};

// True in a child, which goes on with the work and must _exit(kWorkDone) at its end;
// false in the test's own process once every stop was checked (the folder is then as
// it was here).
inline bool StopFromHere(const std::filesystem::path& folder, StopsSeen& seen) {
  const Folder before = Snapshot(folder);
  if (GoOnInAChildStoppedAt(1 << 30) == Fork::Child) return true;
  const Folder after = Snapshot(folder);
  EXPECT_NE(before, after);
  for (int k = 1;; k += k < 12 ? 1 : k / 3) {
    Restore(folder, before);
    const Fork f = GoOnInAChildStoppedAt(k);
    if (f == Fork::Child) return true;
    if (f == Fork::Finished) break;
    ++seen.stops;
    const pid_t opener = fork();
    if (opener == 0) {
      ReplayJournal(folder);
      _exit(0);
    }
    int status = 0;
    waitpid(opener, &status, 0);
    const Folder opened = Snapshot(folder);
    if (opened != before && opened != after) {
      ++seen.mixed;
      ADD_FAILURE() << "stopped at step " << k << ":" << FolderDifference(opened, before, after);
    }
  }
  Restore(folder, before);
  return false;
}

}  // namespace bb::test
