#include "platform/disk/write_failure.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace bb {
namespace fs = std::filesystem;

namespace {

bool Says(const std::string& error, int code) { return error.find(std::strerror(code)) != std::string::npos; }

// Less room than this is a full disk for a league: a day's commit needs more.
constexpr unsigned long long kFullBelowBytes = 256 * 1024;

std::string FolderText(const fs::path& folder) {
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

WriteFailure CauseOfWriteFailure(const fs::path& folder, const std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return WriteFailure::Removed;
  if (Says(error, ENOSPC) || Says(error, EDQUOT) || Says(error, EFBIG)) return WriteFailure::Full;
  if (Says(error, EROFS) || Says(error, EACCES) || Says(error, EPERM)) return WriteFailure::ReadOnly;
  struct statvfs vfs{};
  if (::statvfs(folder.c_str(), &vfs) == 0) {
    if ((vfs.f_flag & ST_RDONLY) != 0) return WriteFailure::ReadOnly;
    if (static_cast<unsigned long long>(vfs.f_bavail) * vfs.f_frsize < kFullBelowBytes || vfs.f_favail == 0)
      return WriteFailure::Full;
  }
  if (::access(folder.c_str(), W_OK) != 0) return WriteFailure::ReadOnly;
  return WriteFailure::Other;
}

fs::path FolderNamedIn(const std::string& error, const fs::path& fallback) {
  const auto start = error.find('/');
  if (start == std::string::npos) return fallback;
  auto end = error.find(": ", start);
  fs::path named(error.substr(start, end == std::string::npos ? std::string::npos : end - start));
  // The named file may be gone with its folder: the nearest folder on the way that is
  // still there says more than none, but a folder that was removed is named itself.
  std::error_code ec;
  if (fs::is_directory(named, ec)) return named;
  return named.parent_path().empty() ? fallback : named.parent_path();
}

std::string WriteFailureAdvice(const fs::path& folder, const std::string& error) {
  const std::string name = FolderText(folder);
  switch (CauseOfWriteFailure(folder, error)) {
    case WriteFailure::Full:
      return "The disk holding " + name + " is full.\rMake room on it, then try again.";
    case WriteFailure::ReadOnly:
      return name + " is read-only.\rMake it writable (or copy the league to a folder you can write), then try again.";
    case WriteFailure::Removed:
      return name + " is no longer there: it was removed, or its disk was taken away.\rPut it back, then try again.";
    case WriteFailure::Other:
      break;
  }
  return name + " could not be written (" + error + ").\rCheck that its disk has room and that it can be written, "
         "then try again.";
}

}  // namespace bb
