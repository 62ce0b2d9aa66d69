// One commit for a save that touches several files of one folder.
//
// A save collects what it means to write (record images by file and offset,
// whole-file images, files written beforehand under temporary names) in a
// `Journal`, then commits it: the journal is written under a temporary name,
// synced, and renamed to its own name; that rename is the commit. The journal is
// then applied (every image written in place, every temporary file renamed to
// its name), the files are synced, and the journal is deleted.
//
// Applying is idempotent (images are absolute, renames of files already in place
// are skipped), so a journal that was committed but not fully applied is simply
// applied again when its folder is next opened (`ReplayJournal`); a journal that
// never reached its name is dropped. Each file therefore ends up wholly old or
// wholly new, and the set of files always matches.
#pragma once

#include <cstdint>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"

namespace bb {

// The committed journal and the name it is written under before the commit.
inline constexpr const char* kJournalFileName = "ZTJOURNAL";
inline constexpr const char* kJournalTempFileName = "ZTJOURNAL.tmp";

// A file outside a journal's folder that the program lets the journal write too (the
// all-time book of the data root, carried by a league's commit): the journal file
// names it by `key` alone, never by its path, and a replay reaches it only through
// the path its caller gives for that key.
struct OutsideFile {
  std::string key;  // letters, digits and '-'
  std::filesystem::path file;  // absolute, with no "." or ".." in it
};

// New files a journal has handed to the writer threads (see AddNewFile).
struct PendingWrites;
// The checksum of a journal written ahead, taken as its parts are written.
struct AheadSum;

class Journal {
 public:
  // Every file the journal names lies in `folder`, but those AllowOutsideFile adds.
  // Throws std::runtime_error, saying who, when another copy of the program holds the
  // league in `folder` (store/league/league_lock.h).
  explicit Journal(std::filesystem::path folder);
  // Waits for the new files still being written (a journal dropped uncommitted
  // leaves them under their temporary names, for the next replay to remove).
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  Journal(Journal&& other) noexcept;
  Journal& operator=(Journal&& other) noexcept;

  const std::filesystem::path& Folder() const { return folder_; }
  bool Empty() const { return entries_.empty(); }
  // A number no other journal of the process had, kept through a move: what is
  // kept of a journal's commit names it by this, never by its address.
  std::uint64_t Serial() const { return serial_; }
  // The length `file` will have once the queued writes to it are applied, as far as
  // they reach (0 when none is queued): records appended in this journal count.
  std::uint64_t QueuedLength(const std::filesystem::path& file) const;

  // Lets WriteRecord and WriteAt reach `outside.file` (only those: no replacement,
  // rename or removal), which the commit then writes and syncs with the folder's own
  // files: all of them end old or all new. A journal that reaches outside its folder
  // always syncs, even in an unpublished folder. Throws std::invalid_argument for a
  // key or path not of the form OutsideFile describes.
  void AllowOutsideFile(const OutsideFile& outside);

