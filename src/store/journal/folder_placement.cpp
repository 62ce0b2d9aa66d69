/*
 * Swaps a built folder into a target's place by renames, with the old folder parked beside it
 * until the job succeeds. The constructor makes the swap, Keep settles it, and the destructor
 * undoes it if Keep never ran.
 */
#include "store/journal/folder_placement.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/paths.h"
#include "store/league/league_lock.h"

namespace bb {
namespace fs = std::filesystem;

FolderPlacement::FolderPlacement(const fs::path& built, const fs::path& target, bool keepOthers)
    : target_(target), keepOthers_(keepOthers) {
  std::error_code ec;
  // A league another copy of the program has open stays under it, whoever built
  // the folder that would replace it.
  if (std::string held = LeagueHeldElsewhere(target); !held.empty()) throw std::runtime_error(held);
  if (FolderExists(target)) {
    old_ = target.parent_path() / (".replaced-" + target.filename().string());
    // A leftover folder of this name would block the rename; for target "a/L" it is
    // "a/.replaced-L".
    fs::remove_all(old_, ec);
    if (!RenameNoted(target, old_)) throw std::runtime_error("the folder " + target.string() + " cannot be replaced");
  }
  if (!RenameNoted(built, target)) {
    // A throwing constructor gets no destructor call, so the old folder goes back here.
    if (!old_.empty()) RenameNoted(old_, target);
    throw std::runtime_error("the folder cannot be moved to " + target.string());
  }
}

FolderPlacement::~FolderPlacement() {
  if (kept_) return;
  std::error_code ec;
  // The new folder goes first, as a rename cannot replace a folder with files in it.
  fs::remove_all(target_, ec);
  if (!old_.empty()) RenameNoted(old_, target_);
}

void FolderPlacement::Keep() {
  // Set first, so a throw below cannot make the destructor remove the new folder.
  kept_ = true;
  if (old_.empty()) return;
  std::error_code ec;
  bool moved = true;
  if (keepOthers_) {
    std::vector<fs::path> others;
    for (auto it = fs::directory_iterator(old_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      std::error_code there;
      // symlink_status counts a dangling link as a used name.
      if (!fs::exists(fs::symlink_status(InFolder(target_, name), there))) others.push_back(it->path());
    }
    moved = !ec;
    // The rename stands left of && so one failure does not stop the rest.
    for (const fs::path& other : others) moved = RenameNoted(other, target_ / other.filename()) && moved;
  }
  if (moved) fs::remove_all(old_, ec);
}

void MoveFolderIntoPlace(const fs::path& built, const fs::path& target) { FolderPlacement(built, target).Keep(); }

}  // namespace bb
