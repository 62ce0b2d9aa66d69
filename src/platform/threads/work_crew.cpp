#include "platform/threads/work_crew.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <semaphore>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/threads/fork_quiet.h"

namespace bb {

struct CrewTask::State {
  std::function<void()> work;
  std::exception_ptr failure;  // written by the crew thread before `done`
  bool done = false;           // under the crew's mutex
  bool ranHere = false;        // run by the starter itself: no crew to wait for
  // Told when a crew thread has done the task: each waiter sleeps on its own task,
  // so that a task done wakes its waiter only, not every program's waiters.
  std::condition_variable finished;
};

namespace {

// A game's posting hands over several tasks within a millisecond or two (the
// books and lists of each side, the box score set, the roster files' layouts), and
// the one who handed them over soon waits for the first: with two threads the later
// ones were often still queued then, and the waiter ran them itself. Four take them
// side by side, where the process has the processors for them besides the waiter.
int CrewThreads() {
  static const int threads = CrewThreadsFor(ProcessorsAllowed());
  return threads;
}

std::atomic<long long> tasksRun{0};

// Runs a task on the calling thread (no crew, or taken back from the queue).
void RunHere(CrewTask::State& task);

class Crew {
 public:
  // Never destroyed, so its threads may outlive the statics at exit.
  static Crew& Get() {
    static Crew* crew = new Crew;
    return *crew;
  }

  // False in a child forked after the threads started (it has none), or when no
  // thread could be started: the task is then the caller's to run.
  bool Hand(const std::shared_ptr<CrewTask::State>& task) {
    if (ForkedAway(ForkQuietRank::WorkCrew)) return false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!Running()) return false;
      queue_.push_back(task);
    }
    ready_.release();
    return true;
  }

  int Threads() {
    if (ForkedAway(ForkQuietRank::WorkCrew)) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    return Running() ? started_ : 0;
  }

  // Returns once every crew thread is asleep with nothing queued (see fork_quiet.h).
  void WaitQuiet() {
    if (ForkedAway(ForkQuietRank::WorkCrew)) return;
    std::unique_lock<std::mutex> lock(mutex_);
    quiet_.wait(lock, [this] { return busy_ == 0 && queue_.empty(); });
  }

  // A task no crew thread has taken yet is taken back and run by the waiter: a
  // sleeping crew thread can take a good part of a millisecond to be scheduled on
  // a busy machine, far longer than most tasks, and the waiter would only sleep.
  void Await(CrewTask::State& task) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (task.done) return;
    const auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const auto& t) { return t.get() == &task; });
    // A task a crew thread runs is waited for asleep: a waiter spinning meanwhile
    // would take the processor from the thread it waits for wherever the two share one.
    if (queued == queue_.end()) {
      task.finished.wait(lock, [&] { return task.done; });
      return;
    }
    // The queue's reference goes; the waiter's handle keeps the task. The crew
    // thread its hand-over readied finds the queue without it and sleeps again.
    queue_.erase(queued);
    const bool quiet = busy_ == 0 && queue_.empty();
    lock.unlock();
    if (quiet) quiet_.notify_all();
    RunHere(task);
  }

 private:
  // Under mutex_. Starts the threads on first use.
  bool Running() {
    if (started_ > 0) return true;
    if (failedToStart_) return false;
    QuietBeforeFork(ForkQuietRank::WorkCrew, [] { Get().WaitQuiet(); });
    for (int i = 0; i < CrewThreads(); ++i) {
      try {
        std::thread([this] { Serve(); }).detach();
        ++started_;
        ++busy_;  // until the thread first goes to sleep
      } catch (const std::system_error&) {
        break;
      }
    }
    failedToStart_ = started_ == 0;
    return started_ > 0;
  }

  [[noreturn]] void Serve() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --busy_;
    }
    quiet_.notify_all();
    for (;;) {
      std::shared_ptr<CrewTask::State> task;
      // One release for each task handed over: a thread takes the task, or finds
      // it taken back by its waiter and sleeps again.
      ready_.acquire();
      {
        std::unique_lock<std::mutex> lock(mutex_);
        if (queue_.empty()) continue;
        task = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
      }
      try {
        task->work();
      } catch (...) {
        task->failure = std::current_exception();
      }
      task->work = nullptr;  // what it captured goes before the task counts as done
      tasksRun.fetch_add(1, std::memory_order_relaxed);
      // This thread lets go of the task before it counts as done, so that it frees
      // nothing after: the waiter's handle keeps the task until it has seen `done`.
      // It is told under the lock: its waiter cannot see `done` and let the task
      // go before this thread is through with it.
      CrewTask::State* const finished = task.get();
      task.reset();
      bool quiet = false;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        finished->done = true;
        finished->finished.notify_all();
        --busy_;
        quiet = busy_ == 0 && queue_.empty();
      }
      if (quiet) quiet_.notify_all();
    }
  }

  std::mutex mutex_;
  // The crew's threads sleep on the semaphore rather than on a condition shared
  // with the waiters: with several programs side by side handing over tasks at
  // once, signals on one shared condition waited on each other in the C library.
  std::counting_semaphore<> ready_{0};
  std::condition_variable quiet_;  // for WaitQuiet: no task queued or running
  std::deque<std::shared_ptr<CrewTask::State>> queue_;
  int busy_ = 0;  // crew threads starting, or running a task
  int started_ = 0;
  bool failedToStart_ = false;
};

}  // namespace

namespace {

// In a forked child the crew's lock may be held by a thread the child does not
// have; a task the starter ran itself is not waited for there.
void AwaitTask(CrewTask::State& task) {
  if (!task.ranHere) Crew::Get().Await(task);
}

}  // namespace

namespace {

void RunHere(CrewTask::State& task) {
  try {
    task.work();
  } catch (...) {
    task.failure = std::current_exception();
  }
  task.work = nullptr;
  task.done = true;
  task.ranHere = true;
}

}  // namespace

CrewTask::~CrewTask() {
  if (state_) AwaitTask(*state_);
}

void CrewTask::Start(std::function<void()> work) {
  if (state_) {
    // The earlier task's failure is dropped with it: it was never waited for.
    AwaitTask(*state_);
    state_.reset();
  }
  auto task = std::make_shared<State>();
  task->work = std::move(work);
  if (Crew::Get().Hand(task)) {
    state_ = std::move(task);
    return;
  }
  // No crew: the work runs here, and its failure waits for Wait like a crew task's.
  RunHere(*task);
  state_ = std::move(task);
}

void CrewTask::Wait() {
  if (!state_) return;
  AwaitTask(*state_);
  const std::shared_ptr<State> task = std::move(state_);
  if (task->failure) std::rethrow_exception(task->failure);
}

long long CrewTasksRun() { return tasksRun.load(std::memory_order_relaxed); }

int CrewThreadCount() { return Crew::Get().Threads(); }

int ProcessorsAllowed() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return n;
  }
  const unsigned machine = std::thread::hardware_concurrency();
  return machine > 0 ? static_cast<int>(machine) : 1;
}

int CrewThreadsFor(int processors) { return std::clamp(processors - 1, 0, 4); }

}  // namespace bb
