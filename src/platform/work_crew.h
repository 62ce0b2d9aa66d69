// One helper thread for CPU work that the thread saving games hands over and goes
// on without, waiting for it before anything that relies on its result. Work handed
// over must read nothing that another thread writes while it runs, and write
// nothing that another thread reads: the caller states what each side touches.
#pragma once

#include <exception>
#include <functional>

namespace bb {

// A piece of work running on the crew's thread from its construction. It runs
// here and now instead where no thread can take it (in a process forked from one
// whose crew ran, which has no crew thread, or when a thread cannot be started).
class CrewJob {
 public:
  explicit CrewJob(std::function<void()> work);
  // Waits for the work (what it threw is dropped: a failure is seen through Wait).
  ~CrewJob();
  CrewJob(const CrewJob&) = delete;
  CrewJob& operator=(const CrewJob&) = delete;

  // Returns once the work has run; rethrows what it threw (once).
  void Wait();

 private:
  friend class WorkCrew;
  std::function<void()> work_;
  // Whether the crew's thread took the work (read and written by the handing thread).
  bool aside_ = false;
  // Under the crew's lock once the work is handed over.
  bool done_ = false;
  std::exception_ptr failure_;
};

// How many jobs the crew's thread has run since the program started (a measure for
// tests: jobs run in place are not counted).
long long CrewJobsRunAside();

}  // namespace bb
