// A small crew of threads shared by the whole program, for CPU work that one thread
// hands off while it goes on with something else: laying out a file's bytes from
// data nobody writes until the work is done, for example.
//
// The thread that starts a task must not write what the task reads, nor read what
// it writes, until it has waited for it; a task reads and writes nothing else that
// another thread touches. Waking a sleeping crew thread costs the starting thread a
// call into the kernel (some microseconds), so a task should be worth more than that.
#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace bb {

// One task handed to the crew. Waited for by Wait, or by the destructor at the
// latest, so a task never outlives what it was given by reference (also when the
// starter leaves by an exception).
class CrewTask {
 public:
  CrewTask() = default;
  ~CrewTask();
  CrewTask(const CrewTask&) = delete;
  CrewTask& operator=(const CrewTask&) = delete;

  // Hands `work` to a crew thread. In a process forked from one whose crew runs
  // (it has no crew), or when no thread can be started, the work runs here at once.
  // A task already started is waited for first.
  void Start(std::function<void()> work);
  // Waits until the work is done and rethrows what it threw (once). Work no crew
  // thread has taken yet is run by the waiting thread itself. Returns at once when
  // nothing was started.
  void Wait();
  bool Started() const { return state_ != nullptr; }

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// How many processors the calling thread may run on (its affinity mask, which
// `taskset` or a container narrows), at least 1. The thread pools size themselves by
// it: the machine's count would start threads that only take turns on the same few.
int ProcessorsAllowed();
// The crew's threads for a process allowed `processors`: none for one (the starter
// then runs its tasks itself), otherwise one fewer than the processors, up to four.
int CrewThreadsFor(int processors);

// How many tasks the crew's threads ran since the program started (a measure for
// tests: work run on the starting or waiting thread is not counted).
long long CrewTasksRun();
// How many threads the crew runs (starting them if none runs yet; 0 in a forked
// child or where none could be started): for tests that must keep every one busy.
int CrewThreadCount();

}  // namespace bb
