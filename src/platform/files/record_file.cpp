#include "platform/files/record_file.h"
#include "platform/disk/write_hook.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_bytes_cache.h"
#include "platform/files/paths.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// A descriptor closed when it goes out of scope. The record calls use the descriptor
// with pread/pwrite: an open, one call and a close, where a stream would add a seek,
// a look at the file and a flush.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Reads up to `size` bytes at `offset`, going on after short reads; the count read.
std::size_t ReadAt(int fd, std::uint8_t* data, std::size_t size, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

}  // namespace

std::uint64_t FileLength(const fs::path& file) {
  // Within a stamp check scope the look is taken once and follows the program's own
  // changes: a posting asks the length of the same few files several times a game.
  const FileLook look = LookAtFile(file);
  return look.exists && look.regular ? look.length : 0;
}

std::int64_t RecordCount(const fs::path& file, std::size_t recordLength, double c) {
  if (recordLength == 0) return 0;
  double len = static_cast<double>(FileLength(file));
  return static_cast<std::int64_t>(std::floor(len / static_cast<double>(recordLength) + c));
}

std::size_t ReadRecord(const fs::path& file, std::int64_t n, std::size_t recordLength, Bytes& buf,
                       ShortRecord rule) {
  if (buf.size() != recordLength) buf.resize(recordLength, 0);
  std::size_t got = 0;
  const Bytes* keptBytes = n >= 1 ? KeptFileBytes(file) : nullptr;
  if (keptBytes) {
    const Bytes& kept = *keptBytes;
    const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * recordLength;
    if (offset < kept.size()) {
      got = static_cast<std::size_t>(std::min<std::uint64_t>(recordLength, kept.size() - offset));
      std::copy_n(kept.begin() + static_cast<std::ptrdiff_t>(offset), got, buf.begin());
    }
  } else if (n >= 1) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.ok()) {
      const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * recordLength;
      Bytes tmp(recordLength);
      got = ReadAt(fd.get(), tmp.data(), recordLength, offset);
      std::copy(tmp.begin(), tmp.begin() + static_cast<std::ptrdiff_t>(got), buf.begin());
    }
  }
  if (rule == ShortRecord::Clear) {
    std::fill(buf.begin() + static_cast<std::ptrdiff_t>(got), buf.end(), 0);
  }
  return got;
}

Bytes ReadRecords(const fs::path& file, std::int64_t first, std::int64_t count, std::size_t recordLength) {
  if (first < 1 || count < 1) return {};
  Bytes out(static_cast<std::size_t>(count) * recordLength, 0);
  const std::uint64_t offset = static_cast<std::uint64_t>(first - 1) * recordLength;
  if (const Bytes* kept = KeptFileBytes(file)) {
    if (offset < kept->size()) {
      const auto got = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), kept->size() - offset));
      std::copy_n(kept->begin() + static_cast<std::ptrdiff_t>(offset), got, out.begin());
    }
    return out;
  }
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.ok()) ReadAt(fd.get(), out.data(), out.size(), offset);
  return out;
}

namespace {
FileWriteHook writeHook = nullptr;
void BeforeWrite() {
  if (writeHook) writeHook();
}
}  // namespace

void SetFileWriteHook(FileWriteHook hook) { writeHook = hook; }

