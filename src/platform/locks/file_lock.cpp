#include "platform/locks/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>

namespace bb {

FileLock::~FileLock() { Release(); }

FileLock::Result FileLock::Acquire(const std::filesystem::path& file, const std::string& holder) {
  Release();
  // A link in the lock file's place is not followed: it could point anywhere.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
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
  return Result::Held;
}

void FileLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
  file_.clear();
}

std::string LockHolderText(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return {};
  std::array<char, 512> buf{};
  const ssize_t n = ::read(fd, buf.data(), buf.size());
  ::close(fd);
  if (n <= 0) return {};
  std::string text(buf.data(), static_cast<std::size_t>(n));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // Only the first line, and only printable text: the file is anybody's to write.
  if (const auto eol = text.find('\n'); eol != std::string::npos) text.resize(eol);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return text;
}

std::string ThisProcessText() {
  std::array<char, 256> host{};
  if (::gethostname(host.data(), host.size() - 1) != 0) host[0] = '\0';
  std::string text = "process " + std::to_string(::getpid());
  if (host[0] != '\0') text += std::string(" on ") + host.data();
  return text;
}

}  // namespace bb
