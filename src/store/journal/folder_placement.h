// A folder built beside its place (a new league under a name of its own in the
// target's parent) is put in its place whole, so a reader never sees it half made.
#pragma once

#include <filesystem>

namespace bb {

// Renames `built` to `target`, replacing the folder that was there: the old folder
// is moved aside first and removed once the new one is in place, or moved back when
// the new one cannot be. Throws std::runtime_error; the target is then as it was
// (so too when another copy of the program holds the league in `target`).
void MoveFolderIntoPlace(const std::filesystem::path& built, const std::filesystem::path& target);

// The same move for a job with steps after it that may still fail: the folder it
// replaced is kept aside until `Keep`; a placement dropped without it removes the
// new folder and puts the old one back. With `keepOthers` what the old folder held
// under names the new one does not use (other files, sub-folders) is moved into the
// new folder at `Keep` instead of going with the old one; should any of it fail to
// move, the old folder stays beside the new one under its ".replaced-" name.
class FolderPlacement {
 public:
  // Puts `built` in place; throws std::runtime_error as MoveFolderIntoPlace does.
  FolderPlacement(const std::filesystem::path& built, const std::filesystem::path& target, bool keepOthers = false);
  ~FolderPlacement();
  FolderPlacement(const FolderPlacement&) = delete;
  FolderPlacement& operator=(const FolderPlacement&) = delete;
  // The new folder stays and the replaced one goes.
  void Keep();

 private:
  std::filesystem::path target_;
  std::filesystem::path old_;
  bool keepOthers_ = false;
  bool kept_ = false;
};

}  // namespace bb
