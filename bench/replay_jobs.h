// Jobs run side by side and taken back in their order: the replay benchmark's seasons
// and seeds, one program a thread. Job numbers 0..jobs-1 are handed to `play` on the
// runner's threads in that order, never more than `threads` past the last job the
// caller has reported done with (`Reported`), so that only so many played leagues
// wait on the disk at once. The caller takes each job in turn with `Await`.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace bench {

class JobRunner {
 public:
  JobRunner(std::size_t jobs, int threads, std::function<void(std::size_t)> play)
      : jobs_(jobs), threads_(std::max(1, threads)), play_(std::move(play)), done_(jobs, false) {
    for (int t = 0; t < threads_; ++t) workers_.emplace_back([this] { Work(); });
  }
  ~JobRunner() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& w : workers_) w.join();
  }

  // Waits until job `i` is played.
  void Await(std::size_t i) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return done_[i]; });
  }
  // Job `i` and every one before it are done with: a worker may take one more.
  void Reported(std::size_t i) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      reported_ = i + 1;
    }
    changed_.notify_all();
  }

 private:
  void Work() {
    for (;;) {
      std::size_t i = 0;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] {
          return stopping_ || next_ >= jobs_ || next_ < reported_ + static_cast<std::size_t>(threads_);
        });
        if (stopping_ || next_ >= jobs_) return;
        i = next_++;
      }
      play_(i);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        done_[i] = true;
      }
      changed_.notify_all();
    }
  }

  const std::size_t jobs_;
  const int threads_;
  std::function<void(std::size_t)> play_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<bool> done_;
  std::size_t next_ = 0, reported_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace bench
