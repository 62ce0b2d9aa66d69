#include "platform/threads/work_crew.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace bb {
namespace {

TEST(WorkCrew, TasksRunOnTheCrewAndAreDoneOnceWaitedFor) {
  const std::thread::id here = std::this_thread::get_id();
  const long long before = CrewTasksRun();
  // Several tasks at once, each long enough to still run when the next is started;
  // no more than the crew has threads (two at least), so none is left in the queue
  // for its wait to take back.
  constexpr int kTasks = 2;
  std::vector<long long> sums(kTasks, 0);
  std::vector<std::thread::id> ranOn(kTasks);
  std::vector<CrewTask> tasks(kTasks);
  std::atomic<int> begun{0};
  for (int t = 0; t < kTasks; ++t) {
    tasks[static_cast<std::size_t>(t)].Start([&, t] {
      begun.fetch_add(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      long long sum = 0;
      for (int i = 1; i <= 1000 * (t + 1); ++i) sum += i;
      sums[static_cast<std::size_t>(t)] = sum;
      ranOn[static_cast<std::size_t>(t)] = std::this_thread::get_id();
    });
  }
  while (begun.load() < kTasks) std::this_thread::yield();
  for (int t = 0; t < kTasks; ++t) {
    CrewTask& task = tasks[static_cast<std::size_t>(t)];
    EXPECT_TRUE(task.Started());
    task.Wait();
    EXPECT_FALSE(task.Started());
    const long long n = 1000LL * (t + 1);
    EXPECT_EQ(sums[static_cast<std::size_t>(t)], n * (n + 1) / 2);
    EXPECT_NE(ranOn[static_cast<std::size_t>(t)], here);
  }
  EXPECT_EQ(CrewTasksRun(), before + kTasks);
  CrewTask never;
  never.Wait();  // nothing started: returns at once
}

TEST(WorkCrew, AWaitRunsATaskNoCrewThreadHasTaken) {
  const std::thread::id here = std::this_thread::get_id();
  // Every crew thread held until the last task is done (or two seconds pass, so a
  // crew that does not give the task back fails rather than hangs).
  const int crew = CrewThreadCount();
  ASSERT_GT(crew, 0);
  std::atomic<bool> release{false};
  std::atomic<int> holding{0};
  auto hold = [&] {
    holding.fetch_add(1);
    for (int i = 0; i < 2000 && !release.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  std::vector<CrewTask> holders(static_cast<std::size_t>(crew));
  for (CrewTask& h : holders) h.Start(hold);
  while (holding.load() < crew) std::this_thread::yield();
  std::thread::id ranOn;
  bool releasedFirst = true;
  CrewTask last;
  last.Start([&] {
    ranOn = std::this_thread::get_id();
    releasedFirst = release.load();
  });
  last.Wait();
  EXPECT_EQ(ranOn, here);
  EXPECT_FALSE(releasedFirst);
  release.store(true);
  for (CrewTask& h : holders) h.Wait();
  // A failure of a task taken back is rethrown like any other.
  CrewTask failing;
  release.store(false);
  for (CrewTask& h : holders) h.Start(hold);
  while (holding.load() < 2 * crew) std::this_thread::yield();
  failing.Start([] { throw std::runtime_error("no room"); });
  EXPECT_THROW(failing.Wait(), std::runtime_error);
  release.store(true);
}

TEST(WorkCrew, AFailureIsRethrownByTheWaitOnce) {
  CrewTask task;
  task.Start([] { throw std::runtime_error("no room"); });
  EXPECT_THROW(task.Wait(), std::runtime_error);
  EXPECT_NO_THROW(task.Wait());
}

TEST(WorkCrew, TheTaskIsDoneBeforeItsHandleGoesOrIsStartedAgain) {
  std::atomic<int> done{0};
  auto slow = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    done.fetch_add(1);
  };
  {
    CrewTask task;
    task.Start(slow);
  }
  EXPECT_EQ(done.load(), 1);
  CrewTask task;
  task.Start(slow);
  task.Start(slow);  // waits for the first
  EXPECT_GE(done.load(), 2);
  task.Wait();
  EXPECT_EQ(done.load(), 3);
}

TEST(WorkCrew, AForkedChildRunsItsTasksItself) {
  CrewTask warm;
  warm.Start([] {});  // the crew's threads run in the parent
  warm.Wait();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::thread::id here = std::this_thread::get_id();
    std::thread::id ranOn;
    CrewTask task;
    task.Start([&] { ranOn = std::this_thread::get_id(); });
    task.Wait();
    ::_exit(ranOn == here ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A fork waits until the crew is quiet: the child inherits no task half done (nor
// a lock a crew thread held mid-task), also of tasks still queued at the fork.
TEST(WorkCrew, AForkWaitsForTheCrewsTasks) {
  std::atomic<int> done{0};
  std::vector<CrewTask> tasks(6);
  for (CrewTask& task : tasks)
    task.Start([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      done.fetch_add(1);
    });
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(done.load() == 6 ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (CrewTask& task : tasks) task.Wait();
}

TEST(WorkCrew, ThreadsFollowTheProcessorsTheProcessMayUse) {
  const struct {
    int processors, threads;
  } cases[] = {{1, 0}, {2, 1}, {3, 2}, {5, 4}, {8, 4}, {15, 4}, {64, 4}};
  for (const auto& c : cases) EXPECT_EQ(CrewThreadsFor(c.processors), c.threads) << c.processors << " processors";
  // A thread narrowed to one processor is told one, whatever the machine has.
  int allowed = -1;
  std::thread narrowed([&] {
    cpu_set_t one;
    CPU_ZERO(&one);
    cpu_set_t now;
    CPU_ZERO(&now);
    ASSERT_EQ(sched_getaffinity(0, sizeof now, &now), 0);
    int first = 0;
    while (!CPU_ISSET(first, &now)) ++first;
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    allowed = ProcessorsAllowed();
  });
  narrowed.join();
  EXPECT_EQ(allowed, 1);
  EXPECT_GE(ProcessorsAllowed(), 1);
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// Several starters side by side (programs played at once each have their own), each
// waiting for its own tasks while the others' finish: every wait returns with its
// own task done and its own failure, and none is left asleep by a wake meant
// for another (the test would hang).
TEST(WorkCrew, StartersSideBySideEachWaitForTheirOwnTasks) {
  constexpr int kStarters = 8, kRounds = 300;
  std::vector<std::thread> starters;
  std::atomic<int> wrong{0};
  for (int s = 0; s < kStarters; ++s)
    starters.emplace_back([&, s] {
      for (int r = 0; r < kRounds; ++r) {
        CrewTask a, b;
        int ranA = -1, ranB = -1;
        a.Start([&] {
          std::this_thread::sleep_for(std::chrono::microseconds(20 * (r % 3)));
          ranA = s * kRounds + r;
        });
        b.Start([&] {
          ranB = s;
          if (r % 7 == 0) throw std::runtime_error("round " + std::to_string(r));
        });
        a.Wait();
        bool threw = false;
        try {
          b.Wait();
        } catch (const std::runtime_error& e) {
          threw = std::string(e.what()) == "round " + std::to_string(r);
        }
        if (ranA != s * kRounds + r || ranB != s || threw != (r % 7 == 0)) ++wrong;
      }
    });
  for (std::thread& t : starters) t.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace bb
