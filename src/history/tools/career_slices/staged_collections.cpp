/*
 * Replaces the player files of several collections as one step that survives an interruption. A
 * StagedCollection writes a new pair of files under staged names, in the order Open, Append,
 * Finish; CommitStagedCollections then records the collection names in a list file under the root
 * and renames each pair into place. That list decides what ReplayStagedCollections does after an
 * interruption: with it the remaining renames are carried out, without it the staged files are
 * deleted.
 */
#include "history/tools/career_slices/staged_collections.h"

#include <fcntl.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <system_error>

#include "history/tools/history_files/history_folders.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "store/journal/journal.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlayerFile = "ZTPlayer";
constexpr const char* kExtraFile = "ZTPlayer2";

fs::path Staged(const fs::path& folder, const char* file) { return folder / (std::string(file) + kStagedSuffix); }

void SyncAndClose(std::FILE*& f, const fs::path& name) {
  if (!f) return;
  // The data must reach the disk before a later rename puts it in place of the old file.
  const bool flushed = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  const bool closed = std::fclose(f) == 0;
  // Cleared before the throw, so that Close does not close the same handle twice.
  f = nullptr;
  if (!flushed || !closed) throw std::runtime_error("cannot write " + name.string());
}

void WriteAll(std::FILE* f, const Bytes& bytes, const fs::path& name) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) throw std::runtime_error("cannot write " + name.string());
}

// The staged pair of one collection renamed into place in the collection's own commit.
void RenameInto(const fs::path& folder) {
  Journal j(folder);
  // A file already renamed no longer exists under its staged name, so a repeated call passes over
  // it and commits nothing when neither is left.
  for (const char* file : {kPlayerFile, kExtraFile})
    if (FileExists(Staged(folder, file))) j.RenameInto(Staged(folder, file), folder / file);
  if (!j.Empty()) j.Commit();
}

std::vector<std::string> ListedCollections(const fs::path& list) {
  const Bytes bytes = ReadWholeFile(list);
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::vector<std::string> names;
  // Lines that are not bare names with the history prefix are ignored, which keeps the renames
  // inside the history folders of the root.
  for (std::string line; std::getline(in, line);)
    if (IsBareName(line) && line.rfind(kHistoryFolder, 0) == 0) names.push_back(line);
  return names;
}

}  // namespace

StagedCollection::~StagedCollection() { Close(); }

StagedCollection::StagedCollection(StagedCollection&& o) noexcept
    : folder_(std::move(o.folder_)), players_(o.players_), extras_(o.extras_), count_(o.count_),
      numberSaturated_(o.numberSaturated_) {
  // The source gives up its handles, or its destructor would close files now owned here.
  o.players_ = o.extras_ = nullptr;
}

StagedCollection& StagedCollection::operator=(StagedCollection&& o) noexcept {
  if (this != &o) {
    Close();
    folder_ = std::move(o.folder_);
    players_ = o.players_;
    extras_ = o.extras_;
    count_ = o.count_;
    numberSaturated_ = o.numberSaturated_;
    o.players_ = o.extras_ = nullptr;
  }
  return *this;
}

// Closes without syncing or reporting errors, for a collection abandoned before Finish; its staged
// files stay on disk until a replay.
void StagedCollection::Close() {
  if (players_) std::fclose(players_);
  if (extras_) std::fclose(extras_);
  players_ = extras_ = nullptr;
}

void StagedCollection::Open(const fs::path& folder) {
  Close();
  folder_ = folder;
  count_ = 0;
  // Opening for writing empties a staged file left by an earlier run. If just one of the two
  // opens, its handle is kept and closed later by Close.
  players_ = std::fopen(Staged(folder, kPlayerFile).c_str(), "wb");
  extras_ = std::fopen(Staged(folder, kExtraFile).c_str(), "wb");
  if (!players_ || !extras_) throw std::runtime_error("cannot write in " + folder.string());
}

long long StagedCollection::Append(PlayerRecord r, const Bytes& extra) {
  ++count_;
  // The record's number field has 16 bits: from the 32768th player on the flag is set, while the
  // returned count goes on.
  if (count_ > 32767) numberSaturated_ = true;
  r.PlayerRecordNumber = ClampToInt16(count_);
  WriteAll(players_, EncodePlayerRecord(r), Staged(folder_, kPlayerFile));
  WriteAll(extras_, extra, Staged(folder_, kExtraFile));
  return count_;
}

// Must run before the commit, since until then part of the data may still sit in the buffers.
void StagedCollection::Finish() {
  SyncAndClose(players_, Staged(folder_, kPlayerFile));
  SyncAndClose(extras_, Staged(folder_, kExtraFile));
}

void CommitStagedCollections(const fs::path& root, const std::vector<std::string>& collections) {
  std::string list;
  for (const std::string& name : collections) {
    // Names are checked before anything is written; the list holds one a line.
    if (!IsBareName(name)) throw std::runtime_error("not a collection name: " + name);
    list += name + "\n";
  }
  {
    // Once this commit is through, the new files are due to replace the old ones, even if the
    // renames are cut short.
    Journal j(root);
    j.AddNewFile(root / kCollectionCommitFile, Bytes(list.begin(), list.end()));
    j.Commit();
  }
  for (const std::string& name : collections) RenameInto(root / name);
  // The list goes last, after every rename, so an interruption before this point still leads a
  // replay to finish the work.
  Journal done(root);
  done.RemoveFile(root / kCollectionCommitFile);
  done.Commit();
}

bool ReplayStagedCollections(const fs::path& root) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return false;
  // The root's journal comes first because the list itself may still be pending in it.
  ReplayJournal(root);
  const fs::path list = root / kCollectionCommitFile;
  if (FileExists(list)) {
    for (const std::string& name : ListedCollections(list)) {
      // A rename commit cut short in this folder is settled before looking for staged files that
      // remain.
      ReplayJournal(root / name);
      RenameInto(root / name);
    }
    Journal done(root);
    done.RemoveFile(list);
    done.Commit();
    return true;
  }
  // Only the collection folders: the root may be the seasons folder, whose league
  // folders are none of this tool's business.
  for (const auto& entry : fs::directory_iterator(root, ec)) {
    if (!entry.is_directory(ec) || entry.path().filename().string().rfind(kHistoryFolder, 0) != 0) continue;
    ReplayJournal(entry.path());
    // Without a list these files belong to a run that never reached its commit, so the old
    // collections stand.
    for (const char* file : {kPlayerFile, kExtraFile}) fs::remove(Staged(entry.path(), file), ec);
  }
  return false;
}

}  // namespace bb
