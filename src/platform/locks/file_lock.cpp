#include "platform/locks/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <set>
#include <utility>

namespace bb {
namespace {

std::string HolderTextOf(int fd) {
  std::array<char, 512> buf{};
  const ssize_t n = ::pread(fd, buf.data(), buf.size(), 0);
  if (n <= 0) return {};
  std::string text(buf.data(), static_cast<std::size_t>(n));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // Only the first line, and only printable text: the file is anybody's to write.
  if (const auto eol = text.find('\n'); eol != std::string::npos) text.resize(eol);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return text;
}

// The lock files this process holds, by device and inode. A lock belongs to the
// process, not to one object: every Program of the process writes under it, and a
// child made by fork holds it with the descriptor it inherited (and this set).
using FileId = std::pair<dev_t, ino_t>;
std::mutex heldMutex;
std::set<FileId> heldFiles;

FileId IdOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {0, 0};
  return {st.st_dev, st.st_ino};
}

}  // namespace

int OpenLockFile(const std::filesystem::path& file, int flags) {
  const int fd = ::open(file.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
    ::close(fd);
    return -1;
  }
  return fd;
}

FileLock::~FileLock() { Release(); }

FileLock::Result FileLock::Acquire(const std::filesystem::path& file, const std::string& holder) {
  Release();
  const int fd = OpenLockFile(file, O_RDWR | O_CREAT);
  if (fd < 0) return Result::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return Result::Busy;
  }
  // The holder's line is only for the person who finds the lock taken: a failure to
  // write it leaves the lock held all the same.
  if (::ftruncate(fd, 0) == 0) {
    const std::string line = holder + "\n";
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, line.data(), line.size(), 0);
  }
  fd_ = fd;
  file_ = file;
  id_ = IdOf(fd);
  {
    std::lock_guard<std::mutex> held(heldMutex);
    heldFiles.insert({static_cast<dev_t>(id_.first), static_cast<ino_t>(id_.second)});
  }
  return Result::Held;
}

void FileLock::Release() {
  if (fd_ < 0) return;
  {
    std::lock_guard<std::mutex> held(heldMutex);
    heldFiles.erase({static_cast<dev_t>(id_.first), static_cast<ino_t>(id_.second)});
  }
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
  file_.clear();
}

std::string LockHolderText(const std::filesystem::path& file) {
  const int fd = OpenLockFile(file, O_RDONLY);
  if (fd < 0) return {};
  std::string text = HolderTextOf(fd);
  ::close(fd);
  return text;
}

bool LockHeldByAnother(const std::filesystem::path& file, std::string* holder) {
  const int fd = OpenLockFile(file, O_RDONLY);
  if (fd < 0) return false;
  bool another = false;
  bool ours = false;
  {
    std::lock_guard<std::mutex> held(heldMutex);
    ours = heldFiles.count(IdOf(fd)) != 0;
  }
  if (!ours && ::flock(fd, LOCK_SH | LOCK_NB) == 0) {
    ::flock(fd, LOCK_UN);
  } else if (!ours) {
    another = true;
    if (holder != nullptr) *holder = HolderTextOf(fd);
  }
  ::close(fd);
  return another;
}

std::string ThisProcessText() {
  std::array<char, 256> host{};
  if (::gethostname(host.data(), host.size() - 1) != 0) host[0] = '\0';
  std::string text = "process " + std::to_string(::getpid());
  if (host[0] != '\0') text += std::string(" on ") + host.data();
  return text;
}

}  // namespace bb
