// Collections rewritten as one set: every new player file is written beside the old
// one under a staging name, and only once all of them are whole does one commit
// rename them into place, collection by collection. A list of the collections in the
// history root is that commit: a run stopped before it leaves every old collection
// (the staged files are removed at the next opening), one stopped after it every new
// one (the opening finishes the renames).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

inline constexpr const char* kStagedSuffix = ".collection-new";
inline constexpr const char* kCollectionCommitFile = "Collections-Commit";

// The two player files of one collection being written: each record appended at the
// next record number, which it also takes as its PlayerRecordNumber.
class StagedCollection {
 public:
  StagedCollection() = default;
  ~StagedCollection();
  StagedCollection(const StagedCollection&) = delete;
  StagedCollection& operator=(const StagedCollection&) = delete;
  StagedCollection(StagedCollection&& other) noexcept;
  StagedCollection& operator=(StagedCollection&& other) noexcept;

  // Opens the staged files in `folder`. Throws std::runtime_error when they cannot be made.
  void Open(const std::filesystem::path& folder);
  // Appends a player and his second record; returns his record number. Numbers past
  // what the 16-bit field holds saturate there (`numberSaturated` says so).
  long long Append(PlayerRecord r, const Bytes& extra);
  // Writes what is left and syncs; throws std::runtime_error when it cannot.
  void Finish();
  long long Count() const { return count_; }
  bool NumberSaturated() const { return numberSaturated_; }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  void Close();
  std::filesystem::path folder_;
  std::FILE* players_ = nullptr;
  std::FILE* extras_ = nullptr;
  long long count_ = 0;
  bool numberSaturated_ = false;
};

// The staged files of the named collections (folders under `root`) renamed into
// place in one commit. Throws std::runtime_error when the commit cannot be written;
// nothing is changed then.
void CommitStagedCollections(const std::filesystem::path& root, const std::vector<std::string>& collections);

// What a stopped run left: a committed list finished, else every staged file under
// the root's folders removed. Returns true when a commit was finished.
bool ReplayStagedCollections(const std::filesystem::path& root);

}  // namespace bb
