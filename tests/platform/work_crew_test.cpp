#include "platform/work_crew.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bb {
namespace {

// The work runs on another thread while the handing thread goes on: it waits for
// a flag only the handing thread sets after the hand-over, which would never come
// were it run in place.
TEST(WorkCrew, HandedWorkRunsAsideAndIsSeenAfterTheWait) {
  const long long before = CrewJobsRunAside();
  std::atomic<bool> go{false};
  std::thread::id ranOn;
  int result = 0;
  CrewJob job([&] {
    while (!go.load()) std::this_thread::yield();
    ranOn = std::this_thread::get_id();
    result = 42;
  });
  go.store(true);
  job.Wait();
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(result, 42);
  EXPECT_EQ(CrewJobsRunAside(), before + 1);
}

// Jobs handed over together run in turn, in the order they were handed over, and
// a job left without a wait is waited for when it goes.
TEST(WorkCrew, JobsRunInTheOrderHandedOver) {
  std::vector<int> order;
  {
    std::vector<std::unique_ptr<CrewJob>> jobs;
    for (int i = 0; i < 8; ++i)
      jobs.push_back(std::make_unique<CrewJob>([&order, i] {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        order.push_back(i);
      }));
    jobs[7]->Wait();
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(WorkCrew, AFailureIsRethrownByTheWaitOnce) {
  CrewJob job([] { throw std::runtime_error("measuring failed"); });
  EXPECT_THROW(job.Wait(), std::runtime_error);
  EXPECT_NO_THROW(job.Wait());
  // Dropped when nobody waits.
  EXPECT_NO_THROW(CrewJob([] { throw std::runtime_error("dropped"); }));
}

// A process forked from one whose crew ran has no crew thread: its jobs run in
// place (a hand-over there would wait for ever).
TEST(WorkCrew, AForkedProcessRunsItsJobsInPlace) {
  CrewJob([] {}).Wait();  // the crew runs in this process
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(10);
    const long long before = CrewJobsRunAside();
    std::thread::id ranOn;
    CrewJob job([&] { ranOn = std::this_thread::get_id(); });
    job.Wait();
    ::_exit(ranOn == std::this_thread::get_id() && CrewJobsRunAside() == before ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace bb
