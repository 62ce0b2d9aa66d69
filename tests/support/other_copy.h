// Another copy of the program, in a process of its own and on a data root of its
// own, that holds the lock of a league until it is killed (or the object goes).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "program/program.h"
#include "store/league/league_lock.h"

namespace bb::test {

class OtherCopy {
 public:
  explicit OtherCopy(const std::filesystem::path& league) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      Program other;
      other.folders.ProgramFolder = "/elsewhere/program";
      char held = LockLeagueFolder(other, league) ? 'y' : 'n';
      [[maybe_unused]] auto n = ::write(ready[1], &held, 1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
  }
  ~OtherCopy() { Kill(); }
  OtherCopy(const OtherCopy&) = delete;
  OtherCopy& operator=(const OtherCopy&) = delete;
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = 0;
};

}  // namespace bb::test
