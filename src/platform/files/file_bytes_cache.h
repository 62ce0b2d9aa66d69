// Whole files kept in memory while a batch of work reads them over and over (a run
// of auto-played games loads the same team files before every game). A file named
// to a keeping scope is read once, on first use, and kept until the last scope
// closes. The program's own writes to a kept file (record writes, whole-file
// replacements and the journal's apply) change the kept bytes exactly as they
// change the disk, so a read never sees an older state and the files on disk end
// as they would without the cache. A kept file whose length or time differs from
// what the cache last saw (changed by another hand) is read again.
//
// The cache mirrors the disk and is one for the process, keyed by the files' paths:
// every program in it sees the same files, and each sees the others' writes as it
// sees its own. Its calls may come from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "platform/bytes/bytes.h"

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

// KeptFileBytes, with the number of the state the kept bytes are in: each change to
// a kept file's bytes (a read from disk, a write the program told, a replacement, a
// drop) gives them a number no state of any kept file had before in this process, so
// what is worked out from the bytes holds for as long as the number stays the same.
const Bytes* KeptFileBytes(const std::filesystem::path& file, std::uint64_t& state);

// The kept bytes of `file` when they were read already and still match the disk
// (its stamp as the cache last saw it); nullptr otherwise, and a copy the disk no
// longer matches is dropped (read again at its next use). Never reads the file, and
// always looks at the disk, within a stamp check scope too. The program's writers
// look here before they write, so that a change by another hand is not taken for
// theirs.
const Bytes* KeptFileBytesIfCurrent(const std::filesystem::path& file);

// The program's own changes, told after they reached the disk. Each does nothing
// for a file that is not kept.
void NoteBytesWritten(const std::filesystem::path& file, std::uint64_t offset, const std::uint8_t* data,
                      std::size_t count);
// Several writes to one file, told in the order they were made: the file is looked
// up once for all of them.
struct BytesWritten {
  std::uint64_t offset = 0;
  const std::uint8_t* data = nullptr;
  std::size_t count = 0;
};
void NoteBytesWritten(const std::filesystem::path& file, const BytesWritten* writes, std::size_t count);

void NoteFileReplaced(const std::filesystem::path& file, const Bytes& content);
// Every write told above has reached `file`: the disk's stamp now is that of the
// program's own writes. Until this is told, the next look takes the disk's stamp as
// theirs; a writer that tells it closes the gap in which another hand's change
// would be taken so.
void NoteWritesMade(const std::filesystem::path& file);
// A kept file renamed over, cut or deleted: read again on its next use.
void NoteFileChanged(const std::filesystem::path& file);

// Told of every change to one kept file's bytes, so that what it derived from them
// (records decoded from them, known to match them) is known to hold without
// comparing. Calls come on the thread that changes the kept bytes; `bytes` names
// the kept copy told of (the object KeptFileBytes gives for the file).
class KeptBytesWatcher {
 public:
  // The `count` writes at `writes` were made to the copy, in that order (each of
  // bytes [offset, offset + count) now holds its data, unless a later one wrote
  // over it); the rest is as before.
  virtual void Wrote(const Bytes& bytes, const BytesWritten* writes, std::size_t count) = 0;
  // Any byte of the copy may have changed (read again, replaced, dropped).
  virtual void Dropped(const Bytes& bytes) = 0;

 protected:
  // A watcher that goes is told of nothing more: no kept file keeps it (the files
  // may outlive it, as when the last scope closes after it).
  ~KeptBytesWatcher();
};

// Has `watcher` (nullptr: none) told of the changes to the kept bytes of `file` from
// now on, in place of the one told so far; does nothing for a file that is not kept.
void WatchKeptFile(const std::filesystem::path& file, KeptBytesWatcher* watcher);

// How many times kept files have been read from disk since the program started (a
// measure for tests and benchmarks).
long long KeptFileReads();

// A stretch of work (one auto-played game: its set-up, play, save and posting, or a
// date's commit) that looks at the same files over and over. While a scope is open,
// a file's stamp checked once (a kept file's, a look taken with LookAtFile) and a
// folder's listing checked once are trusted until the last scope closes; the
// program's own changes keep them right as they happen (the notes above, and the
// path layer's notes). A change made by another hand while a scope is open is
// therefore seen when the next scope (the next game) first looks at the file.
// Outside any scope every look goes to the disk, as before.
class StampCheckScope {
 public:
  StampCheckScope();
  ~StampCheckScope();
  StampCheckScope(const StampCheckScope&) = delete;
  StampCheckScope& operator=(const StampCheckScope&) = delete;
};

// The number of the open outermost scope (each outermost scope gets a new one); 0
// when no scope is open.
std::uint64_t StampCheckRound();

// What the disk shows of a file: whether it is there, whether it is a regular file,
// its length, modification time and inode.
struct FileLook {
  bool exists = false;
  bool regular = false;
  std::uint64_t length = 0;
  std::int64_t seconds = 0, nanoseconds = 0;
  std::uint64_t inode = 0;
};

// The file's look: taken from the disk, or within a scope the one taken earlier in
// it when the program has not changed the file since (see NoteFileTouched).
FileLook LookAtFile(const std::filesystem::path& file);

// The program created, wrote, cut, renamed or removed `file` (by whatever spelling of
// its name): a look taken of it in the open scope is dropped. The notes above do
// this too.
void NoteFileTouched(const std::filesystem::path& file);

// How many looks LookAtFile took from the disk since the program started (a measure
// for tests).
long long FileLooksTaken();

}  // namespace bb