  // Record n (1-based) of `length` bytes; `bytes` must hold at least that many.
  void WriteRecord(const std::filesystem::path& file, std::int64_t n, std::size_t length, const Bytes& bytes);
  void WriteRecord(const std::filesystem::path& file, std::int64_t n, std::size_t length, Bytes&& bytes);
  // Bytes at an offset; a missing file is created, a gap before the offset reads as zeros.
  void WriteAt(const std::filesystem::path& file, std::uint64_t offset, const Bytes& bytes);
  void WriteAt(const std::filesystem::path& file, std::uint64_t offset, Bytes&& bytes);
  // The same for a run of which only the stretches in `pieces` (pairs of a start
  // within `bytes` and a length, in order, none empty or touching the next) differ
  // from what the file holds there once the writes queued before are applied: the
  // journal file carries only those stretches, the apply still writes the whole run.
  void WriteChangedAt(const std::filesystem::path& file, std::uint64_t offset, Bytes&& bytes,
                      std::vector<std::uint32_t>&& pieces);
  // Lays the writes queued so far to `file` that reach into the `length` bytes from
  // `offset` over `bytes` (what the file holds there now), in journal order, so
  // `bytes` become what the file will hold there once the journal is applied. False
  // when an entry replaces, renames or removes the file (`bytes` are then partly
  // laid over).
  bool LayQueuedWritesOver(const std::filesystem::path& file, std::uint64_t offset, std::uint8_t* bytes,
                           std::size_t length) const;
  // The whole file becomes `content` (written in place and cut to its length).
  void ReplaceFile(const std::filesystem::path& file, const Bytes& content);
  // `temporary` (already written and synced by the caller) becomes `file`.
  void RenameInto(const std::filesystem::path& temporary, const std::filesystem::path& file);
  // A new file: `content` is written under the journal's temporary name for `file`
  // (synced with the journal, before the commit), which the apply renames into
  // place. Until the commit nothing but that temporary file exists; a replay that
  // finds no committed journal removes it. The temporary file is created and its
  // bytes written on a writer thread while the caller goes on, and the commit waits
  // for them (a create or write that failed fails the commit, which then changes
  // nothing).
  void AddNewFile(const std::filesystem::path& file, const Bytes& content);
  void AddNewFile(const std::filesystem::path& file, Bytes&& content);
  // The same from bytes the caller shares rather than hands over: the writer reads
  // them where they lie, with no copy, and lets go of `content` once they are
  // written (or dropped). The caller changes them only when it holds the last share.
  void AddNewFile(const std::filesystem::path& file, std::shared_ptr<const Bytes> content);
  // `file` is deleted by the apply (a file already gone is no failure).
  void RemoveFile(const std::filesystem::path& file);

  // Starts writing the journal file with the entries queued so far (all but the
  // last, which a later write may still join), on the writer threads, under a
  // temporary name of its own; the commit then writes only the rest. For a journal
  // that gathers many saves before its commit (a date's games): their megabytes
  // reach the kernel while the next game plays. Nothing is committed by it; a
  // replay that finds no committed journal removes the file.
  void WriteAhead();

  // Commits and applies. Throws std::runtime_error when the journal cannot be
  // written or committed; nothing is changed then. A failure after the commit
  // leaves the journal for the next `ReplayJournal`.
  //
  // With `settleLater` the applied journal stays on the disk, its writes not yet
  // synced: the folder's next commit syncs them together with its own journal
  // before its journal takes the place of this one, and `SettleJournal` syncs them
  // and removes it. A crash in between replays it, which writes what is already
  // there. Only for a run of commits that nothing else writes over in between
  // (appends past what the journal wrote are no harm).
  void Commit(bool settleLater = false);

  // The bytes of the journal file (for tests and for the commit).
  Bytes Serialize() const;

  enum class EntryKind : std::uint8_t { Write = 1, Replace = 2, Rename = 3, Remove = 4 };
  struct Entry {
    EntryKind Kind = EntryKind::Write;
    std::string Name;       // bare file name in the folder, or ':' and an outside file's key
    std::string FromName;   // Rename: the temporary name
    std::uint64_t Offset = 0;
    Bytes Data;
    // Write: the stretches of Data (start and length pairs) that change the file; the
    // journal file holds only them. Empty: all of Data.
    std::vector<std::uint32_t> Pieces;
    // Read back from a journal file that held only the stretches: the bytes of Data
    // between them are the file's own, read from it when the write is applied.
    bool GapsFromFile = false;
  };

 private:
  // The name the journal file gives `file`: its bare name in the folder, or with
  // `outsideToo` the key's name of a file AllowOutsideFile added. Throws
  // std::invalid_argument for any other file.
  std::string NameIn(const std::filesystem::path& file, bool outsideToo = false) const;

