#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "store/league/data_folders.h"
#include "program/program.h"
#include "platform/locks/file_lock.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"

namespace bb {

DataRootLock::~DataRootLock() { Release(); }

DataRootLock::DataRootLock(DataRootLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataRootLock& DataRootLock::operator=(DataRootLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataRootLock::Result DataRootLock::Acquire(const std::filesystem::path& file) {
  Release();
  // A link in the lock file's place is not followed (it could point anywhere), a
  // hard link would lock a file elsewhere, a pipe would hold the start-up, and a
  // folder cannot be locked: each leaves the lock unavailable.
  const int fd = OpenLockFile(file, O_RDWR | O_CREAT);
  if (fd < 0) return Result::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return Result::Busy;
  }
  fd_ = fd;
  return Result::Held;
}

void DataRootLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

bool LockDataRoot(Program& p, DataRootLock& lock) {
  ReadDataDrive(p);
  CheckDataFoldersAndPackages(p);
  std::filesystem::path file = InFolder(p.DataRoot(), kInstanceLockFile);
  switch (lock.Acquire(file)) {
    case DataRootLock::Result::Held:
      return true;
    case DataRootLock::Result::Busy:
      p.Prompt().Message("Another copy of the program is already using " + p.DataRoot().string() +
                             ".\rOnly one copy at a time can work on the same data.",
                         "Already Running", PromptButtons::Ok, PromptIcon::Critical);
      return false;
    case DataRootLock::Result::Unavailable:
      break;
  }
  // Without the lock the program cannot tell whether another copy is writing the
  // same files, so it does not run.
  p.Prompt().Message("The lock file " + file.string() +
                         " cannot be opened, so the program cannot make sure no other copy is using " +
                         p.DataRoot().string() + ".\rRemove whatever stands in its place and start the program again.",
                     "Cannot Start", PromptButtons::Ok, PromptIcon::Critical);
  return false;
}

}  // namespace bb
