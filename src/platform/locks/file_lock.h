// An exclusive lock on a file of its own, held for as long as the object lives: an
// flock, so the kernel lets go of it the moment the holding process ends, however it
// ends. The holder writes a line about itself into the file, which a process that
// finds the lock taken reads to say who holds it.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace bb {

class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  enum class Result { Held, Busy, Unavailable };
  // Takes the lock on `file` (made when missing) and writes `holder` into it. Busy
  // when another process (or another FileLock of this one) holds it; Unavailable
  // when the file cannot be opened at all: a folder, a symbolic or a hard link in its
  // place, a folder that cannot be written.
  Result Acquire(const std::filesystem::path& file, const std::string& holder);
  bool Held() const { return fd_ >= 0; }
  const std::filesystem::path& File() const { return file_; }
  void Release();

 private:
  int fd_ = -1;
  std::filesystem::path file_;
  std::pair<unsigned long long, unsigned long long> id_{0, 0};  // the file's device and inode
};

// What the holder of the lock on `file` wrote about itself; empty when nothing can
// be read.
std::string LockHolderText(const std::filesystem::path& file);

// True when a process other than this one holds the lock on `file` (a lock this
// process took, or inherited through fork, is its own); `holder` then gets what that
// process wrote about itself.
// A file that is missing, or not a plain file of its own, is held by nobody.
bool LockHeldByAnother(const std::filesystem::path& file, std::string* holder = nullptr);

// Opens a lock file itself and nothing standing in for it (`flags` as for open(2)):
// a symbolic link is not followed, and a hard link (a name shared with another file)
// or anything but a plain file is refused, so that nothing is locked or written
// through it in a file elsewhere. No open waits (a pipe in its place answers at
// once). -1 when refused or when the file cannot be opened.
int OpenLockFile(const std::filesystem::path& file, int flags);

// "process 4711 on host-name": this process, as a holder names itself.
std::string ThisProcessText();

}  // namespace bb
