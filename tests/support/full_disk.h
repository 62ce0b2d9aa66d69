// A disk that takes no more bytes, for the length of a scope: the file size limit of
// the process drops to zero, so every write of a byte to a regular file fails as it
// would on a full disk (and the signal such a write raises is ignored). Pipes and the
// terminal are not files, so test output still arrives. Given a limit, only the
// writes that would take a file past that many bytes fail.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace bb::test {

class FullDisk {
 public:
  explicit FullDisk(rlim_t limit = 0) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

}  // namespace bb::test