void WriteRecord(const fs::path& file, std::int64_t n, std::size_t recordLength, const Bytes& buf) {
  BeforeWrite();
  if (n < 1) throw std::runtime_error("record number below 1 for " + file.string());
  if (buf.size() < recordLength) throw std::runtime_error("record buffer shorter than the record");
  // A kept copy of the file that another hand's change has left behind goes now,
  // before this write is told to it.
  KeptFileBytesIfCurrent(file);
  int opened = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (opened < 0 && errno == ENOENT) {
    FolderTime before = FolderTimeOfFile(file);
    opened = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (opened >= 0) {
      NoteAdded(file, before);
      NoteFileTouched(file);
    }
  }
  Descriptor fd(opened);
  if (!fd.ok()) throw std::runtime_error("cannot open " + file.string() + " for writing: " + std::strerror(errno));
  const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * recordLength;
  // A write past the end leaves a hole that reads as zeros.
  for (std::size_t done = 0; done < recordLength;) {
    const ssize_t wrote = ::pwrite(fd.get(), buf.data() + done, recordLength - done, static_cast<off_t>(offset + done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      const std::string why = wrote < 0 ? std::strerror(errno) : std::strerror(ENOSPC);
      NoteFileChanged(file);  // part of it may have reached the disk
      throw std::runtime_error("cannot write " + file.string() + ": " + why);
    }
    done += static_cast<std::size_t>(wrote);
  }
  NoteBytesWritten(file, offset, buf.data(), recordLength);
  NoteWritesMade(file);
}

namespace {

// A temporary file of its own beside `file`, made by this call and by nothing else:
// created exclusively and never through a link, so a file or a link that stands at
// the name (left by a crash, or put there) is neither followed nor written into.
// The name ends in ".tmp-write", which the journal's clean-up of a folder knows.
std::pair<fs::path, int> CreateExclusiveTemp(const fs::path& file) {
  static std::atomic<unsigned> made{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path tmp = file;
    tmp += "." + std::to_string(::getpid()) + "-" + std::to_string(made.fetch_add(1)) + ".tmp-write";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return {tmp, fd};
    if (errno != EEXIST) throw std::runtime_error("cannot create " + tmp.string() + ": " + std::strerror(errno));
  }
  throw std::runtime_error("cannot create a temporary file beside " + file.string());
}

bool WriteAll(int fd, const Bytes& content) {
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

void WriteWholeFile(const fs::path& file, const Bytes& content) {
  BeforeWrite();
  FolderTime before = FolderTimeOfFile(file);
  auto [tmp, opened] = CreateExclusiveTemp(file);
  NoteAdded(tmp, before);
  {
    Descriptor fd(opened);
    if (!WriteAll(fd.get(), content)) {
      const std::string why = std::strerror(errno);
      RemoveNoted(tmp);
      throw std::runtime_error("cannot write " + tmp.string() + ": " + why);
    }
  }
  if (!RenameNoted(tmp, file)) {
    const std::string why = std::strerror(errno);
    RemoveNoted(tmp);
    throw std::runtime_error("cannot replace " + file.string() + ": " + why);
  }
  NoteFileReplaced(file, content);
}

Bytes ReadWholeFile(const fs::path& file) {
  Bytes out;
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.ok()) return out;
  // Read in one go when the length is known; a file that grows meanwhile is read on.
  struct stat st{};
  if (::fstat(fd.get(), &st) == 0 && st.st_size > 0) {
    const auto expected = static_cast<std::size_t>(st.st_size);
    out.resize(expected);
    out.resize(ReadAt(fd.get(), out.data(), expected, 0));
    if (out.size() < expected) return out;
  }
  std::uint8_t chunk[65536];
  for (;;) {
    const std::size_t got = ReadAt(fd.get(), chunk, sizeof chunk, out.size());
    if (got == 0) break;
    out.insert(out.end(), chunk, chunk + got);
    if (got < sizeof chunk) break;
  }
  return out;
}

bool CreateFileIfMissing(const fs::path& file) {
  const FileLook look = LookAtFile(file);
  if (look.exists && look.regular) return true;
  FolderTime before = FolderTimeOfFile(file);
  FilePtr f(std::fopen(file.c_str(), "ab"));
  if (!f) return false;
  NoteAdded(file, before);
  NoteFileTouched(file);
  return std::fclose(f.release()) == 0;
}

void TruncateFile(const fs::path& file, std::uint64_t length) {
  std::error_code ec;
  fs::resize_file(file, length, ec);
  NoteFileChanged(file);
  if (ec) throw std::runtime_error("cannot resize " + file.string());
}

}  // namespace bb