  // Queues a new file's rename and hands the writing of `content` (bytes handed over
  // or shared) under its temporary name to the writers (or writes it here).
  template <class Content>
  void AddNewFileWrite(const std::filesystem::path& file, Content&& content);
  void DropNewFiles();
  // Waits until every new file handed to the writers is written; rethrows the
  // first failure among them.
  void AwaitNewFiles();
  // Hands the entries from the first not yet written ahead up to `upTo` to the
  // writers, to be written at their place in the journal file.
  void HandAhead(std::size_t upTo);
  void DropAhead();

  std::filesystem::path folder_;
  std::vector<OutsideFile> outside_;  // their paths lexically normal
  std::string folderText_;  // the folder as text, without a closing separator
  std::uint64_t serial_ = 0;
  std::vector<Journal::Entry> entries_;
  std::vector<std::filesystem::path> newFiles_;  // temporary files AddNewFile wrote
  // Per new file, set once its writer has synced it (the commit then leaves it out).
  std::vector<std::shared_ptr<std::atomic<bool>>> newFilesSynced_;
  std::shared_ptr<PendingWrites> pending_;       // their writes still running (nullptr: none handed over)
  // The journal file being written ahead (-1: none), how many entries were handed
  // over for it, and where the next one starts in it.
  int aheadFd_ = -1;
  std::size_t aheadEntries_ = 0;
  std::uint64_t aheadBytes_ = 0;
  // Its checksum so far, and how many parts were handed over for it.
  std::shared_ptr<AheadSum> aheadSum_;
  std::size_t aheadParts_ = 0;
  std::map<std::string, std::uint64_t> writeEnds_;  // where each file's queued writes reach
  // The file the last write went to, as spelt, and its entry in writeEnds_ (nullptr:
  // none yet).
  std::string writingPath_;
  std::pair<const std::string, std::uint64_t>* writing_ = nullptr;
};

// A folder being built that nobody has opened yet (a new league folder before it is
// moved into its place): commits in it skip their syncs, since a crash can only lose
// a folder that is then built again from the start. The mark lasts while the object
// lives; `SyncFolderFiles` makes the finished folder durable before it is moved.
class UnpublishedFolder {
 public:
  explicit UnpublishedFolder(const std::filesystem::path& folder);
  ~UnpublishedFolder();
  UnpublishedFolder(const UnpublishedFolder&) = delete;
  UnpublishedFolder& operator=(const UnpublishedFolder&) = delete;

 private:
  std::string key_;
};

// Syncs every file of `folder` and the folder itself; throws std::runtime_error when
// a file cannot be synced.
void SyncFolderFiles(const std::filesystem::path& folder);

// Syncs the writes of a journal `Commit(true)` left applied in `folder` and
// removes it; nothing when there is none. Throws std::runtime_error when a file
// cannot be synced (the journal then stays for the next commit or replay).
void SettleJournal(const std::filesystem::path& folder);

// Applies a committed journal in `folder` and deletes it (a journal this process
// left applied with `Commit(true)` is settled instead); drops a journal that was
// never committed (and files a replaced write or a new file left under their
// temporary names, unless the committed journal still renames them).
// A committed journal that fails its checksum is dropped unapplied. Its writes to a
// file outside the folder go to the file `outside` gives for their key, and only
// there: writes under a key `outside` does not give are left out. The journal of a
// league another copy of the program holds is left to that copy. Returns true
// when a committed journal was applied.
bool ReplayJournal(const std::filesystem::path& folder, const std::vector<OutsideFile>& outside = {});

// How many syncs (of a file or a folder) commits and replays
// have made since the program started (a measure for benchmarks).
long long JournalSyncs();
// How many times commits and replays have waited for syncs: a lot of syncs made side
// by side counts once.
long long JournalSyncWaits();

// Steps of a commit or a replay (each write, sync, rename and delete) call this
// hook, numbered from 1, when one is set; tests stop a process at a chosen step.
using JournalStepHook = void (*)(int step);
void SetJournalStepHook(JournalStepHook hook);

}  // namespace bb
