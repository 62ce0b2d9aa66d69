/*
 * Reads and writes fixed-length records, numbered from 1, and whole files. ReadRecord takes its
 * bytes from a kept copy when KeptFileBytes gives one and from disk otherwise, so the functions
 * that change a file also tell the cache. Where a file may be created, the folder's time is taken
 * first and handed to NoteAdded afterwards. Reading a file that cannot be opened yields no bytes,
 * while a failed write throws.
 */
#include "platform/record_file.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

#include "platform/file_bytes_cache.h"
#include "platform/paths.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::uint64_t FileLength(const fs::path& file) {
  std::error_code ec;
  auto size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

// c is added before rounding down, so it decides whether a partial last record counts: 250 bytes
// in records of 100 give 2 with c = 0 and 3 with c = 0.5.
std::int64_t RecordCount(const fs::path& file, std::size_t recordLength, double c) {
  if (recordLength == 0) return 0;
  double len = static_cast<double>(FileLength(file));
  return static_cast<std::int64_t>(std::floor(len / static_cast<double>(recordLength) + c));
}

// Returns how many bytes came from the file; buf ends up recordLength long either way. With 250
// bytes and records of 100, record 3 starts at offset 200 and yields 50 bytes; the other 50 are
// zeroed under ShortRecord::Clear and otherwise keep what buf held. A number below 1 reads
// nothing.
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
    FilePtr f(std::fopen(file.c_str(), "rb"));
    if (f) {
      long long offset = static_cast<long long>(n - 1) * static_cast<long long>(recordLength);
      if (fseeko(f.get(), static_cast<off_t>(offset), SEEK_SET) == 0) {
        Bytes tmp(recordLength);
        got = std::fread(tmp.data(), 1, recordLength, f.get());
        std::copy(tmp.begin(), tmp.begin() + static_cast<std::ptrdiff_t>(got), buf.begin());
      }
    }
  }
  if (rule == ShortRecord::Clear) {
    std::fill(buf.begin() + static_cast<std::ptrdiff_t>(got), buf.end(), 0);
  }
  return got;
}

void WriteRecord(const fs::path& file, std::int64_t n, std::size_t recordLength, const Bytes& buf) {
  if (n < 1) throw std::runtime_error("record number below 1 for " + file.string());
  if (buf.size() < recordLength) throw std::runtime_error("record buffer shorter than the record");
  // "r+b" keeps the existing records; "w+b" would empty the file, so it is tried only when the
  // first open fails.
  FilePtr f(std::fopen(file.c_str(), "r+b"));
  if (!f) {
    FolderTime before = FolderTimeOfFile(file);
    f.reset(std::fopen(file.c_str(), "w+b"));
    if (f) NoteAdded(file, before);
  }
  if (!f) throw std::runtime_error("cannot open " + file.string() + " for writing");
  long long offset = static_cast<long long>(n - 1) * static_cast<long long>(recordLength);
  // fseeko past the end followed by a write leaves a hole that reads as zeros.
  if (fseeko(f.get(), static_cast<off_t>(offset), SEEK_SET) != 0 ||
      std::fwrite(buf.data(), 1, recordLength, f.get()) != recordLength || std::fflush(f.get()) != 0) {
    throw std::runtime_error("cannot write " + file.string());
  }
  // Told only after the flush succeeded, so the cache does not take in bytes whose write was
  // reported as failed.
  NoteBytesWritten(file, static_cast<std::uint64_t>(offset), buf.data(), recordLength);
}

// The content goes to a temporary file beside the target, which then takes the target's name, so a
// failed write leaves the old content in place. The inner block closes the temporary file before
// the rename.
void WriteWholeFile(const fs::path& file, const Bytes& content) {
  fs::path tmp = file;
  tmp += ".tmp-write";
  {
    FolderTime before = FolderTimeOfFile(tmp);
    FilePtr f(std::fopen(tmp.c_str(), "wb"));
    if (!f) throw std::runtime_error("cannot create " + tmp.string());
    NoteAdded(tmp, before);
    if ((!content.empty() && std::fwrite(content.data(), 1, content.size(), f.get()) != content.size()) ||
        std::fflush(f.get()) != 0) {
      f.reset();
      RemoveNoted(tmp);
      throw std::runtime_error("cannot write " + tmp.string());
    }
  }
  if (!RenameNoted(tmp, file)) {
    RemoveNoted(tmp);
    throw std::runtime_error("cannot replace " + file.string());
  }
  NoteFileReplaced(file, content);
}

Bytes ReadWholeFile(const fs::path& file) {
  Bytes out;
  FilePtr f(std::fopen(file.c_str(), "rb"));
  if (!f) return out;
  // Read in one go when the length is known; a file that grows meanwhile is read on.
  std::error_code ec;
  auto expected = fs::file_size(file, ec);
  if (!ec && expected > 0) {
    out.resize(static_cast<std::size_t>(expected));
    out.resize(std::fread(out.data(), 1, out.size(), f.get()));
    // Fewer bytes than the stated length means the end or an error came early; otherwise the loop
    // below reads on to the end.
    if (out.size() < expected) return out;
  }
  std::uint8_t chunk[65536];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) out.insert(out.end(), chunk, chunk + got);
  return out;
}

bool CreateFileIfMissing(const fs::path& file) {
  if (FileExists(file)) return true;
  FolderTime before = FolderTimeOfFile(file);
  FilePtr f(std::fopen(file.c_str(), "ab"));
  if (!f) return false;
  NoteAdded(file, before);
  // release() gives up ownership so that the file is closed once, and the result of that close is
  // reported.
  return std::fclose(f.release()) == 0;
}

void TruncateFile(const fs::path& file, std::uint64_t length) {
  std::error_code ec;
  fs::resize_file(file, length, ec);
  // Comes before the error check, so the cache is told whether or not the resize succeeded.
  NoteFileChanged(file);
  if (ec) throw std::runtime_error("cannot resize " + file.string());
}

}  // namespace bb
