// The replay's job runner: every job played once, on the runner's threads, never
// more of them ahead of the caller than it has threads, and handed back in order;
// each reported job finished once, on the runner's threads, side by side.
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "replay_jobs.h"

namespace bench {
namespace {

// Drives a JobRunner from the test's own thread, with callbacks that sleep and bump atomic
// counters for the assertions to read. The caller walks the jobs by index: Await(i) returns once
// job i has been played, and Reported(i) then lets the workers go further and releases job i to
// the finishing callback, if there is one. The counters are declared outside the runner's block,
// so they outlive its threads, and the checks after the block see the totals left once the runner
// is destroyed.
TEST(ReplayJobs, JobsRunOnceSideBySideAndNoFurtherAheadThanTheThreads) {
  for (const int threads : {1, 3, 8}) {
    constexpr std::size_t kJobs = 20;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::atomic<int>> played(kJobs);
    std::atomic<std::size_t> reported{0};
    std::atomic<int> running{0}, mostRunning{0}, onCaller{0}, tooFarAhead{0};
    {
      JobRunner runner(kJobs, threads, [&](std::size_t i) {
        if (std::this_thread::get_id() == caller) ++onCaller;
        // With 3 threads and 2 jobs reported, jobs 2, 3 and 4 may run, while job 5 would be
        // counted here.
        if (i >= reported.load() + static_cast<std::size_t>(threads)) ++tooFarAhead;
        const int now = ++running;
        // Raises the maximum without a lock: a failed exchange reloads most, so a thread with 3
        // that finds another has stored 4 simply stops.
        for (int most = mostRunning.load(); now > most && !mostRunning.compare_exchange_weak(most, now);) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++played[i];
        --running;
      });
      for (std::size_t i = 0; i < kJobs; ++i) {
        runner.Await(i);
        for (std::size_t j = 0; j <= i; ++j) EXPECT_EQ(played[j].load(), 1) << threads << " threads, job " << j;
        // Taking its time, as the reports do: the workers wait rather than run ahead.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Stored before the call, since a worker released by Reported could otherwise read the old
        // count and be taken as too far ahead.
        reported = i + 1;
        runner.Reported(i);
      }
    }
    for (std::size_t i = 0; i < kJobs; ++i) EXPECT_EQ(played[i].load(), 1) << threads << " threads, job " << i;
    EXPECT_EQ(onCaller.load(), 0) << threads << " threads";
    EXPECT_EQ(tooFarAhead.load(), 0) << threads << " threads";
    EXPECT_LE(mostRunning.load(), threads) << threads << " threads";
    if (threads > 1) {
      EXPECT_GT(mostRunning.load(), 1) << threads << " threads";
    }
  }
}

TEST(ReplayJobs, ARunnerLeftEarlyStopsItsThreadsAfterTheJobsUnderWay) {
  std::atomic<int> started{0}, finished{0};
  {
    JobRunner runner(50, 4, [&](std::size_t) {
      ++started;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ++finished;
    });
    runner.Await(0);
  }
  EXPECT_EQ(started.load(), finished.load());
  // Nothing is reported, so the four threads may not go past jobs 0 to 3.
  EXPECT_LE(started.load(), 4);
}

TEST(ReplayJobs, EachReportedJobIsFinishedOnceOnTheWorkersSideBySide) {
  for (const int threads : {1, 3, 8}) {
    constexpr std::size_t kJobs = 24;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::atomic<int>> finished(kJobs);
    std::atomic<std::size_t> reported{0};
    std::atomic<int> finishing{0}, mostFinishing{0}, onCaller{0}, beforeReport{0};
    {
      JobRunner runner(
          kJobs, threads, [&](std::size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); },
          [&](std::size_t i) {
            if (std::this_thread::get_id() == caller) ++onCaller;
            if (i >= reported.load()) ++beforeReport;
            const int now = ++finishing;
            for (int most = mostFinishing.load(); now > most && !mostFinishing.compare_exchange_weak(most, now);) {
            }
            // Slow, as removing a played league's folder is.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++finished[i];
            --finishing;
          });
      for (std::size_t i = 0; i < kJobs; ++i) {
        runner.Await(i);
        reported = i + 1;
        runner.Reported(i);
      }
      runner.AwaitFinished();
      // Checked while the runner still lives, so AwaitFinished itself has to have waited for the
      // last finish, not the destructor.
      for (std::size_t i = 0; i < kJobs; ++i) EXPECT_EQ(finished[i].load(), 1) << threads << " threads, job " << i;
    }
    for (std::size_t i = 0; i < kJobs; ++i) EXPECT_EQ(finished[i].load(), 1) << threads << " threads, job " << i;
    EXPECT_EQ(onCaller.load(), 0) << threads << " threads";
    EXPECT_EQ(beforeReport.load(), 0) << threads << " threads";
    EXPECT_LE(mostFinishing.load(), threads) << threads << " threads";
    if (threads > 1) {
      EXPECT_GT(mostFinishing.load(), 1) << threads << " threads";
    }
  }
}

TEST(ReplayJobs, ARunnerLeftEarlyStillFinishesTheJobsReported) {
  std::atomic<int> finished{0}, finishedFirst{0};
  {
    JobRunner runner(
        50, 4, [&](std::size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); },
        [&](std::size_t i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          ++finished;
          if (i == 0) ++finishedFirst;
        });
    runner.Await(0);
    // The block ends right after this, so the destructor has to see job 0's finish through.
    runner.Reported(0);
  }
  EXPECT_EQ(finishedFirst.load(), 1);
  // Other jobs may have been played by now, but unreported ones must not be finished.
  EXPECT_EQ(finished.load(), 1);
}

}  // namespace
}  // namespace bench
