// One copy of the program at a time works on a data root: the running copy holds
// an exclusive lock on a file in the data root, and a second copy that cannot get
// it says so and ends instead of writing the same files.
#pragma once

#include <filesystem>

namespace bb {

struct Program;

inline constexpr const char* kInstanceLockFile = "Baseball-Running.lock";

class DataRootLock {
 public:
  DataRootLock() = default;
  ~DataRootLock();
  DataRootLock(const DataRootLock&) = delete;
  DataRootLock& operator=(const DataRootLock&) = delete;
  DataRootLock(DataRootLock&& other) noexcept;
  DataRootLock& operator=(DataRootLock&& other) noexcept;

  enum class Result { Held, Busy, Unavailable };
  // Takes the lock on `file` (created when missing): Busy when another process
  // holds it, Unavailable when the file cannot be opened at all (a folder, a pipe, a
  // symbolic or a hard link in its place, a folder that cannot be written).
  Result Acquire(const std::filesystem::path& file);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

// Settles the data drive and its folders and takes the lock of its data root.
// False when another copy of the program holds it, or when the lock file cannot be
// opened at all (then no copy can tell whether another one runs); the person is
// told which.
bool LockDataRoot(Program& p, DataRootLock& lock);

}  // namespace bb
