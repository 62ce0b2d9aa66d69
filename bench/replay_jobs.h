// Jobs run side by side and taken back in their order: the replay benchmark's seasons
// and seeds, one program a thread. Job numbers 0..jobs-1 are handed to `play` on the
// runner's threads in that order, never more than `threads` past the last job the
// caller has reported done with (`Reported`), so that only so many played leagues
// wait on the disk at once. The caller takes each job in turn with `Await`. Once a job
// is reported, `finish` runs for it on a runner's thread, before that thread plays
// another: removing a played league's folder is slow on a busy disk, and done on the
// caller's one thread it held back every job behind it.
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
  JobRunner(std::size_t jobs, int threads, std::function<void(std::size_t)> play,
            std::function<void(std::size_t)> finish = {})
      : jobs_(jobs), threads_(std::max(1, threads)), play_(std::move(play)), finish_(std::move(finish)),
        done_(jobs, false) {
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
  // Job `i` and every one before it are done with: each is finished on a worker, and a
  // worker may take one more.
  void Reported(std::size_t i) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      reported_ = i + 1;
    }
    changed_.notify_all();
  }
  // Waits until every job reported so far is finished.
  void AwaitFinished() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return finishedCount_ >= reported_; });
  }

 private:
  void Work() {
    for (;;) {
      std::size_t i = 0;
      bool finishing = false;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] {
          return finishNext_ < reported_ || stopping_ ||
                 (next_ < jobs_ && next_ < reported_ + static_cast<std::size_t>(threads_));
        });
        // A reported job is finished before anything else, even when stopping, so that
        // no played league is left behind.
        if (finishNext_ < reported_) {
          i = finishNext_++;
          finishing = true;
        } else if (stopping_) {
          return;
        } else {
          i = next_++;
        }
      }
      if (finishing) {
        if (finish_) finish_(i);
      } else {
        play_(i);
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (finishing)
          ++finishedCount_;
        else
          done_[i] = true;
      }
      changed_.notify_all();
    }
  }

  const std::size_t jobs_;
  const int threads_;
  std::function<void(std::size_t)> play_;
  std::function<void(std::size_t)> finish_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<bool> done_;
  std::size_t next_ = 0, reported_ = 0;
  std::size_t finishNext_ = 0, finishedCount_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace bench
