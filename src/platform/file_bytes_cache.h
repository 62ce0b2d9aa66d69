// Whole files kept in memory while a batch of work reads them over and over (a run
// of auto-played games loads the same team files before every game). A file named
// to a keeping scope is read once, on first use, and kept until the last scope
// closes. The program's own writes to a kept file (record writes, whole-file
// replacements and the journal's apply) change the kept bytes exactly as they
// change the disk, so a read never sees an older state and the files on disk end
// as they would without the cache. A kept file whose length or time differs from
// what the cache last saw (changed by another hand) is read again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "platform/bytes.h"

namespace bb {

class KeepFileBytes {
 public:
  KeepFileBytes();
  // The last scope to close drops every kept file.
  ~KeepFileBytes();
  KeepFileBytes(const KeepFileBytes&) = delete;
  KeepFileBytes& operator=(const KeepFileBytes&) = delete;

  // Keeps `file` while a scope is open (it is read on first use).
  void Keep(const std::filesystem::path& file);
};

// The kept bytes of `file` (empty for a missing file), read now when not read yet
// or changed by another hand; nullptr when the file is not kept.
const Bytes* KeptFileBytes(const std::filesystem::path& file);

// The kept bytes of `file` when they were read already and still match the disk
// (its stamp as the cache last saw it); nullptr otherwise. Never reads the file.
const Bytes* KeptFileBytesIfCurrent(const std::filesystem::path& file);

// The program's own changes, told after they reached the disk. Each does nothing
// for a file that is not kept.
void NoteBytesWritten(const std::filesystem::path& file, std::uint64_t offset, const std::uint8_t* data,
                      std::size_t count);
void NoteFileReplaced(const std::filesystem::path& file, const Bytes& content);
// A kept file renamed over, cut or deleted: read again on its next use.
void NoteFileChanged(const std::filesystem::path& file);

// How many times kept files have been read from disk since the program started (a
// measure for tests and benchmarks).
long long KeptFileReads();

}  // namespace bb
