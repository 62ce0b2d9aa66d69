#include "platform/work_crew.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <pthread.h>

namespace bb {
namespace {

std::atomic<bool> forkedAway{false};
std::atomic<long long> runAside{0};

}  // namespace

// The crew: one thread, started at the first job and never stopped (the crew is
// never destroyed, so the thread may outlive the statics at exit). Jobs are taken
// in the order they were handed over. The lock guards the queue and every job's
// `done_` and `failure_`; a job's work is read by the crew's thread alone from the
// hand-over until it is done.
class WorkCrew {
 public:
  static WorkCrew& Get() {
    static WorkCrew* crew = new WorkCrew;
    return *crew;
  }

  // False when the job is to run in place.
  bool Hand(CrewJob& job) {
    if (forkedAway.load(std::memory_order_relaxed)) return false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!started_) {
        try {
          std::thread([this] { Serve(); }).detach();
        } catch (const std::system_error&) {
          return false;
        }
        started_ = true;
        ::pthread_atfork(nullptr, nullptr, [] { forkedAway.store(true, std::memory_order_relaxed); });
      }
      queue_.push_back(&job);
    }
    wake_.notify_one();
    return true;
  }

  void Await(CrewJob& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return job.done_; });
  }

 private:
  void Serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !queue_.empty(); });
      CrewJob* job = queue_.front();
      queue_.pop_front();
      lock.unlock();
      std::exception_ptr failure;
      try {
        job->work_();
      } catch (...) {
        failure = std::current_exception();
      }
      runAside.fetch_add(1, std::memory_order_relaxed);
      lock.lock();
      job->failure_ = failure;
      job->done_ = true;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<CrewJob*> queue_;
  bool started_ = false;
};

CrewJob::CrewJob(std::function<void()> work) : work_(std::move(work)) {
  aside_ = WorkCrew::Get().Hand(*this);
  if (aside_) return;
  try {
    work_();
  } catch (...) {
    failure_ = std::current_exception();
  }
  done_ = true;
}

CrewJob::~CrewJob() {
  if (aside_) WorkCrew::Get().Await(*this);
}

void CrewJob::Wait() {
  if (aside_) WorkCrew::Get().Await(*this);
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

long long CrewJobsRunAside() { return runAside.load(std::memory_order_relaxed); }

}  // namespace bb
